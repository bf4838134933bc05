#pragma once

#include <QWidget>

class QLabel;
class AppBar;
struct AppContext;

// Shown for a location that no route matches; names the whole location.
class NotFoundPage : public QWidget {
    Q_OBJECT
public:
    NotFoundPage(AppContext& context, QString location, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();
    QString _location;
    AppBar* _bar;
    QLabel* _body;
};
