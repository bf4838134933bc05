#pragma once

#include "presentation/parts/ui_text.h"

#include <QWidget>

class KitLabel;

// A settings section's heading: the title in the primary colour, the semi-bold medium
// title style, and below it a one-line description in small secondary text.
class SectionHeader : public QWidget {
    Q_OBJECT
public:
    SectionHeader(const UiText& title, const UiText& description, QWidget* parent = nullptr);
    QString title() const;

private:
    KitLabel* _title;
    KitLabel* _description;
};
