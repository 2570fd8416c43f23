/*
 * Answers the questions skill code asks about a battle: whom to hit, which modifiers a fighter
 * carries, where a body point or the map centre lies, and which spread-out random value to use. It
 * holds no state of its own, so everything comes from the environment, character or projectile
 * passed in. A target search flows from the environment's filtered box query through ordering,
 * then the fallback to the caster, then the cut to the wanted number. Random results depend on how
 * many integers are drawn and in which order, so changing either changes every later draw from the
 * same generator.
 */
#include "skills/kinds/SkillUtils.h"

#include <algorithm>
#include <any>
#include <array>
#include <numeric>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/engine/status/Modifier.h"
#include "skills/engine/status/ModifierVfxManager.h"
#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/ProjectileExtrasKeys.h"

namespace skills::SkillUtils {

namespace {

// Takes the characters in an order drawn one position at a time from the
// indices still left.
// The lists are in the room of given-back ones: target searches run at
// every launch.
std::vector<Character*> ShuffledSkillTargets(BattleRandom& random, const std::vector<Character*>& found) {
    std::vector<std::size_t> indices = platform::memory::TakeSpareList<std::size_t>();
    indices.resize(found.size());
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    std::vector<Character*> shuffled = platform::memory::TakeSpareList<Character*>();
    shuffled.reserve(found.size());
    // One draw is made for every fighter, even for the last index left. The code relies on the
    // upper bound being exclusive, since a position equal to the size would read past the list.
    // With three found and draws 1, 1, 0 the indices shrink from {0,1,2} to {0,2} to {0}, and the
    // order is found[1], found[2], found[0].
    for (std::size_t taken = 0; taken < found.size(); ++taken) {
        const auto position = static_cast<std::size_t>(random.RandomRangeInteger(0, static_cast<int32_t>(indices.size())));
        shuffled.push_back(found[indices[position]]);
        // Erasing keeps the remaining indices in ascending order. Moving the last one into the gap
        // would be cheaper but would give another target order for the same draws.
        indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(position));
    }
    platform::memory::GiveBackList(indices);
    return shuffled;
}

// Room for the fighters one search finds: a battle has a few dozen at most.
constexpr std::size_t kFoundFightersRoom = 32;
// A search's own list and its shuffled copy.
constexpr std::size_t kFoundListsAtOnce = 2;

}  // namespace

void PrepareForTargetSearches() {
    // A random search holds the found list and the shuffled one together until it swaps them,
    // while the index list is needed once per search.
    platform::memory::KeepSpareLists<Character*>(kFoundListsAtOnce, kFoundFightersRoom);
    platform::memory::KeepSpareLists<std::size_t>(1, kFoundFightersRoom);
}

std::vector<Character*> FindTargetsPosition(Environment& environment, Character& caster,
                                            float radiusToFindTarget, AutoFindTargetMode autoFindTargetMode,
                                            int32_t numberOfTarget) {
    return FindTargetsPosition(environment, caster, caster.Position(), radiusToFindTarget, autoFindTargetMode,
                               numberOfTarget);
}

std::vector<Character*> FindTargetsPosition(Environment& environment, Character& caster, Vector3 centerPosition,
                                            float radiusToFindTarget, AutoFindTargetMode autoFindTargetMode,
                                            int32_t numberOfTarget) {
    static constexpr std::array kEnemiesAlive{FindingFilter::ExcludeAllies, FindingFilter::ExcludeMe,
                                              FindingFilter::ExcludeDead};
    // The query takes full side lengths, so a radius of 3 asks for a 6 by 6 box. Fighters near a
    // corner are found up to about 4.24 away, and no later step trims the box to a circle.
    const float side = 2.0f * radiusToFindTarget;
    std::vector<Character*> targets =
        environment.FindCharactersWithIn(caster, centerPosition, Vector2{side, side}, kEnemiesAlive);

    switch (autoFindTargetMode) {
        case AutoFindTargetMode::Random: {
            std::vector<Character*> shuffled = ShuffledSkillTargets(environment.BattleRandom(), targets);
            // After the swap, targets holds the shuffled order and shuffled holds the
            // environment's list, whose room is then given back. The list returned to the caller
            // must not be given back here.
            targets.swap(shuffled);
            platform::memory::GiveBackList(shuffled);
            break;
        }
        case AutoFindTargetMode::Nearest:
            // The stable sort leaves fighters at equal distance in the order the environment
            // listed them, so equal battles pick equal targets.
            std::stable_sort(targets.begin(), targets.end(), [centerPosition](const Character* a, const Character* b) {
                return Vector3::Distance(a->Position(), centerPosition) <
                       Vector3::Distance(b->Position(), centerPosition);
            });
            break;
        case AutoFindTargetMode::None:
            break;
    }

    // Callers never get an empty list, but they must cope with the caster as its own target
    // although the filter excludes it.
    if (targets.empty()) {
        targets.push_back(&caster);
        return targets;
    }
    // The cut comes after the ordering, so Nearest keeps the closest ones. With 5 found, a number
    // of 3 keeps the first three, while 0, -1 and 8 keep all five.
    if (numberOfTarget > 0 && static_cast<std::size_t>(numberOfTarget) < targets.size()) {
        targets.resize(static_cast<std::size_t>(numberOfTarget));
    }
    return targets;
}

