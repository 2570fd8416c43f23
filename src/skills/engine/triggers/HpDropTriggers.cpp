/*
 * Watches the holder's health share in each update and acts when it falls under a configured
 * threshold. The attack bonus and the potion follow the share both ways, so they can start again
 * after a recovery, and the multiple attack bonus follows it in steps. The others fire once,
 * guarded by a flag or a phase that is not set back. Stat changes are kept in records that must be
 * emptied before they are rebuilt or when the trigger ends.
 */
#include "skills/engine/triggers/HpDropTriggers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/BuffRecords.h"

namespace skills {

namespace {

// Strict: with a threshold of 0.3, a share of exactly 0.3 is not yet below.
bool IsBelow(float threshold, float share) { return threshold > share; }

// The names of a comma-separated list, without surrounding blanks.
std::vector<std::string_view> Names(std::string_view list) {
    // The views point into the list's own text, so they must not outlive it. Empty entries are
    // left out: "a, ,b" gives a and b.
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const auto comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!name.empty()) names.push_back(name);
        // Without the test for npos, comma + 1 would wrap to 0 after the last name and the loop
        // would never end.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return names;
}

// The active objects of the hierarchy, the root included, in hierarchy order.
void CollectActive(platform::engine::SceneObject& object, std::vector<platform::engine::SceneObject*>& found) {
    // An inactive object ends the walk for its whole branch, as its children cannot be active in
    // the hierarchy either.
    if (!object.ActiveInHierarchy()) return;
    found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectActive(*object.GetChild(i), found);
}

}  // namespace

void HpDropAttackBuffEventTrigger::OnBind() {
    const TriggerConfig* found = FindConfig(TriggerType::OnHpDrop, ModifierConfigType::HpDropAttackBuff);
    config = found && found->hpDropAttackBuffConfig ? &*found->hpDropAttackBuffConfig : nullptr;
    // Without a scene object the bone list stays empty, but the attack bonus and the sounds still
    // work.
    if (!config || !holder->SceneObject()) return;
    const std::vector<std::string_view> names = Names(config->bones);
    std::vector<platform::engine::SceneObject*> objects;
    CollectActive(*holder->SceneObject(), objects);
    for (platform::engine::SceneObject* object : objects) {
        if (std::ranges::find(names, std::string_view(object->Name())) != names.end()) {
            // Objects that share a listed name each get an entry. Handles are kept instead of
            // pointers, and Get() is tested for null before use, as an object may be gone by then.
            bones.push_back({object->Handle(), {}});
        }
    }
}

void HpDropAttackBuffEventTrigger::OnUpdate(float) {
    if (!Bind() || !config) return;
    // Comparing with the stored state makes the change happen at the crossing alone, not in each
    // update spent below the threshold.
    const bool below = IsBelow(config->hpThreshold, HealthShare());
    if (below && !justDropBelowLevel) {
        Activate();
    } else if (!below && justDropBelowLevel) {
        Deactivate();
    }
    FollowBones();
}

void HpDropAttackBuffEventTrigger::Activate() {
    justDropBelowLevel = true;
    AddStat(attackBonus, FighterStat::Attack, Base(FighterStat::Attack) * config->scalePower);
    PlaySound(config->activationSfxPath);
    for (BoneEffect& bone : bones) {
        platform::engine::SceneObject* boneObject = bone.bone.Get();
        // An effect still alive from an earlier drop is used again: Deactivate() merely hides it,
        // and the step below shows it.
        if (!bone.vfx.Alive() && boneObject) {
            if (auto* effect = SpawnEffect(EffectPathIndex::HpDropAttackUp, boneObject->GetTransform().Position())) {
                bone.vfx = effect->Handle();
            }
        }
        if (platform::engine::SceneObject* effect = bone.vfx.Get(); effect && !effect->ActiveSelf()) {
            effect->SetActive(true);
        }
    }
}

void HpDropAttackBuffEventTrigger::Deactivate() {
    justDropBelowLevel = false;
    attackBonus.RemoveAll();
    PlaySound(config->deactivationSfxPath);
    for (BoneEffect& bone : bones) {
        if (platform::engine::SceneObject* effect = bone.vfx.Get(); effect && effect->ActiveSelf()) {
            effect->SetActive(false);
        }
    }
}

