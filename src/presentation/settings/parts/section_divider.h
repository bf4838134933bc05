#pragma once

#include <QWidget>

// The line between two sections of a page, centred in a band 32 high.
class SectionDivider : public QWidget {
    Q_OBJECT
public:
    explicit SectionDivider(QWidget* parent = nullptr);
};
