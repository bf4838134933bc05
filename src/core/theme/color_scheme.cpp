/*
 * Turns one seed colour into the full set of Material 3 roles for light or dark. Six palettes are
 * built, five of them on hues taken from the seed, and a table gives each role its palette, a
 * starting tone per brightness and the contrast it needs against a background. The resolver
 * settles the background's tone first and moves a starting tone only when it breaks a rule; the
 * palette then turns the tone into a colour. The role enum, the table and the name list are joined
 * by position, so all three must keep the same order.
 */
#include "core/theme/color_scheme.h"

#include "core/theme/contrast.h"
#include "core/theme/hct.h"
#include "core/theme/tonal_palette.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

// The value is used as an index into the palettes array of tonalSpot, so the two must list the
// palettes in the same order.
enum class Source { primary, secondary, tertiary, neutral, neutralVariant, error };

// Roles in the order of the table below.
enum Role {
    primary, onPrimary, primaryContainer, onPrimaryContainer,
    secondary, onSecondary, secondaryContainer, onSecondaryContainer,
    tertiary, onTertiary, tertiaryContainer, onTertiaryContainer,
    error, onError, errorContainer, onErrorContainer,
    surface, onSurface, onSurfaceVariant,
    surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh, surfaceContainerHighest,
    surfaceDim, surfaceBright, outline, outlineVariant,
    inverseSurface, inverseOnSurface, inversePrimary,
    shadow, scrim, surfaceTint,
    // Stays last, since its value is the number of roles and sizes the table.
    roleCount,
};

// The markers are negative so that they cannot collide with a Role stored in the same int field.
constexpr int kNone = -1;
// Background of the roles drawn on the outermost surface: surfaceDim in light, surfaceBright in dark.
constexpr int kHighestSurface = -2;

// Two roles kept at least `delta` tones apart, the container nearer to the background.
struct TonePair {
    Role nearer;
    Role farther;
    // The distance is measured away from the background: the farther role is darker than the
    // nearer one in light and lighter in dark.
    double delta;
};

// One row of rules for a role. The tones are starting points, and the resolver may move them to
// satisfy the contrast and the pair.
struct RoleDefinition {
    Role role;
    Source source;
    double lightTone;
    double darkTone;
    bool isBackground;
    int background;   // a Role, kNone or kHighestSurface
    double contrast;  // least contrast against the background
    // Both partners carry the same pair, so that resolving either one applies the same rules to
    // both.
    std::optional<TonePair> pair;
};

constexpr TonePair kPrimaryPair{primaryContainer, primary, 10};
constexpr TonePair kSecondaryPair{secondaryContainer, secondary, 10};
constexpr TonePair kTertiaryPair{tertiaryContainer, tertiary, 10};
constexpr TonePair kErrorPair{errorContainer, error, 10};

