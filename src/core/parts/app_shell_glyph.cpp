/*
 * Draws a section's icon from its glyph names, with the kitten face as the one exception.
 */
#include "core/parts/app_shell_glyph.h"

#include "core/navigation/nav_section.h"
#include "core/parts/glyph_icon.h"
#include "core/parts/kitten_face_icon.h"

#include <QPainter>

void paintNavSectionGlyph(QPainter* painter, const QRectF& square, const NavSection& section, bool selected,
                          const QColor& color)
{
    // This returns before the name lookup, so the egg names in the section table are not drawn
    // here.
    if (section.id == NavSectionId::kittens) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        KittenFaceIcon::paintFace(painter, square, color);
        painter->restore();
        return;
    }
    paintGlyph(painter, square, selected ? section.selectedIcon : section.icon, color);
}
