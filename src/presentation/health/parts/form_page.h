#pragma once

#include "presentation/parts/ui_text.h"

#include <QWidget>

class AppBar;
class BusyIndicator;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
struct AppContext;

// The frame of a record form: the title bar with its actions, a progress indicator while
// the record loads, then the fields in one scrolling column (at most 720 wide, centred).
// While loading the title bar shows only the title.
class FormPage : public QWidget {
    Q_OBJECT
public:
    FormPage(AppContext& context, QWidget* parent = nullptr);

    AppBar* appBar() const { return _bar; }
    QVBoxLayout* fields() const { return _fields; }
    QToolButton* addAction(const QString& glyph, const UiText& toolTip);

    void setLoading(bool loading);
    bool isLoading() const;
    // In place of the fields when the record could not be read, without the actions.
    void showLoadFailed();

private:
    AppBar* _bar;
    QStackedWidget* _body;
    QScrollArea* _scroll;
    QVBoxLayout* _fields;
    QList<QToolButton*> _actions;
};