bool IsTargetHasCC(const Character& target, ModifierType modifierType) {
    return target.HasOngoingModifierOfType(modifierType);
}

Modifier* GetCharacterModifier(const Character& character, ModifierType type) {
    for (const auto& modifier : character.GetListModifiers()) {
        // The pointer is borrowed from the character's own list, so it must not outlive the
        // modifier's stay there.
        if (modifier->Type() == type) return modifier.get();
    }
    return nullptr;
}

ShackleModifier* GetCharacterShackle(const Character& character) {
    return dynamic_cast<ShackleModifier*>(GetCharacterModifier(character, ModifierType::Shackle));
}

bool IsCharacterDamageImmune(const Character& character) {
    return character.HasOngoingModifierOfType(ModifierType::DamageImmune);
}

float RandomAmplitude(BattleRandom& random, float baseValue, float amplitude, int32_t density) {
    if (density < 1) {
        core::DLog::LogWarning(fmt::format("RandomAmplitude takes a density of {0} as 1", density));
        density = 1;
    }
    // The draw comes before the return for a density of 1, so each call uses up exactly one
    // integer whatever the density. That return also keeps the division below from dividing by
    // zero.
    const int32_t index = random.RandomRangeInteger(0, density);
    if (density == 1) return baseValue;
    // There is one step fewer than there are values, so both ends can be reached. A base of 10, an
    // amplitude of 4 and a density of 5 give a step of 1 and the values 8, 9, 10, 11 and 12.
    const float step = amplitude / static_cast<float>(density - 1);
    return baseValue - amplitude * 0.5f + step * static_cast<float>(index);
}

float RandomAmplitudeScale(BattleRandom& random, float baseValue, float amplitudeScale, int32_t density) {
    // The scale is the share of the base value added or taken away at most: a base of 10 and a
    // scale of 0.2 give an amplitude of 4, thus 8 to 12.
    return RandomAmplitude(random, baseValue, 2.0f * baseValue * amplitudeScale, density);
}

Vector2 GetMapCenterPosition(const Environment& environment) {
    const float x = (environment.MostRightOfMap() + environment.MostLeftOfMap()) * 0.5f;
    return Vector2{x, environment.GroundOfMap(x)};
}

Vector3 GetPos(const ModifierVfxTarget& e, StatusEffectLayer posOnBody) {
    switch (posOnBody) {
        case StatusEffectLayer::Ground:
            return e.FootPivotPosition();
        case StatusEffectLayer::Body:
            return e.BodyPosition();
        default:
            return e.HeadPivotPosition();
    }
}

bool IsCharacterChannelingActiveSkill(const Character& character) {
    if (!character.IsChanneling()) return false;
    // The cast gives null for no skill and for one of another class, and both answer false.
    const auto* skill = dynamic_cast<const DefaultSkill*>(character.GetChannelingSkill().get());
    return skill && skill->GetDamageSource() == DamageSource::Skill;
}

EventFrame& GetEventFrameOfProjectile(const Projectile& projectile) {
    const std::any& extra = projectile.GetExtras(ProjectileExtrasKeys::EVENT_FRAME);
    // The pointer form of any_cast gives null for another type instead of throwing. The extra must
    // hold exactly an EventFrame*, as a pointer to const would not match, and a stored null is
    // refused as well.
    if (const auto* frame = std::any_cast<EventFrame*>(&extra); frame && *frame) return **frame;
    throw core::ArgumentError(
        fmt::format("Extra '{0}' of the projectile is not an event frame", ProjectileExtrasKeys::EVENT_FRAME));
}

}  // namespace skills::SkillUtils
