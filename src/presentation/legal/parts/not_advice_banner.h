#pragma once

#include <QFrame>

class KitLabel;

// The not-legal-advice notice above the legal texts: an information glyph and the text in
// a rounded box of the high surface-container colour.
class NotAdviceBanner : public QFrame {
    Q_OBJECT
public:
    explicit NotAdviceBanner(QWidget* parent = nullptr);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KitLabel* _text;
};