// Looked up with a Role as the index, so row n must describe the role whose value is n. A row out
// of place would give a role the tone and palette of another. Backgrounds must not form a cycle,
// because resolving a tone recurses into its background until it reaches a row with kNone.
const std::array<RoleDefinition, roleCount>& definitions()
{
    static const std::array<RoleDefinition, roleCount> table{{
        {primary, Source::primary, 40, 80, true, kHighestSurface, 4.5, kPrimaryPair},
        {onPrimary, Source::primary, 100, 20, false, primary, 7, {}},
        {primaryContainer, Source::primary, 90, 30, true, kHighestSurface, 1, kPrimaryPair},
        {onPrimaryContainer, Source::primary, 30, 90, false, primaryContainer, 4.5, {}},
        {secondary, Source::secondary, 40, 80, true, kHighestSurface, 4.5, kSecondaryPair},
        {onSecondary, Source::secondary, 100, 20, false, secondary, 7, {}},
        {secondaryContainer, Source::secondary, 90, 30, true, kHighestSurface, 1, kSecondaryPair},
        {onSecondaryContainer, Source::secondary, 30, 90, false, secondaryContainer, 4.5, {}},
        {tertiary, Source::tertiary, 40, 80, true, kHighestSurface, 4.5, kTertiaryPair},
        {onTertiary, Source::tertiary, 100, 20, false, tertiary, 7, {}},
        {tertiaryContainer, Source::tertiary, 90, 30, true, kHighestSurface, 1, kTertiaryPair},
        {onTertiaryContainer, Source::tertiary, 30, 90, false, tertiaryContainer, 4.5, {}},
        {error, Source::error, 40, 80, true, kHighestSurface, 4.5, kErrorPair},
        {onError, Source::error, 100, 20, false, error, 7, {}},
        {errorContainer, Source::error, 90, 30, true, kHighestSurface, 1, kErrorPair},
        {onErrorContainer, Source::error, 30, 90, false, errorContainer, 4.5, {}},
        {surface, Source::neutral, 98, 6, true, kNone, 0, {}},
        {onSurface, Source::neutral, 10, 90, false, kHighestSurface, 7, {}},
        {onSurfaceVariant, Source::neutralVariant, 30, 80, false, kHighestSurface, 4.5, {}},
        {surfaceContainerLowest, Source::neutral, 100, 4, true, kNone, 0, {}},
        {surfaceContainerLow, Source::neutral, 96, 10, true, kNone, 0, {}},
        {surfaceContainer, Source::neutral, 94, 12, true, kNone, 0, {}},
        {surfaceContainerHigh, Source::neutral, 92, 17, true, kNone, 0, {}},
        {surfaceContainerHighest, Source::neutral, 90, 22, true, kNone, 0, {}},
        {surfaceDim, Source::neutral, 87, 6, true, kNone, 0, {}},
        {surfaceBright, Source::neutral, 98, 24, true, kNone, 0, {}},
        {outline, Source::neutralVariant, 50, 60, false, kHighestSurface, 3, {}},
        {outlineVariant, Source::neutralVariant, 80, 30, false, kHighestSurface, 1, {}},
        {inverseSurface, Source::neutral, 20, 90, false, kNone, 0, {}},
        {inverseOnSurface, Source::neutral, 95, 20, false, inverseSurface, 7, {}},
        {inversePrimary, Source::primary, 80, 40, false, inverseSurface, 4.5, {}},
        {shadow, Source::neutral, 0, 0, false, kNone, 0, {}},
        {scrim, Source::neutral, 0, 0, false, kNone, 0, {}},
        {surfaceTint, Source::primary, 40, 80, true, kNone, 0, {}},
    }};
    return table;
}

bool prefersLightForeground(double tone)
{
    // Rounding first puts the limit at 59.5: a background of 59.4 counts as 59 and prefers light,
    // one of 59.6 counts as 60 and prefers dark.
    return std::round(tone) < 60.0;
}

