#pragma once

#include "presentation/parts/ui_text.h"

#include <QFuture>

class QWidget;
struct AppContext;

// A form's way out and its one write at a time. The form counts as shown while its page,
// the top of the router's stack when the form is first shown, is still the top. A write that succeeds while the form
// is shown closes it and stays pending, so a click that arrives before the form has gone
// stores nothing more; one that succeeds after the user went elsewhere ends the pending
// write; one that fails ends it and tells the user. A write that succeeds while the form is
// shown takes down the messages shown over it before, such as that of a refused save.
class FormWrites {
public:
    // Takes the page on top now as the form's own, and again when `form` is first shown.
    FormWrites(AppContext& context, QWidget* form);
    FormWrites(const FormWrites&) = delete;
    FormWrites& operator=(const FormWrites&) = delete;

    bool isPending() const { return _pending; }
    bool isShown() const;
    // Pops the form's page while it is on top.
    void close();

    void setPending(bool pending) { _pending = pending; }
    // Ends the pending write and shows `message` over the form.
    void fail(const UiText& message);
    // Takes down the message shown over the form while it is shown; for a save that succeeded.
    void clearMessages();
    // Runs `write` as the pending write, closing the form when it succeeds.
    void closeAfter(QFuture<void> write, const UiText& failure);

private:
    void _takeTopPage();

    AppContext& _context;
    QWidget* _form;
    quint64 _routeKey = 0;
    bool _pending = false;
};
