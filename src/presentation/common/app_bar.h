#pragma once

#include <QWidget>

class QLabel;
class QHBoxLayout;
struct AppContext;

// A page's title bar: a back button while a page lies below, and the title.
class AppBar : public QWidget {
    Q_OBJECT
public:
    AppBar(AppContext& context, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    QString title() const;
    // Actions at the trailing end.
    void addAction(QWidget* action);

private:
    QLabel* _title;
    QHBoxLayout* _row;
};
