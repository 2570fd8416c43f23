/*
 * Turns numbers into the strings that float over fighters and picks the text style that goes with
 * a hit. Damage runs through an ordered list of rules giving style, prefix and suffix, while
 * signed numbers and configurable formats have helpers of their own.
 */
#include "dungeon/ui/hud/HUDTextFormat.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace dungeon {

using battle::HUDTextType;

std::string FloatingNumberText(float value) {
    // nearbyint rounds ties to even in the default rounding mode.
    if (value > 0.0f) return fmt::format("+{0}", static_cast<int64_t>(std::nearbyint(value)));
    // The minus sign is dropped: -12.4 gives "12", and zero gives "0".
    return fmt::format("{0}", static_cast<int64_t>(std::nearbyint(-value)));
}

std::string ApplyTextFormat(std::string_view format, std::string_view text) {
    if (format.empty()) return std::string(text);
    try {
        // The text is an argument and not part of the format, so braces inside it are printed as
        // they are.
        return fmt::format(fmt::runtime(format), text);
    } catch (const fmt::format_error&) {
        // A designer's broken format shows the bare text rather than nothing.
        return std::string(text);
    }
}

HUDTextType GetDmgTextType(config::DamageType damageType) {
    switch (damageType) {
        case config::DamageType::Magical: return HUDTextType::DMG_MAGICAL;
        case config::DamageType::Pure: return HUDTextType::DMG_PURE;
        default: return HUDTextType::DMG;
    }
}

DamageNumber ComposeDamageNumber(const battle::ChangeHpParameter& change, bool isAlly, std::string_view blockWord) {
    struct Rule {
        HUDTextType style;
        std::string prefix;
        const char* suffix;
    };
    // The first match wins, so the order matters: healing precedes everything, the ally cases
    // precede the rest, and isIgnoreDef with critFlag must be tested before either flag alone.
    const auto rule = [&]() -> Rule {
        if (change.isHealer) return {HUDTextType::HEAL, "+", ""};
        if (isAlly && change.isBlock) return {HUDTextType::BLOCK_ON_CHARACTER, fmt::format("{0} -", blockWord), ""};
        if (isAlly) return {HUDTextType::DMG_ON_CHARACTER, "-", ""};
        if (change.isBlock) return {HUDTextType::BLOCK_ON_MOB, std::string(blockWord), ""};
        if (change.isIgnoreDef && change.critFlag) return {HUDTextType::IGNORE_DEF_CRIT, "", "!"};
        if (change.isIgnoreDef) return {HUDTextType::IGNORE_DEF, "", "!"};
        if (change.critFlag) return {HUDTextType::CRIT_DMG, "", "!"};
        if (change.damageType == config::DamageType::Magical) return {HUDTextType::DMG_MAGICAL, "", ""};
        if (change.damageType == config::DamageType::Pure) return {HUDTextType::DMG_PURE, "", "!"};
        return {HUDTextType::DMG, "", ""};
    }();
    // Truncates where FloatingNumberText rounds, and the sign is dropped below: a critical hit of
    // -12.9 on a non-ally, with no other flag set, shows "12!".
    const auto amount = static_cast<int64_t>(std::trunc(change.damage));
    return {rule.style, fmt::format("{0}{1}{2}", rule.prefix, amount < 0 ? -amount : amount, rule.suffix)};
}

}  // namespace dungeon
