// What a skill does when its caster dies: the caster's OnDeath rules cast
// skills, then play their effects, then their sounds.

#include "av/effects/ParticleRotation.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/Required.h"

namespace skills {

namespace {

// Goes over the same rule list three times, so casts, effects and sounds keep their phase order
// however the rules are mixed in the list, while list order holds within a phase. One test on
// trigger and kind picks the rules for each pass. The effect step spawns an object at the caster
// and may flip it toward the attacker, in which case a pooled object is also given an undo; the
// sound step needs just the rule and the skill's time scale.
bool IsDeathRuleOf(const ModifierConfig& rule, records::ModifierType kind) {
    return rule.TriggerTypeValue() == TriggerType::OnDeath && rule.ModifierTypeValue() == kind;
}

}  // namespace

void DefaultSkill::OnDeath(skills::Character* attacker) {
    const std::vector<ModifierConfig>& rules = skillData.SkillConfig()->modifierConfigs;
    for (const ModifierConfig& rule : rules) {
        if (IsDeathRuleOf(rule, records::ModifierType::CastSkill)) {
            CastSkill(Required(rule.castSkillConfig.get(), "castSkillConfig").skillOrder, true);
        }
    }
    for (const ModifierConfig& rule : rules) {
        if (IsDeathRuleOf(rule, records::ModifierType::PlayVfx)) PlayDeathVfx(rule, attacker);
    }
    for (const ModifierConfig& rule : rules) {
        if (IsDeathRuleOf(rule, records::ModifierType::SoundFx)) PlayDeathSfx(rule);
    }
}

void DefaultSkill::PlayDeathVfx(const ModifierConfig& rule, const skills::Character* attacker) {
    const records::PlayVfxConfig& vfx = Required(rule.playVfxConfig.get(), "playVfxConfig");
    const skills::Character& caster = Required(character, "character");
    // The x offset is mirrored by facing: an offset.x of 2 becomes +2 when the facing direction is
    // negative and -2 when it is zero or positive, so a positive offset points against the facing.
    const float offsetX = caster.FacingDirection() < 0.0f ? vfx.offset.x : -vfx.offset.x;
    Vector3 position = caster.Position() + Vector3{offsetX, vfx.offset.y, 0.0f};
    if (vfx.playOnGround) position = environment.ClampPositionToGround(position);

    platform::engine::SceneObject* effect = environment.InstantiateSceneObject(vfx.assetPath);
    if (effect == nullptr) return;
    effect->GetTransform().SetPosition(position);
    platform::engine::SceneObject* firstChild = effect->ChildCount() > 0 ? effect->GetChild(0) : nullptr;
    // Read before Flip, because both the restore right after the flip and the later undo write
    // this value back.
    const Vector3 firstChildLocalPosition = firstChild != nullptr ? firstChild->GetTransform().LocalPosition() : Vector3{};

    auto* rotation = effect->GetComponent<av::ParticleRotation>();
    if (rotation == nullptr || attacker == nullptr || !(attacker->Position().x < caster.Position().x)) return;
    // Struck from the left: the effect turns to face its killer, its first
    // child staying where it was authored, and turns back when it returns
    // to the pool.
    rotation->Flip();
    if (firstChild != nullptr) firstChild->GetTransform().SetLocalPosition(firstChildLocalPosition);
    if (auto* pooled = effect->GetComponent<battle::EffectGameObjectItem>()) {
        const platform::engine::ObjectHandle effectHandle = effect->Handle();
        const platform::engine::ObjectHandle childHandle =
            firstChild != nullptr ? firstChild->Handle() : platform::engine::ObjectHandle{};
        // The undo runs later, when either object may be gone, so it captures handles and resolves
        // each one on its own; a lost child does not stop the flip from being reset. The child's
        // position is written after ResetFlip so that the authored value is the last one set.
        pooled->SetUndoAction([effectHandle, childHandle, firstChildLocalPosition] {
            if (platform::engine::SceneObject* flipped = effectHandle.Get()) {
                if (auto* turned = flipped->GetComponent<av::ParticleRotation>()) turned->ResetFlip();
            }
            if (platform::engine::SceneObject* child = childHandle.Get()) {
                child->GetTransform().SetLocalPosition(firstChildLocalPosition);
            }
        });
    }
}

void DefaultSkill::PlayDeathSfx(const ModifierConfig& rule) {
    const records::SoundFxConfig& sound = Required(rule.soundFxConfig.get(), "soundFxConfig");
    const std::unique_ptr<EventFrame> frame =
        EventFrame::OfSfx(0.0f, sound.audioClipPath, skillData.SkillConfig()->scaleTime);
    environment.PlaySfx(*frame);
}

}  // namespace skills
