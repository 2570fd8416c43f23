/*
 * Creates buff modifiers through makers registered per buff type. Register must have run for a
 * type before Create meets it; Create then checks the type, rolls for success and calls the maker
 * only on a hit. The chance can be changed by an optional adjustment, and the type decides which
 * kind of roll is used.
 */
#include "skills/engine/frames/DefaultBuffFactory.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/Errors.h"
#include "helpers/BoolRandom.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

namespace {

constexpr std::array kRefused{BuffType::Cursed,    BuffType::Freeze, BuffType::Scream,
                              BuffType::ColdBurn,  BuffType::Shock,  BuffType::Bleed,
                              BuffType::BloodBond, BuffType::Frost,  BuffType::Bubble};

constexpr std::array kWeighted{BuffType::DisableJump,      BuffType::DarkArcane,   BuffType::CcImmune,
                               BuffType::DamageImmune,     BuffType::SkillDamage,  BuffType::MagicDamageBlock,
                               BuffType::Dodge,            BuffType::DamageReduction, BuffType::Cooldown,
                               BuffType::HardCcImmune,     BuffType::Poison,       BuffType::Silent};

[[noreturn]] void ThrowRefused(BuffType type) {
    throw core::ArgumentError("Cannot create buff of type: " + helpers::EnumToString(type));
}

}  // namespace

// A type not named here or in kWeighted gets the plain Hit roll, so a new buff type needs an entry
// only if it rolls differently.
DefaultBuffFactory::Roll DefaultBuffFactory::RollOf(BuffType type) {
    if (type == BuffType::Devour) return Roll::None;
    return std::ranges::find(kWeighted, type) != kWeighted.end() ? Roll::Weighted : Roll::Hit;
}

bool DefaultBuffFactory::IsRefused(BuffType type) {
    // A value past the last kind (an unknown kind in newer content) has no
    // modifier either.
    if (type < BuffType::Immune || type > BuffType::WarcryFx) return true;
    // The range test above relies on Immune and WarcryFx being the lowest and highest kinds; one
    // added outside them is refused until the bounds move.
    return std::ranges::find(kRefused, type) != kRefused.end();
}

void DefaultBuffFactory::Register(BuffType type, Maker maker) {
    if (!maker) throw core::NullReferenceError("maker is null");
    if (IsRefused(type)) ThrowRefused(type);
    // emplace does not overwrite, so on a duplicate the first maker stays in place and the call
    // throws.
    if (!makers.emplace(type, std::move(maker)).second) {
        throw core::ArgumentError(fmt::format("Duplicated maker of buff type '{0}'", helpers::EnumToString(type)));
    }
}

bool DefaultBuffFactory::Create(const EventFrame& ef, Character& caster, Character& target,
                                const SkillBuffPower& power, std::shared_ptr<Modifier>& modifier) {
    // Cleared first, so the caller never sees an old modifier after a failed roll or an exception.
    modifier = nullptr;
    const Buff& buff = *ef.Buff();
    if (IsRefused(buff.Type())) ThrowRefused(buff.Type());
    const auto found = makers.find(buff.Type());
    if (found == makers.end()) {
        throw core::ArgumentError(
            fmt::format("No modifier maker is registered for buff type '{0}'", helpers::EnumToString(buff.Type())));
    }
    // Rolled only after the type checks, so a buff without a maker fails at every firing and not
    // just on a lucky roll.
    if (!Succeeds(buff, power)) return false;
    modifier = found->second(ef, caster, target, power);
    // A maker may decline by returning null, which the caller sees just like a missed roll.
    return modifier != nullptr;
}

bool DefaultBuffFactory::Succeeds(const Buff& buff, const SkillBuffPower& power) {
    const float rate = adjustment ? adjustment(buff.Type(), buff.SuccessRate(), power) : buff.SuccessRate();
    switch (RollOf(buff.Type())) {
        case Roll::Hit:
            return random.RandomHit(rate);
        case Roll::Weighted:
            return helpers::BoolRandom(rate, [this](int32_t min, int32_t max) {
                       return random.RandomRangeInteger(min, max);
                   }).IsHit();
        case Roll::None:
            // Succeeds whatever the rate is, and draws no random number.
            return true;
    }
    return false;
}

}  // namespace skills
