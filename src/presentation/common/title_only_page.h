#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class AppBar;
class AppLocalizations;
struct AppContext;

// A page with only its title bar, for routes whose screen does not exist yet.
class TitleOnlyPage : public QWidget {
    Q_OBJECT
public:
    using TitleText = std::function<QString(const AppLocalizations&)>;
    TitleOnlyPage(AppContext& context, TitleText title, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();
    TitleText _title;
    AppBar* _bar;
};
