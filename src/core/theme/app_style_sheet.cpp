/*
 * Turns a theme into one Qt style sheet by filling the named gaps of a fixed template.
 * buildAppStyleSheet first gathers a table from placeholder name to style sheet text, with css,
 * withAlpha and overlay preparing the colours and font the type declarations. It then walks the
 * template once from start to end, copying the plain text between placeholders and putting the
 * table's text in their place. Template and table are tied by name alone, so a placeholder added
 * to the template needs an entry in the table.
 */
#include "core/theme/app_style_sheet.h"

#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Multiplies the colour's own alpha instead of replacing it, so a translucent colour gets fainter
// still: 0.5 at 0.38 becomes 0.19. The argument is a copy, and the caller's colour stays as it
// was.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * alpha));
    return color;
}

// `layer` laid at that opacity over `base`: the hover and press looks of Material.
QColor overlay(const QColor& base, const QColor& layer, qreal opacity)
{
    // Linear blend of one channel: 0.9 under a layer of 0.1 at opacity 0.08 gives 0.9 - 0.064 =
    // 0.836. Opacity 0 returns the base and 1 the layer, and between them the result stays within
    // the range 0 to 1 that fromRgbF needs.
    const auto mix = [&](float b, float l) { return b + (l - b) * static_cast<float>(opacity); };
    // The base's alpha is kept and the layer's own is not read, so an opaque base gives an opaque
    // colour that looks the same over whatever lies behind it.
    return QColor::fromRgbF(mix(base.redF(), layer.redF()), mix(base.greenF(), layer.greenF()),
                            mix(base.blueF(), layer.blueF()), base.alphaF());
}

