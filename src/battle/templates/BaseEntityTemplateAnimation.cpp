/*
 * Works out how fast a fighter's animations play and builds the controller that plays them.
 * CreateAnimationController first has AnimationScaleTimes fill a table from animation name to time
 * scale, then hands it to a clip controller if the model has a ClipAnimation, or to a skeletal one
 * otherwise. The table draws on the hero config, the move speed bonus, the entity's
 * AttackComponent and the skill records on the scene object, so the attack component must be on
 * the entity beforehand. If the model has an effect config and the entity has controls, an effects
 * player is also made, kept in the controls and driven by the controller's animation events.
 */
#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "battle/animation/CharacterAnimation.h"
#include "battle/animation/SkeletalAnimation.h"
#include "battle/control/presentation/EffectFollowAnimationConfig.h"
#include "battle/control/presentation/EffectsPlayer.h"
#include "battle/control/presentation/PresentationServices.h"
#include "battle/damage/AttackComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/templates/BaseEntityTemplate.h"
#include "battle/templates/CharacterControlsComponent.h"
#include "config/fighters/AbsHeroData.h"
#include "config/fighters/MonsterData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "config/stats/StatsCap.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "helpers/AttackSpeed.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle {

namespace {

// This and the sub id below must both match before the loop attack names are filled in: group 3
// with sub id 1 gets none of them.
constexpr int32_t kHeroGroupWithLoopAttack = 3;
constexpr int32_t kSubIdWithLoopAttack = 2;
constexpr std::string_view kLoopAttackSkillSuffix = "1001";
// These names are written in addition to the skill's own animation name, all three with the same
// scale.
constexpr const char* kLoopAttackAnimations[] = {"Attack_Loop", "Attack_Recovery", "Attack_Startup"};

// The size test has to come first: for a text shorter than the suffix the unsigned subtraction
// would wrap around and substr would throw. With an eight-character id and a four-character
// suffix, the comparison starts at index 4.
bool StatsIdEndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Clips win over the skeleton when both are given. A missing animation throws here, where
// BaseTimeScale falls back to 1, because no duration could stand in for it; BonusTimeScale catches
// the error.
float SkillAnimationDuration(const platform::anim::ClipAnimation* clips, const platform::anim::SkeletonAnimation* skeleton,
                        const std::string& name) {
    if (clips) {
        const platform::anim::ClipState* clip = clips->State(name);
        if (!clip) throw core::ArgumentError(fmt::format("Not found animation of name '{0}'", name));
        return clip->Length();
    }
    if (!skeleton) throw core::NullReferenceError("The fighter has no animation");
    const platform::anim::SkeletonClip* clip = skeleton->Data().FindAnimation(name);
    if (!clip) throw core::ArgumentError(fmt::format("Not found animation of name '{0}'", name));
    return clip->duration;
}

}  // namespace

// With clips, the result is the named state's own speed, and an unknown name counts as 1. With a
// skeleton the name plays no part, as the scale belongs to the whole component. A model with
// neither is logged and also yields 1, which leaves the caller's multiplication neutral.
float BaseEntityTemplate::BaseTimeScale(const platform::anim::ClipAnimation* nativeAnimation,
                                        const platform::anim::SkeletonAnimation* skeletalAnimation,
                                        const std::string& animationName) {
    try {
        if (nativeAnimation) {
            const platform::anim::ClipState* clip = nativeAnimation->State(animationName);
            return clip ? clip->speed : 1.0f;
        }
        if (!skeletalAnimation) throw core::NullReferenceError("The fighter has no animation");
        return skeletalAnimation->timeScale;
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        return 1.0f;
    }
}

