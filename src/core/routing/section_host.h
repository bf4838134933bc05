#pragma once

#include <QWidget>

// The frame that shows section pages (the adaptive shell). It owns the page it is given.
class SectionHost : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Shows a fresh page for a section location; the previous page is deleted.
    virtual void showSection(const QString& location, QWidget* page) = 0;
};
