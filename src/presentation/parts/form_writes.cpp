/*
 * Ties a form to the router page it stands on and to the write it may have running. The route key
 * taken in the constructor, and again at the form's first show, decides later whether the form may
 * pop the router or dismiss messages. A write's outcome comes back through continuations bound to
 * the form widget, which close the page or clear the pending flag.
 */
#include "presentation/parts/form_writes.h"

#include "core/data/app_context.h"
#include "core/routing/app_router.h"
#include "presentation/parts/snack_bar.h"

#include <QEvent>
#include <QWidget>

#include <functional>

namespace {

// Calls `shown` once, at the first time its widget is shown.
class FirstShow : public QObject {
public:
    FirstShow(QWidget* widget, std::function<void()> shown) : QObject(widget), _shown(std::move(shown))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // Removed before the callback so that a later show cannot run it again; deletion is
            // deferred because this object is still inside its own event filter.
            watched->removeEventFilter(this);
            _shown();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> _shown;
};

}  // namespace

FormWrites::FormWrites(AppContext& context, QWidget* form) : _context(context), _form(form)
{
    _takeTopPage();
    new FirstShow(form, [this] { _takeTopPage(); });
}

void FormWrites::_takeTopPage()
{
    if (_context.router)
        _routeKey = _context.router->topKey();
}

bool FormWrites::isShown() const
{
    return _context.router && _context.router->isOnTop(_routeKey);
}

void FormWrites::close()
{
    if (isShown())
        _context.router->pop();
}

void FormWrites::fail(const UiText& message)
{
    _pending = false;
    SnackBar::showMessage(_form, message);
}

void FormWrites::clearMessages()
{
    // Once the user has gone elsewhere, the message shown is another page's.
    if (isShown())
        SnackBar::dismissOver(_form);
}

void FormWrites::closeAfter(QFuture<void> write, const UiText& failure)
{
    _pending = true;
    write
        .then(_form,
              [this] {
                  // Messages go first: once close() has popped the page, isShown() could be false
                  // and they would stay up.
                  clearMessages();
                  if (isShown())
                      close();
                  else
                      _pending = false;
              })
        .onFailed(_form, [this, failure] { fail(failure); });
}