// The result is an amount to add to skill.scaleTime, not a factor, which is why a failure gives 0
// here and not 1. A combo skill with a scale of 1.2 whose animation the model lacks is logged and
// stays at 1.2.
float BaseEntityTemplate::BonusTimeScale(const platform::anim::ClipAnimation* nativeAnimation,
                                         const skills::SkillConfig& skillConfig,
                                         const platform::anim::SkeletonAnimation* skeletalAnimation,
                                         const AttackComponent& attackComponent) {
    try {
        const float duration = SkillAnimationDuration(nativeAnimation, skeletalAnimation, skillConfig.animationName);
        const helpers::AttackSpeed attackSpeed(skillConfig.scaleTime, duration);
        return helpers::BonusTimeScale(attackSpeed.Value, attackComponent.BonusAttackSpeed(), duration,
                                       skillConfig.scaleTime)
            .Value;
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        return 0.0f;
    }
}

// Fills the table in a fixed order: Run, then active skills, then passive ones. Active skills
// leave a name alone that is already listed, while passive skills overwrite it, so changing the
// order changes which scale wins.
ScaleTimes BaseEntityTemplate::AnimationScaleTimes(
    const config::AbsHeroData& heroData, const config::EntityAbilities& abilities, core::Entity& entity,
    platform::engine::SceneObject& entityObject) const {
    const int32_t groupId = heroData.GroupId();
    const int32_t subId = heroData.SubId();
    const auto heroes = Heroes(*ConfigManager());
    // Monsters have no rows in the hero table: asking it for their combos
    // would log every spawned monster as a missing hero.
    const bool monster = dynamic_cast<const config::MonsterData*>(&heroData) != nullptr;
    const std::vector<std::string> combos = monster ? std::vector<std::string>{} : heroes->ListCombos(groupId, subId);
    const auto* attack = entity.GetComponent<AttackComponent>();
    // Checked for every fighter, even one without combos, so a wrong order of components shows up
    // at once.
    if (!attack) throw core::InvalidOperationError("The fighter's attack comes before its animation");
    auto* clips = platform::engine::FirstComponentInChildren<platform::anim::ClipAnimation>(entityObject);
    auto* skeleton = platform::engine::FirstComponentInChildren<platform::anim::SkeletonAnimation>(entityObject);

    ScaleTimes table;
    const float run = BaseTimeScale(clips, skeleton, "Run");
    const auto bonusMoveSpeed = static_cast<float>(abilities.FinalBonusMovSpd());
    if (bonusMoveSpeed > 0.0f) {
        const auto* movement = entityObject.GetComponent<SimpleMovementConfigData>();
        const float moveSpeed = movement ? movement->moveSpeed : 0.0f;
        // The bonus is a percentage, and its fraction is divided by the move speed before it
        // stretches the run. With a run scale of 1, a bonus of 20 and a move speed of 2, the entry
        // is 1 + 1 * (0.2 / 2) = 1.1.
        table["Run"] = run + run * (bonusMoveSpeed / 100.0f / moveSpeed);
    }
    if (config::StatsCap cap; heroes->FindStatsCap(groupId, subId, cap)) {
        // The cap can lower the run scale but not raise it, and a missing entry counts as 1. An
        // entry of 1.1 under a cap of 1.05 becomes 1.05; with no entry, a cap of 1.5 stores 1 and
        // a cap of 0.8 stores 0.8.
        const auto found = table.find("Run");
        const float current = found == table.end() ? 1.0f : found->second;
        table["Run"] = std::min(current, static_cast<float>(cap.runAnimationTimeScale));
    }

    const bool loopAttackHero = groupId == kHeroGroupWithLoopAttack && subId == kSubIdWithLoopAttack;
    platform::memory::SpareList<skills::ActiveSkillEventFrameConfig*> actives;
    entityObject.AppendComponents(*actives);
    for (const auto* active : *actives) {
        for (const skills::SkillConfig& skill : active->SkillConfigs()) {
            // The first entry for a name stays. The skip also passes over the loop attack step
            // below, so a skill whose animation is already listed does not set those names.
            if (table.contains(skill.animationName)) continue;
            // Only combo skills gain from the attack speed bonus: with a scale of 1.2 and a
            // computed bonus of 0.3, a combo gets 1.5 and another skill stays at 1.2. A monster's
            // combo list is empty, so its skills keep their configured scale.
            const bool combo = std::find(combos.begin(), combos.end(), skill.skillStatsId) != combos.end();
            table[skill.animationName] =
                combo ? skill.scaleTime + BonusTimeScale(clips, skill, skeleton, *attack) : skill.scaleTime;
            // The three names get the plain scale, without the attack speed bonus even if the
            // skill is a combo, and replace entries made earlier.
            if (loopAttackHero && StatsIdEndsWith(skill.skillStatsId, kLoopAttackSkillSuffix)) {
                for (const char* name : kLoopAttackAnimations) table[name] = skill.scaleTime;
            }
        }
    }
    if (const auto* passive = entityObject.GetComponent<skills::PassiveSkillEventFrameConfig>()) {
        for (const skills::SkillConfig& skill : passive->SkillConfigs()) {
            // A passive skill may have no animation; without the test it would add an entry under
            // the empty name.
            if (!skill.animationName.empty()) table[skill.animationName] = skill.scaleTime;
        }
    }
    return table;
}