// The tone with that contrast against the background, on the side that reaches it best.
double foregroundTone(double backgroundTone, double ratio)
{
    // Both candidates fall back to white or black when the ratio is out of reach, so their real
    // ratios are measured again before choosing. For a background of 40 and a ratio of 7, white
    // reaches about 6.5 and black about 3.3; neither is enough, and white wins as the better one.
    const double lighter = lighterToneOrWhite(backgroundTone, ratio);
    const double darker = darkerToneOrBlack(backgroundTone, ratio);
    const double lighterRatio = contrastRatioOfTones(lighter, backgroundTone);
    const double darkerRatio = contrastRatioOfTones(darker, backgroundTone);
    if (prefersLightForeground(backgroundTone)) {
        // Near tone 49 white and black both reach about 4.6. When both miss the wanted ratio by
        // nearly the same amount, the light side is kept even if dark is slightly ahead.
        const bool negligibleDifference = std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio
                                          && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference ? lighter : darker;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

// Computes tones for one brightness by recursion over the table. Nothing is cached: a chain such
// as onPrimaryContainer, primaryContainer, surfaceDim is walked again for each request, and it is
// short.
class Resolver {
public:
    explicit Resolver(bool dark)
        : _dark(dark)
    {
    }

    double tone(Role role) const
    {
        const RoleDefinition& definition = definitions()[role];
        // Paired roles leave here, because their tone depends on the partner as well as on the
        // background.
        if (definition.pair)
            return pairedTone(definition, *definition.pair);

        double answer = initialTone(definition);
        if (definition.background == kNone)
            return answer;
        // The background's resolved tone is used, not its starting tone, as it may have been moved
        // itself.
        const double backgroundTone = tone(backgroundOf(definition));
        // A starting tone with more contrast than required is kept. In light, onPrimary starts at
        // 100 on a primary of 40 and reaches about 6.5, short of 7, so foregroundTone is asked and
        // returns 100 again, the best there is.
        if (contrastRatioOfTones(backgroundTone, answer) < definition.contrast)
            answer = foregroundTone(backgroundTone, definition.contrast);
        // Tones 50 to 59 are too dark for dark text and too light for light text.
        if (definition.isBackground && answer >= 50 && answer < 60)
            answer = contrastRatioOfTones(49, backgroundTone) >= definition.contrast ? 49 : 60;
        return answer;
    }

private:
    double initialTone(const RoleDefinition& definition) const { return _dark ? definition.darkTone : definition.lightTone; }

    Role backgroundOf(const RoleDefinition& definition) const
    {
        // This is the surface tone closest to the content: 87 is the darkest surface in light, 24
        // the lightest in dark. Contrast reached against it by darker content in light, or lighter
        // content in dark, is at least as high on the other surfaces.
        if (definition.background == kHighestSurface)
            return _dark ? surfaceBright : surfaceDim;
        return static_cast<Role>(definition.background);
    }

    // Works out both tones of the pair whichever partner was asked for, and returns the one that
    // belongs to the definition. The two calls go through the same steps with the same background,
    // so their results fit together; the partners must therefore name the same background.
    double pairedTone(const RoleDefinition& definition, const TonePair& pair) const
    {
        const RoleDefinition& nearer = definitions()[pair.nearer];
        const RoleDefinition& farther = definitions()[pair.farther];
        const double backgroundTone = tone(backgroundOf(definition));
        // The sign pointing away from the background, so that one set of formulas serves both
        // brightnesses.
        const double direction = _dark ? 1.0 : -1.0;

        // Each partner first meets its own contrast. The containers ask for a ratio of 1, which
        // any two tones have, so they keep their starting tone at this step.
        double nearTone = initialTone(nearer);
        if (contrastRatioOfTones(backgroundTone, nearTone) < nearer.contrast)
            nearTone = foregroundTone(backgroundTone, nearer.contrast);
        double farTone = initialTone(farther);
        if (contrastRatioOfTones(backgroundTone, farTone) < farther.contrast)
            farTone = foregroundTone(backgroundTone, farther.contrast);

        // The farther tone gives way first, and the nearer one only when the end of the scale
        // stops it. In dark, 95 and 80 with a delta of 10 would put the farther at 105, clamped to
        // 100; the gap is then 5, so the nearer drops to 90.
        if ((farTone - nearTone) * direction < pair.delta) {
            farTone = std::clamp(nearTone + pair.delta * direction, 0.0, 100.0);
            if ((farTone - nearTone) * direction < pair.delta)
                nearTone = std::clamp(farTone - pair.delta * direction, 0.0, 100.0);
        }

        // Keep both out of tones 50 to 59, moving the nearer one first.
        if (nearTone >= 50 && nearTone < 60) {
            // The farther tone is pushed along to keep the distance: with a delta of 10 it ends at
            // 70 or more in dark and at 39 or less in light.
            if (direction > 0) {
                nearTone = 60;
                farTone = std::max(farTone, nearTone + pair.delta * direction);
            } else {
                nearTone = 49;
                farTone = std::min(farTone, nearTone + pair.delta * direction);
            }
        } else if (farTone >= 50 && farTone < 60) {
            // The nearer tone can stay, as this moves the farther one away from it and the gap
            // only grows.
            farTone = direction > 0 ? 60 : 49;
        }
        return definition.role == pair.nearer ? nearTone : farTone;
    }

    bool _dark;
};

} // namespace

// Only the hue of the seed shapes the roles. Its chroma and tone are not used, since the palettes
// have fixed chromas, and the error palette does not depend on the seed at all.
ColorScheme ColorScheme::tonalSpot(QRgb seed, bool dark)
{
    const Hct source = Hct::fromArgb(seed);
    const double hue = source.hue();
    const TonalPalette palettes[] = {
        TonalPalette(hue, 36.0),                          // primary
        TonalPalette(hue, 16.0),                          // secondary
        TonalPalette(std::fmod(hue + 60.0, 360.0), 24.0), // tertiary
        TonalPalette(hue, 6.0),                           // neutral
        TonalPalette(hue, 8.0),                           // neutral variant
        TonalPalette(25.0, 84.0),                         // error
    };

    ColorScheme scheme;
    scheme.dark = dark;
    scheme.seed = QColor::fromRgb(seed);
    const Resolver resolver(dark);
    const auto& members = roles();
    for (const RoleDefinition& definition : definitions()) {
        const QRgb argb = palettes[static_cast<int>(definition.source)].tone(resolver.tone(definition.role));
        // Writes through a pointer to member, which lets one loop fill every role. The pointer
        // comes from the list at the role's enum value.
        scheme.*(members[definition.role].second) = QColor::fromRgb(argb);
    }
    return scheme;
}

const QList<std::pair<const char*, ColorScheme::RoleMember>>& ColorScheme::roles()
{
    // tonalSpot indexes this list with the Role enum, so a new role has to go in at the same
    // position here, in the enum and in the table. An entry out of place would store a colour in
    // the wrong member.
    static const QList<std::pair<const char*, RoleMember>> list{
        {"primary", &ColorScheme::primary},
        {"onPrimary", &ColorScheme::onPrimary},
        {"primaryContainer", &ColorScheme::primaryContainer},
        {"onPrimaryContainer", &ColorScheme::onPrimaryContainer},
        {"secondary", &ColorScheme::secondary},
        {"onSecondary", &ColorScheme::onSecondary},
        {"secondaryContainer", &ColorScheme::secondaryContainer},
        {"onSecondaryContainer", &ColorScheme::onSecondaryContainer},
        {"tertiary", &ColorScheme::tertiary},
        {"onTertiary", &ColorScheme::onTertiary},
        {"tertiaryContainer", &ColorScheme::tertiaryContainer},
        {"onTertiaryContainer", &ColorScheme::onTertiaryContainer},
        {"error", &ColorScheme::error},
        {"onError", &ColorScheme::onError},
        {"errorContainer", &ColorScheme::errorContainer},
        {"onErrorContainer", &ColorScheme::onErrorContainer},
        {"surface", &ColorScheme::surface},
        {"onSurface", &ColorScheme::onSurface},
        {"onSurfaceVariant", &ColorScheme::onSurfaceVariant},
        {"surfaceContainerLowest", &ColorScheme::surfaceContainerLowest},
        {"surfaceContainerLow", &ColorScheme::surfaceContainerLow},
        {"surfaceContainer", &ColorScheme::surfaceContainer},
        {"surfaceContainerHigh", &ColorScheme::surfaceContainerHigh},
        {"surfaceContainerHighest", &ColorScheme::surfaceContainerHighest},
        {"surfaceDim", &ColorScheme::surfaceDim},
        {"surfaceBright", &ColorScheme::surfaceBright},
        {"outline", &ColorScheme::outline},
        {"outlineVariant", &ColorScheme::outlineVariant},
        {"inverseSurface", &ColorScheme::inverseSurface},
        {"inverseOnSurface", &ColorScheme::inverseOnSurface},
        {"inversePrimary", &ColorScheme::inversePrimary},
        {"shadow", &ColorScheme::shadow},
        {"scrim", &ColorScheme::scrim},
        {"surfaceTint", &ColorScheme::surfaceTint},
    };
    return list;
}
