#pragma once

#include <QScrollArea>

// A frameless vertical scroll area on the page's background, for the pages and forms
// that scroll. The content keeps the viewport's width (up to `maxContentWidth`,
// centred) and scrolls when taller.
class PageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScrollArea(QWidget* content, int maxContentWidth = 760, QWidget* parent = nullptr);

    QWidget* content() const { return _content; }

private:
    QWidget* _content;
};