void HpDropAttackBuffEventTrigger::FollowBones() {
    for (BoneEffect& bone : bones) {
        // The try stands inside the loop, so a failure at one bone is logged and the others still
        // move.
        try {
            platform::engine::SceneObject* effect = bone.vfx.Get();
            if (!effect) continue;
            const platform::engine::SceneObject* boneObject = bone.bone.Get();
            // When the bone is gone, its effect moves to the holder's head anchor.
            effect->GetTransform().SetPosition(boneObject ? boneObject->GetTransform().Position()
                                                          : world.AnchorPosition(*holder, StatusEffectLayer::Head));
        } catch (const std::exception& error) {
            core::DLog::LogError(core::DescribeException(error));
        }
    }
}

// Undoes the same state as Deactivate(), but without the sound.
void HpDropAttackBuffEventTrigger::OnEnd() {
    justDropBelowLevel = false;
    attackBonus.RemoveAll();
    for (BoneEffect& bone : bones) {
        if (platform::engine::SceneObject* effect = bone.vfx.Get(); effect && effect->ActiveSelf()) {
            effect->SetActive(false);
        }
    }
}

void HpDropMultipleAttackBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnHpDrop, ModifierConfigType::HpDropMultipleAttackBuff);
    MakeEffectManager();
}

void HpDropMultipleAttackBuffEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    UpdateEffects(dt);
    // A threshold of 0 or less would make every health a step: no stacks.
    const int32_t n = config->hpThreshold > 0.0f
                          ? static_cast<int32_t>(std::floor((1.0f - HealthShare()) / config->hpThreshold))
                          : 0;
    // With a threshold of 0.2, a share of 0.5 gives 0.5 / 0.2 = 2.5, so 2 steps. Nothing is
    // rebuilt until the step changes, in either direction.
    if (n == previousStack) return;
    previousStack = n;
    // The limit caps the bonus, while previousStack keeps the uncapped step. A share above 1 gives
    // a negative step, which the tests for > 0 below turn into no bonus.
    currentStack = std::min(n, config->stack);
    // The old bonus goes first because the new one is the whole amount, not the difference: base
    // 100, scalePower 0.1 and 2 stacks give 20.
    currentAttackBonus.RemoveAll();
    if (currentStack > 0) {
        AddStat(currentAttackBonus, FighterStat::Attack,
                Base(FighterStat::Attack) * config->scalePower * static_cast<float>(currentStack));
    }
    EndEffects();
    if (currentStack > 0) PlayEffect(EffectPathIndex::RageFx);
}

void HpDropMultipleAttackBuffEventTrigger::OnEnd() {
    currentAttackBonus.RemoveAll();
    currentStack = 0;
}

void HpDropAllInEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnHpDrop, ModifierConfigType::HpDropAllIn);
    MakeEffectManager();
}

void HpDropAllInEventTrigger::Apply(float factor) {
    // The factor's sign decides the direction: for a base of 100, 0.3 adds 30 and -0.2 takes 20
    // away.
    AddStat(bonuses, FighterStat::Attack, Base(FighterStat::Attack) * factor);
    AddStat(bonuses, FighterStat::Def, Base(FighterStat::Def) * factor);
}

void HpDropAllInEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    UpdateEffects(dt);
    // The phase never returns to Default here, so a second drop below the threshold does not start
    // the bonus again.
    if (phase == Phase::Default && IsBelow(config->hpThreshold, HealthShare())) {
        phase = Phase::Buff;
        bonus.Start(config->duration);
        Apply(config->scalePower);
        PlayEffect(EffectPathIndex::AllInUpFx);
    }
    if (!bonus.CountDown(dt)) return;
    // Removes the ending phase's change before the next is applied, so the two never add up. When
    // the second phase runs out, the phase is already Debuff and nothing new follows.
    bonuses.RemoveAll();
    EndEffects();
    if (phase == Phase::Buff) {
        phase = Phase::Debuff;
        // A second phase without time keeps its change for the rest of the
        // fight.
        if (config->duration2 > 0.0f) bonus.Start(config->duration2);
        Apply(config->scalePower2);
        PlayEffect(EffectPathIndex::AllInDownFx);
    }
}

void HpDropAllInEventTrigger::OnEnd() { bonuses.RemoveAll(); }

void HpDropBuffByPetStatsEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnHpDrop, ModifierConfigType::BuffByPetStats);
    MakeEffectManager();
    FindIcon(ModifierVisualType::BestFriend);
}

void HpDropBuffByPetStatsEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    UpdateEffects(dt);
    if (!isTriggered && IsBelow(config->hpThreshold, HealthShare())) {
        // Set before the pet is looked up: without a pet the one chance is still spent, and the
        // time runs without a stat change.
        isTriggered = true;
        bonus.Start(config->duration);
        if (const std::optional<PetStats> pet = world.FirstPetStats(*holder)) {
            // Takes the pet's final stats as they are at this moment; later changes to the pet do
            // not alter the bonus. A pet attack of 300 with scalePower 0.5 adds 150.
            AddStat(deltas, FighterStat::Attack, pet->finalAttack * config->scalePower);
            AddStat(deltas, FighterStat::Def, pet->finalDef * config->scalePower);
            PlayEffect(EffectPathIndex::BestFriendFx);
        }
    }
    if (!bonus.Running()) return;
    if (bonus.CountDown(dt)) {
        OnEnd();
        return;
    }
    ShowRemaining(bonus.Remaining());
}

void HpDropBuffByPetStatsEventTrigger::OnEnd() { deltas.RemoveAll(); }

void HpDropHpBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnHpDrop, ModifierConfigType::HpDropHpBuff);
    MakeEffectManager();
}

void HpDropHpBuffEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    UpdateEffects(dt);
    // Without a remembered frame the trigger is not used up, so it can still fire in a later
    // update once a frame has come.
    if (isTriggered || !relay.HasFrame() || !IsBelow(config->hpThreshold, HealthShare())) return;
    isTriggered = true;
    const float percent = config->hpPercent;
    relay.Relay<HpBuff>(hostingSkill, [percent](HpBuff& buff) { buff.Values().percent = percent; });
    PlayEffect(EffectPathIndex::NaturalHealingFx);
}

void HpDropImmuneBuffEventTrigger::OnBind() {
    config = FindWeaponConfig(TriggerType::OnHpDrop, ModifierConfigType::HpDropImmuneBuff);
    MakeEffectManager();
}

void HpDropImmuneBuffEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    if (!isTriggered && relay.HasFrame() && IsBelow(config->hpThreshold, HealthShare())) {
        isTriggered = true;
        bonus.Start(config->duration);
        const float duration = config->duration;
        // The buff carries its own duration. The trigger's countdown of the same length serves to
        // end the effect, not the buff.
        relay.Relay<Buff>(hostingSkill, [duration](Buff& buff) { buff.SetDuration(duration); });
        PlayEffect(EffectPathIndex::LastHopeFx);
    }
    UpdateEffects(dt);
    if (bonus.CountDown(dt)) EndEffects();
}

void HpDropUsePotionEventTrigger::OnBind() {
    const TriggerConfig* found = FindConfig(TriggerType::OnHpDrop, ModifierConfigType::HpDropUsePotion);
    config = found && found->hpDropUsePotionConfig ? &*found->hpDropUsePotionConfig : nullptr;
}

void HpDropUsePotionEventTrigger::OnUpdate(float dt) {
    if (!Bind() || !config) return;
    const bool below = IsBelow(config->hpThreshold, HealthShare());
    if (below && !justDropBelowLevel) {
        justDropBelowLevel = true;
        // A drop uses one potion at once and starts the wait for the next from zero, whatever was
        // left from an earlier drop.
        elapsed = 0.0f;
        UsePotion();
    } else if (!below && justDropBelowLevel) {
        justDropBelowLevel = false;
    }
    if (!below) return;
    // Time counts only while below the threshold, and the update of the crossing already counts.
    elapsed += dt;
    if (elapsed >= interval) {
        // Subtracting keeps the remainder, so uneven updates do not stretch the rhythm: for an
        // interval of 1, 1.05 leaves 0.05. One update uses at most one potion here, even if it
        // spans several intervals.
        elapsed -= interval;
        UsePotion();
    }
}

void HpDropUsePotionEventTrigger::UsePotion() {
    // For a holder that is not the main character nothing is used, though the timing above still
    // runs.
    if (world.IsMainCharacter(*holder)) world.UseHpPotion(1);
}

}  // namespace skills