// Writes a colour in the form Qt's style sheets read. A translucent one has its alpha in front,
// #AARRGGBB, not at the end as in web CSS. The light theme's onSurface at 0.38 has alpha 97, hex
// 61, and becomes #611d1526; opaque, it is plain #1d1526.
QString css(const QColor& color)
{
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

// Gives whole declarations with their closing semicolon, so a placeholder such as {chipFont}
// stands in a rule by itself, with nothing after it. The size comes in pixels and goes through
// pointsFromPixels to suit the pt unit in the text.
QString font(const QString& family, qreal pixels, int weight)
{
    // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order
    // family, size, weight.
    return QStringLiteral("font-family: \"%1\"; font-size: %2pt; font-weight: %3;")
        .arg(family)
        .arg(pointsFromPixels(pixels))
        .arg(weight);
}

// Stadium shapes: heights are fixed and the radius is half of them (Qt ignores radii
// that do not fit). The hover, press and focus layers of push and tool buttons are the
// style's (AppStyle), drawn in the same shape at any size.
const char* const kTemplate = R"(
QPushButton {
    background-color: {accent}; color: {onAccent}; border: none; border-radius: 24px;
    min-height: 48px; max-height: 48px; padding: 0px 22px; {buttonFont}
}
QPushButton:disabled { background-color: {disabledContainer}; color: {disabledContent}; }
QPushButton[kind="filledError"] { background-color: {error}; color: {onError}; }
QPushButton[kind="filledError"]:disabled { background-color: {disabledContainer}; color: {disabledContent}; }
QPushButton[kind="outlined"] {
    background-color: transparent; color: {accentInk}; border: 1px solid {accentInk}; border-radius: 22px;
    min-height: 42px; max-height: 42px; padding: 0px 19px; {outlinedButtonFont}
}
QPushButton[kind="outlined"]:disabled { color: {disabledContent}; border-color: {disabledContainer}; }
QPushButton[kind="text"] {
    background-color: transparent; color: {accentInk}; border: none; border-radius: 20px;
    min-height: 40px; max-height: 40px; padding: 0px 12px; {textButtonFont}
}
QPushButton[kind="text"]:disabled { background-color: transparent; color: {disabledContent}; }
QPushButton[kind="fab"] {
    background-color: {accent}; color: {onAccent}; border: none; border-radius: 28px;
    min-height: 56px; max-height: 56px; min-width: 56px; padding: 0px 20px; {buttonFont}
}
QPushButton[kind="chip"] {
    background-color: {card}; color: {onSurfaceVariant}; border: 1px solid {outline}; border-radius: 16px;
    min-height: 30px; max-height: 30px; padding: 0px 10px; {chipFont}
}
QPushButton[kind="chip"]:checked { background-color: {accentContainer}; color: {accentInk}; }
QPushButton[kind="chip"]:disabled { background-color: transparent; color: {disabledContent}; border-color: {disabledContainer}; }

QToolButton {
    background-color: transparent; color: {onSurface}; border: none; border-radius: 20px; padding: 8px;
}

QLineEdit, QTextEdit, QPlainTextEdit, QAbstractSpinBox, QComboBox {
    background-color: {card}; color: {onSurface}; border: 1px solid {outline}; border-radius: {fieldRadius}px;
    padding: 12px 13px; selection-background-color: {accentContainer}; selection-color: {onSurface};
    {fieldFont}
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QAbstractSpinBox:focus, QComboBox:focus {
    border: 2px solid {accentInk}; padding: 11px 12px;
}
QLineEdit[error="true"], QTextEdit[error="true"], QPlainTextEdit[error="true"],
QAbstractSpinBox[error="true"], QComboBox[error="true"] {
    border: 1px solid {error}; padding: 12px 13px;
}
QLineEdit[error="true"]:focus, QTextEdit[error="true"]:focus, QPlainTextEdit[error="true"]:focus,
QAbstractSpinBox[error="true"]:focus, QComboBox[error="true"]:focus {
    border: 2px solid {error}; padding: 11px 12px;
}
QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled {
    color: {disabledContent}; border-color: {disabledContainer};
}
QComboBox::drop-down {
    subcontrol-origin: border; subcontrol-position: center right; width: 36px; border: none; background: transparent;
}
QComboBox::down-arrow { image: url(:/theme/arrow-drop-down-{mode}.svg); width: 24px; height: 24px; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button {
    subcontrol-origin: border; width: 32px; border: none; background: transparent;
}
QAbstractSpinBox::up-button { subcontrol-position: top right; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; }
QAbstractSpinBox::up-arrow { image: url(:/theme/arrow-drop-up-{mode}.svg); width: 20px; height: 20px; }
QAbstractSpinBox::down-arrow { image: url(:/theme/arrow-drop-down-{mode}.svg); width: 20px; height: 20px; }
QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off,
QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off { image: none; }
QComboBox QAbstractItemView {
    background-color: {card}; color: {onSurface}; border: 1px solid {outlineVariant};
    selection-background-color: {accentContainer}; selection-color: {onSurface}; outline: none;
}
QLabel[role="fieldLabel"] { color: {onSurfaceVariant}; {fieldLabelFont} }
QLabel[role="fieldHelper"] { color: {onSurfaceVariant}; {smallFont} }
QLabel[role="fieldError"] { color: {error}; {smallFont} }

QFrame[role="card"] {
    background-color: {card}; border: 1px solid {outlineVariant}; border-radius: {cardRadius}px;
    margin: 8px 12px;
}
QFrame[role="divider"] { background-color: {outlineVariant}; border: none; min-height: 1px; max-height: 1px; }
QFrame[role="verticalDivider"] { background-color: {outlineVariant}; border: none; min-width: 1px; max-width: 1px; }

QListView::item, QListWidget::item, QTreeView::item {
    border-radius: {listRowRadius}px; padding: 4px 14px;
}
QListView::item:selected, QListWidget::item:selected, QTreeView::item:selected {
    background-color: {accentContainer}; color: {onSurface};
}

QTabBar::tab {
    background: transparent; color: {onSurfaceVariant}; border: none; border-bottom: 3px solid transparent;
    padding: 12px 16px 9px 16px; {tabFont}
}
QTabBar::tab:selected { color: {accentInk}; border-bottom: 3px solid {accentInk}; }
QTabBar::tab:hover:!selected { color: {onSurface}; }
QTabWidget::pane { border: none; border-top: 1px solid {outlineVariant}; }

QDialog { background-color: {dialog}; }
QLabel[role="dialogTitle"] { color: {onSurface}; {dialogTitleFont} }

QFrame[role="snackBar"] {
    background-color: {navigation}; border: none; border-radius: {snackBarRadius}px;
}
QFrame[role="snackBar"] QLabel { color: #ffffff; background: transparent; {snackBarFont} }
QFrame[role="snackBar"] QPushButton {
    background-color: transparent; color: {inversePrimary}; border: none; border-radius: 20px;
    min-height: 40px; max-height: 40px; padding: 0px 12px; {textButtonFont}
}

QFrame[role="appBar"] { background-color: {navigation}; border: none; }
QFrame[role="appBar"] QLabel { color: #ffffff; background: transparent; }
QFrame[role="appBar"] QToolButton { color: #ffffff; }
QLabel[role="appBarTitle"] { color: #ffffff; {appBarTitleFont} }

QFrame[role="navigationRail"], QFrame[role="bottomBar"] { background-color: {navigation}; border: none; }
QToolButton[role="railDestination"] {
    color: #ffffff; background: transparent; border: none; border-radius: {railIndicatorRadius}px;
    {railLabelFont}
}
QToolButton[role="railDestination"]:checked { color: {gold}; }
QToolButton[role="railDestination"]:hover { background-color: {whiteHover}; }
QToolButton[role="bottomBarDestination"] {
    color: #ffffff; background: transparent; border: none; {bottomBarLabelFont}
}
QToolButton[role="bottomBarDestination"]:checked { color: {accentInk}; }

QToolTip {
    background-color: {inverseSurface}; color: {inverseOnSurface}; border: none; padding: 4px 8px;
}
QMenu {
    background-color: {menu}; color: {onSurface}; border: none; padding: 8px 0px;
}
QMenu::item { padding: 8px 16px; background: transparent; }
QMenu::item:selected { background-color: {menuHover}; }
QMenu::item:disabled { color: {disabledContent}; }
QProgressBar {
    background-color: {track}; border: none; border-radius: 4px; color: {onSurface}; text-align: center;
}
QProgressBar::chunk { background-color: {primary}; border-radius: 4px; }
)";

} // namespace

// Works in two stages, table first and substitution second, and returns the text without applying
// it. The result is a snapshot of the theme passed in, so switching to another theme needs a new
// call.
QString buildAppStyleSheet(const AppTheme& theme)
{
    // References into the theme, used only during this call. Roles that have an accessor in
    // AppTheme are read through it; the others, such as error and the surface containers, come
    // from the scheme.
    const ColorScheme& scheme = theme.scheme();
    const TextTheme& text = theme.textTheme();
    const QColor onAccent(AppTheme::kOnAccent);
    // The rail's hover layer is white in both themes, because the navigation background beneath it
    // is the same dark colour in both.
    const QColor white(0xFFFFFFFF);
    // Keys are the placeholder names without braces and must match the template in spelling and
    // case. Values go in as they are, so each has to suit its place: radii are bare numbers
    // because the template writes px after them, and mode becomes part of an image path, such as
    // :/theme/arrow-drop-up-dark.svg. Font sizes written as numbers here, such as 14 for buttons
    // and 19 for the app bar title, appear again in AppTheme's font methods and have to change in
    // both places to stay equal.
    const QHash<QString, QString> values{
        // Arrow images in onSurfaceVariant.
        {QStringLiteral("mode"), theme.isDark() ? QStringLiteral("dark") : QStringLiteral("light")},
        {QStringLiteral("accent"), css(theme.accent())},
        {QStringLiteral("onAccent"), css(onAccent)},
        {QStringLiteral("accentInk"), css(theme.accentInk())},
        {QStringLiteral("accentContainer"), css(theme.accentContainer())},
        {QStringLiteral("outline"), css(theme.outline())},
        {QStringLiteral("outlineVariant"), css(theme.outlineVariant())},
        {QStringLiteral("onSurface"), css(theme.onSurface())},
        {QStringLiteral("onSurfaceVariant"), css(theme.onSurfaceVariant())},
        {QStringLiteral("card"), css(theme.cardColor())},
        {QStringLiteral("disabledContent"), css(withAlpha(theme.onSurface(), 0.38))},
        {QStringLiteral("disabledContainer"), css(withAlpha(theme.onSurface(), 0.12))},
        {QStringLiteral("error"), css(scheme.error)},
        {QStringLiteral("onError"), css(scheme.onError)},
        {QStringLiteral("primary"), css(scheme.primary)},
        {QStringLiteral("inversePrimary"), css(scheme.inversePrimary)},
        {QStringLiteral("inverseSurface"), css(scheme.inverseSurface)},
        {QStringLiteral("inverseOnSurface"), css(scheme.inverseOnSurface)},
        {QStringLiteral("dialog"), css(scheme.surfaceContainerHigh)},
        {QStringLiteral("menu"), css(scheme.surfaceContainer)},
        {QStringLiteral("menuHover"), css(overlay(scheme.surfaceContainer, theme.onSurface(), 0.08))},
        {QStringLiteral("track"), css(scheme.surfaceContainerHighest)},
        {QStringLiteral("navigation"), css(QColor(AppTheme::kNavigationBackground))},
        {QStringLiteral("gold"), css(QColor(AppTheme::kNavigationSelected))},
        {QStringLiteral("whiteHover"), css(withAlpha(white, 0.08))},
        {QStringLiteral("fieldRadius"), QString::number(AppTheme::kFieldRadius)},
        {QStringLiteral("cardRadius"), QString::number(AppTheme::kCardRadius)},
        {QStringLiteral("listRowRadius"), QString::number(AppTheme::kListRowRadius)},
        {QStringLiteral("snackBarRadius"), QString::number(AppTheme::kSnackBarRadius)},
        {QStringLiteral("railIndicatorRadius"), QString::number(AppTheme::kRailIndicatorRadius)},
        {QStringLiteral("buttonFont"), font(kTextFontFamily, 14, 700)},
        {QStringLiteral("outlinedButtonFont"), font(kTextFontFamily, 13.5, 700)},
        {QStringLiteral("textButtonFont"), font(kTextFontFamily, text.labelLarge.pixelSize, 700)},
        {QStringLiteral("chipFont"), font(kTextFontFamily, 12, 700)},
        {QStringLiteral("fieldFont"), font(kTextFontFamily, text.bodyLarge.pixelSize, 400)},
        {QStringLiteral("fieldLabelFont"), font(kTextFontFamily, text.bodySmall.pixelSize, 400)},
        {QStringLiteral("smallFont"), font(kTextFontFamily, text.bodySmall.pixelSize, 400)},
        {QStringLiteral("tabFont"), font(kTextFontFamily, 13.5, 700)},
        {QStringLiteral("dialogTitleFont"), font(kDisplayFontFamily, text.headlineSmall.pixelSize, 600)},
        {QStringLiteral("snackBarFont"), font(kTextFontFamily, text.bodyMedium.pixelSize, 600)},
        {QStringLiteral("appBarTitleFont"), font(kDisplayFontFamily, 19, 600)},
        {QStringLiteral("railLabelFont"), font(kTextFontFamily, 12.5, 600)},
        {QStringLiteral("bottomBarLabelFont"), font(kTextFontFamily, 10, 700)},
    };

    // Matches braces that hold nothing but the letters A to Z in either case. A rule's own brace
    // is followed by a space or a line break and is passed over: in QDialog { background-color:
    // {dialog}; } only {dialog} matches. A name with a digit, hyphen or underscore would not match
    // and would stay in the sheet as written. The pattern is static, so it is built on the first
    // call and reused.
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z]+)\\}"));
    // Heights in the template exclude the border, which has to be added to find the radius: an
    // outlined button is 42 + 2 = 44 high with radius 22, a chip 30 + 2 = 32 with radius 16.
    // Fields keep border plus padding constant, 1 + 12 without focus and 2 + 11 with it, so their
    // text does not shift when focus comes or goes. Between rules of equal weight the later one
    // wins, so a disabled field in error takes its border colour from the disabled rule.
    const QString source = QString::fromLatin1(kTemplate);
    QString sheet;
    // A first guess at the final length, to spare reallocations; a longer sheet still grows as
    // needed.
    sheet.reserve(source.size() * 2);
    // Index of the first template character not yet dealt with; everything before it is already in
    // the sheet, as text or as a value.
    qsizetype last = 0;
    // A single pass from left to right, so inserted values are not searched for placeholders
    // themselves. Names are matched whole, so {accent} cannot cut into {accentInk}.
    for (auto match = placeholder.globalMatch(source); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // Copies the text between the previous placeholder and this one. The view borrows from
        // source, which lives until the function returns. If the template were just "color:
        // {error};", the match would run from 7 to 14: this step adds the 7 characters before it,
        // and last then moves to 14.
        sheet += QStringView(source).mid(last, found.capturedStart() - last);
        const auto value = values.constFind(found.captured(1));
        // An unknown name stops a build that has assertions. In other builds the test below keeps
        // the end iterator from being dereferenced; the placeholder is then dropped and the text
        // around it stays.
        Q_ASSERT_X(value != values.constEnd(), "buildAppStyleSheet", "unknown placeholder");
        if (value != values.constEnd())
            sheet += *value;
        last = found.capturedEnd();
    }
    // The rest after the last placeholder, which closes the final rule. Without any match last
    // would still be 0 and the whole template would be copied.
    sheet += QStringView(source).mid(last);
    return sheet;
}
