#pragma once

#include "presentation/parts/theme_roles.h"
#include "presentation/parts/ui_text.h"

#include <QWidget>

class KitLabel;
class QVBoxLayout;

// A box of one result of the compatibility tool: its label in the primary colour, a
// figure, further content and a closing note, on a rounded surface of a given colour.
class ResultCard : public QWidget {
    Q_OBJECT
public:
    explicit ResultCard(const UiText& label, QWidget* parent = nullptr);

    void setValue(const QString& value);
    void setDisclaimer(const UiText& disclaimer);
    void setFill(ThemeColor fill, int radius, int padding);
    // Content between the value and the disclaimer.
    void addContent(QWidget* widget);
    // A line of body text added to the content.
    KitLabel* addLine(const UiText& text);

    QString label() const;
    QString value() const;
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemeColor _fill;
    int _radius = 12;
    KitLabel* _label;
    KitLabel* _value;
    KitLabel* _disclaimer;
    QVBoxLayout* _content;
    QList<KitLabel*> _lines;
};
