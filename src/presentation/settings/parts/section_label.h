#pragma once

#include "presentation/parts/kit_label.h"

// A form's sub-heading: the primary colour, the semi-bold small title style.
class SectionLabel : public KitLabel {
    Q_OBJECT
public:
    explicit SectionLabel(const UiText& text, QWidget* parent = nullptr);
};

// The font of a style of the type scale, made semi-bold.
ThemeFont semiBoldTextFont(TextStyle TextTheme::*style);