std::unique_ptr<Animation> BaseEntityTemplate::CreateAnimationController(const config::AbsHeroData& heroData,
                                                                         const config::EntityAbilities& abilities,
                                                                         core::Entity& entity,
                                                                         platform::engine::SceneObject& entityObject,
                                                                         core::RoutineRunner& routineRunner) const {
    auto table = AnimationScaleTimes(heroData, abilities, entity, entityObject);
    auto* controls = entity.GetComponent<CharacterControlsComponent>();
    const auto* effects = entityObject.GetComponent<EffectFollowAnimationConfig>();
    // The player is stored in the controls, which own it, so it is made only when there are
    // controls to hold it.
    if (effects && controls) {
        controls->effectsPlayer = std::make_unique<EffectsPlayer>(*effects, routineRunner, entity,
                                                                  PresentationServices::Of(services.dungeonBlackBoard));
    }
    // Read back from the controls and not from the block above, so a player already stored there
    // is used even if the model has no effect config. The listeners below keep this raw pointer,
    // so the player has to stay in place while the controller can raise events.
    EffectsPlayer* player = controls ? controls->effectsPlayer.get() : nullptr;

    if (auto* clips = platform::engine::FirstComponentInChildren<platform::anim::ClipAnimation>(entityObject)) {
        std::unique_ptr<CharacterAnimation> animation;
        // Group 2 has a controller class of its own. Holding either kind through the base pointer
        // lets both share the listener setup below.
        if (heroData.GroupId() == 2) {
            animation = std::make_unique<Character2Animation>(*clips, entityObject.GetTransform(), routineRunner,
                                                              std::move(table));
        } else {
            animation = std::make_unique<CharacterAnimation>(*clips, entityObject.GetTransform(), routineRunner,
                                                             std::move(table));
        }
        if (player) {
            animation->ListenToSpawnAnimationStart(AnimationListener(player, &EffectsPlayer::OnSpawnAnimationStart));
            animation->ListenToBeHitAnimationStart(AnimationListener(player, &EffectsPlayer::OnBeHitAnimationStart));
            animation->ListenToDieAnimationStart(AnimationListener(player, &EffectsPlayer::OnDieAnimationStart));
        }
        return animation;
    }
    auto* skeleton = platform::engine::FirstComponentInChildren<platform::anim::SkeletonAnimation>(entityObject);
    if (!skeleton) {
        throw core::NullReferenceError(
            fmt::format("'{0}' has neither a clip animation nor a skeletal animation", entityObject.Name()));
    }
    auto animation = std::make_unique<SkeletalAnimation>(*skeleton, routineRunner, table);
    if (player) {
        // Here the animation's name is passed along at both start and end, whereas the clip branch
        // hooks up three fixed start events.
        animation->Listen([player](const std::string& name) { player->OnAnimationStart(name); },
                          [player](const std::string& name) { player->OnAnimationEnd(name); });
    }
    return animation;
}

}  // namespace battle
