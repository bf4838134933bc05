/*
 * Builds a form's frame as a title bar above a two-page stack, where page 0 holds the busy
 * indicator and page 1 the scrolling column of fields. The index of that stack is the loading
 * state: setLoading changes it, isLoading reads it, and the title bar's actions are hidden or
 * shown to match. A new page starts at index 0, so its owner fills fields() and then calls
 * setLoading(false).
 */
#include "presentation/health/parts/form_page.h"

#include "presentation/common/app_bar.h"
#include "presentation/parts/busy_indicator.h"
#include "presentation/parts/load_failed.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Keeps its one column at most kWidth wide and centred, with at least 16 on each side.
class CentredColumn : public QWidget {
public:
    static constexpr int kWidth = 720;
    explicit CentredColumn(QWidget* column) : _layout(new QHBoxLayout(this))
    {
        _layout->addWidget(column);
        _fit(width());
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        _fit(width());
    }

private:
    void _fit(int width)
    {
        // At a width of 1000 each side gets (1000 - 720) / 2 = 140. At 740 the half is only 10, so
        // 16 wins and the column shrinks to 708.
        const int side = std::max(16, (width - kWidth) / 2);
        _layout->setContentsMargins(side, 16, side, 24);
    }
    QHBoxLayout* _layout;
};

}  // namespace

FormPage::FormPage(AppContext& context, QWidget* parent)
    : QWidget(parent), _bar(new AppBar(context, this)), _body(new QStackedWidget(this)), _scroll(new QScrollArea)
{
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);

    auto* column = new QWidget;
    _fields = new QVBoxLayout(column);
    _fields->setContentsMargins(0, 0, 0, 0);
    _fields->setSpacing(12);
    _scroll->setWidget(new CentredColumn(column));
    // Without this the scroll area would not stretch the column to the viewport, and the side
    // margins could not follow the window.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    _body->addWidget(waiting);
    _body->addWidget(_scroll);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_bar);
    page->addWidget(_body, 1);
}

QToolButton* FormPage::addAction(const QString& glyph, const UiText& toolTip)
{
    QToolButton* button = _bar->addGlyphAction(glyph, toolTip);
    // An action added while the page loads starts hidden; setLoading(false) shows it with the
    // others.
    button->setVisible(!isLoading());
    _actions.append(button);
    return button;
}

void FormPage::setLoading(bool loading)
{
    _body->setCurrentIndex(loading ? 0 : 1);
    for (QToolButton* action : std::as_const(_actions))
        action->setVisible(!loading);
}

bool FormPage::isLoading() const
{
    return _body->currentIndex() == 0;
}

void FormPage::showLoadFailed()
{
    ::showLoadFailed(_body, QList<QWidget*>(_actions.begin(), _actions.end()));
}
