/*
 * Stacks two wrapping labels in one column. Each label is given a font function and a colour
 * member of the theme instead of finished values, and the title borrows its semi-bold font from
 * the section label's code.
 */
#include "presentation/settings/parts/section_header.h"

#include "core/theme/app_theme.h"
#include "presentation/parts/kit_label.h"
#include "presentation/settings/parts/section_label.h"

#include <QVBoxLayout>

SectionHeader::SectionHeader(const UiText& title, const UiText& description, QWidget* parent)
    : QWidget(parent),
      _title(new KitLabel(semiBoldTextFont(&TextTheme::titleMedium), &AppTheme::accentInk, this)),
      _description(new KitLabel(themeTextFont(&TextTheme::bodySmall), &AppTheme::onSurfaceVariant, this))
{
    _title->setText(title);
    _title->setWordWrap(true);
    _description->setText(description);
    _description->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 8);
    column->setSpacing(4);
    column->addWidget(_title);
    column->addWidget(_description);
}

// Reads the text back from the label, so it is the resolved wording and not the UiText passed in.
QString SectionHeader::title() const
{
    return _title->text();
}
