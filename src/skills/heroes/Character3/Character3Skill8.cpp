/*
 * Runs a timed transformation: OnCast saves the three button actions, binds new ones and starts a
 * passive skill, and the tagged effect, once played, swaps the hero's body. While it runs,
 * OnUpdate reports the time left and hits shorten it. The endings meet in Restore, which undoes
 * the changes once, however many of OnFinish, OnDeath and the destructor run. The flags hidden and
 * inputsRemapped and the swapper record how far the cast got, so an early end undoes just what was
 * done. AddEventFrame has to see the tagged frames before they play, because OnVfxPlayed
 * recognises them by address.
 */
#include "skills/heroes/Character3/Character3Skill8.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "battle/ArcaneFormNotices.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/input/InputMappingDataManager.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/heroes/EffectTemplateMarkers.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character3 {

using Swap = battle::MainCharacterTemplate::Character3Skill8Swap;

// The table is built on the first call and shared by later ones. The strings are the keys of the
// skill's data, so renaming a member must leave its string as it is.
const platform::json::FieldTable<Character3Skill8::Info>& Character3Skill8::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Character3Skill8.Info")
                                  .Field("durationReductionPerHit", &Info::durationReductionPerHit)
                                  .Field("durationReductionPerHitByWindbox", &Info::durationReductionPerHitByWindbox)
                                  .Field("passiveSkillId", &Info::passiveSkillId)
                                  .Field("transformToArcaneAt", &Info::transformToArcaneAt)
                                  .Field("hideDoravAt", &Info::hideDoravAt)
                                  .Field("delayDoravAppearanceBy", &Info::delayDoravAppearanceBy);
    return table;
}

// Both reads need a skill config and fail without one. skillDuration keeps the configured length
// apart from the running Duration(), which hits reduce, so that OnDurationIncreasedBy has a fixed
// limit to compare with.
Character3Skill8::Character3Skill8(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      skillDuration(Required(SkillData().SkillConfig().get(), "skillConfig").Duration()) {}

Character3Skill8::~Character3Skill8() {
    try {
        // Covers a skill destroyed without OnFinish or OnDeath; after either of them Restore
        // returns at once. An exception leaving a destructor would end the program, so it is
        // logged here.
        Restore(true);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

// The skill actions lie two apart in the enum: slot 3 gives CAST_SKILL1 + 4. Slots outside the
// range are clamped, so 0 acts as 1 and 15 as 11.
battle::ActionType Character3Skill8::CastActionOfSlot(int32_t slot) {
    const int32_t n = std::clamp(slot, 1, 11);
    return static_cast<battle::ActionType>(static_cast<int32_t>(battle::ActionType::CAST_SKILL1) + 2 * (n - 1));
}

void Character3Skill8::AddEventFrame(std::unique_ptr<EventFrame> ef) {
    if (ef != nullptr && ef->Type() == EventType::Vfx) {
        if (EffectTemplateCarries(*ef, kArcanePrefabTag)) {
            // The address is taken before the frame is moved to the base class below, and stays
            // good because moving a unique_ptr does not move its object. The frame's time is
            // replaced by the configured moment of the swap.
            prefabEventFrame = ef.get();
            ef->SetFrame(info.transformToArcaneAt);
        }
        if (EffectTemplateCarries(*ef, kTransformBackTag)) {
            // This frame is kept back from the base class, so the cast's timeline does not hold it
            // and OnFinish can play it by hand. The return is needed because ef is empty after the
            // move.
            transformBackToNormalEventFrame = std::move(ef);
            return;
        }
    }
    DefaultMeleeSkill::AddEventFrame(std::move(ef));
}

// Null before a cast has stored the id, without an entity world, or when the world gives no entity
// for the id. The entity is looked up anew each time instead of being kept as a pointer.
core::Entity* Character3Skill8::CasterEntity() const {
    return entityId && EntityWorld() != nullptr ? EntityWorld()->GetEntity(*entityId) : nullptr;
}

battle::ArcaneFormNotices* Character3Skill8::Notices() const {
    const core::BlackBoard* board = Environment().DungeonBlackBoard();
    return board != nullptr ? board->GetEntry<battle::ArcaneFormNotices*>(battle::ArcaneFormNotices::BLACKBOARD_KEY)
                            : nullptr;
}

bool Character3Skill8::IsMainCharacter(const core::Entity& entity) const {
    const core::BlackBoard* board = Environment().DungeonBlackBoard();
    const auto* main =
        board != nullptr ? board->GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER) : nullptr;
    // Without a board or an entry main is null, which equals no entity's address, so the answer is
    // false.
    return main == &entity;
}

int32_t Character3Skill8::ArcaneRaySlot(const core::Entity& entity) const {
    const auto* skills = entity.GetComponent<SkillComponent>();
    if (skills == nullptr) return 1;
    const EquippedSkills& equipped = skills->GetEquippedSkills();
    // The search stops at 9 because OnCast also binds the two slots after the one found: 9 + 2 =
    // 11 is the last slot CastActionOfSlot can name.
    for (int32_t k = 1; k <= std::min(9, equipped.GetActiveCount()); ++k) {
        if (equipped.GetActive(k).SkillId() == kArcaneRaySkillId) return k;
    }
    return 1;
}

void Character3Skill8::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    // A form without a passive skill names none.
    if (!info.passiveSkillId.empty()) {
        // A passive skill that fails to start does not stop the form: passiveSkill stays null and
        // Restore passes over it.
        try {
            passiveSkill = caster.CastSkill(info.passiveSkillId);
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
        }
    }
    const core::BlackBoard* board = Environment().DungeonBlackBoard();
    imdm = board != nullptr
               ? board->GetEntry<battle::InputMappingDataManager*>(battle::DungeonBlackBoardName::INPUT_MAPPING_DATA)
               : nullptr;
    if (imdm != nullptr) {
        // The old actions must be read before the new ones are set below, or Restore would bind
        // the form's own actions again.
        inputAttack = imdm->GetInputAttack();
        inputSkill = imdm->GetInputSkill(0);
        inputDash = imdm->GetInputDash();
    }
    entityId = caster.Id();
    core::Entity* entity = CasterEntity();
    // Without an entity there is nothing to bind or announce, and the hero is not scheduled to be
    // hidden either.
    if (entity == nullptr) return;
    const int32_t slot = ArcaneRaySlot(*entity);
    if (battle::ArcaneFormNotices* notices = Notices()) notices->ChangeToArcaneForm(entity);
    if (imdm != nullptr) {
        // With the ray in slot 4, attack becomes CAST_SKILL1 + 6, the first skill + 8 and dash +
        // 10. The three skills must therefore sit in neighbouring slots, in that order.
        imdm->SetInputAttack(*entity, CastActionOfSlot(slot));
        imdm->SetInputSkill(*entity, 0, CastActionOfSlot(slot + 1));
        imdm->SetInputDash(*entity, CastActionOfSlot(slot + 2));
        inputsRemapped = true;
    }
    // The event is a member of the skill, so the captured this lives as long as the event does.
    // hidden is set just when the hero was really turned invisible; an end before hideDoravAt then
    // has nothing to show again.
    timelineEvents.emplace_back(info.hideDoravAt, [this] {
        if (skills::Character* hero = Character()) {
            hero->TurnVisibility(false);
            hidden = true;
        }
    });
}

void Character3Skill8::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    if (core::Entity* entity = CasterEntity()) UpdateDurationBar(*entity);
    for (core::TimelineEvent& event : timelineEvents) event.OnElapsed(dt);
    // During the swap the original object is moved to the character's position on every update, so
    // it is not left where the swap took place.
    if (swap != nullptr && swap->IsSwapped()) {
        if (platform::engine::SceneObject* own = swap->OriginalObject()) {
            own->GetTransform().SetPosition(Required(Character(), "character").Position());
        }
    }
}

void Character3Skill8::UpdateDurationBar(core::Entity& entity) {
    if (battle::ArcaneFormNotices* notices = Notices()) {
        notices->UpdateArcaneFormRemainingDuration(&entity, Duration() - Elapsed());
    }
}

// A zero or negative reduction means that such hits cost no time, and no notice is sent for them.
// Windbox hits have their own amount, so one kind can be switched off without the other.
void Character3Skill8::OnBeHitEvent(skills::Character* byCaster, bool byWindbox) {
    DefaultMeleeSkill::OnBeHitEvent(byCaster, byWindbox);
    const float r = byWindbox ? info.durationReductionPerHitByWindbox : info.durationReductionPerHit;
    if (r <= 0.0f) return;
    ReduceDurationBy(r);
    if (battle::ArcaneFormNotices* notices = Notices()) notices->ArcaneFormReduceDurationByTakingDamage(CasterEntity(), r);
}

// Limits the time left, not the total, to the configured length. With skillDuration 10 and 4
// seconds elapsed, a new duration of 16 would leave 12, so 14 is returned; a new duration of 13
// leaves 9 and passes unchanged.
float Character3Skill8::OnDurationIncreasedBy(float value, float newDuration) {
    if (newDuration - Elapsed() > skillDuration) return Elapsed() + skillDuration;
    return newDuration;
}

bool Character3Skill8::IsSwapped() const { return swap != nullptr && swap->IsSwapped(); }

// Other fighters casting this skill must not pull the camera, hence the check. The old targets are
// dropped first, so that the camera follows this entity instead of adding it to them.
void Character3Skill8::TrackCasterWithCamera(const core::Entity& entity) {
    if (!IsMainCharacter(entity)) return;
    Environment().StopCameraFromTrackingTargets();
    Environment().StartCameraToTrackEntity(entity.Id());
}

void Character3Skill8::OnVfxPlayed(EventFrame& ef, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(ef, vfxId, vfx);
    if (&ef == prefabEventFrame) {
        skills::Character& caster = Required(Character(), "character");
        originalPos = caster.Position();
        entityId = caster.Id();
        core::Entity& entity = Required(CasterEntity(), "caster entity");
        const auto& component = Required(entity.GetComponent<SkillComponent>(), "SkillComponent");
        // The pointer form of any_cast gives null instead of throwing when Extra holds another
        // type. In that case the cast goes on without a body swap, and Restore finds no swap to
        // undo.
        const auto* held = std::any_cast<std::shared_ptr<Swap>>(&component.Extra());
        if (held == nullptr || *held == nullptr) {
            core::DLog::LogError("Char3Skill8: the hero has no arcane model swapper");
            return;
        }
        // Copying the shared pointer keeps the swapper alive until this skill is gone, so Restore
        // can still use it.
        swap = *held;
        const auto& mediator = Required(entity.GetComponent<battle::CharacterMediatorComponent>(), "mediator");
        // Prepare hands over the hero's model, the effect's object and the entity, and must come
        // before SwapToArcane. The camera is then pointed at the entity again.
        swap->Prepare(Required(mediator.GetSceneObject(), "hero model"), vfx, entity);
        swap->SwapToArcane();
        TrackCasterWithCamera(entity);
        UpdateDurationBar(entity);
    }
    // The effect is put at the position stored by OnFinish. Without a transform-back frame the
    // pointer is null and matches no frame.
    if (&ef == transformBackToNormalEventFrame.get()) vfx.GetTransform().SetPosition(casterPositionAtFinish);
}

void Character3Skill8::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    try {
        caster.InterruptSkill(kArcaneRaySkillId);
    } catch (const std::exception&) {
        // Not running, or already ending: the end goes on.
    }
    // The position must be stored before the transform-back effect is played below, since
    // OnVfxPlayed reads it.
    casterPositionAtFinish = caster.Position();
    // With false, Restore leaves hidden set, and the end of this method decides when the hero is
    // shown.
    Restore(false);
    try {
        caster.PlayAnimation("Idle");
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
    if (transformBackToNormalEventFrame != nullptr) DefaultMeleeSkill::PlayVfx(*transformBackToNormalEventFrame);
    if (hidden) {
        hidden = false;
        // The delay runs on the routine runner because the skill gets no more updates to count on
        // after its end. Without a runner the hero is shown at once rather than left invisible.
        if (core::RoutineRunner* runner = RoutineRunner()) {
            runner->StartRoutine(WaitThenShowDorav(info.delayDoravAppearanceBy, Environment(), caster.Id()), true);
        } else {
            caster.TurnVisibility(true);
        }
    }
}

void Character3Skill8::OnDeath(skills::Character* attacker) {
    DefaultMeleeSkill::OnDeath(attacker);
    Restore(true);
}

// The flag is set before any work, so a second way out during or after this one changes nothing.
// After a death, for example, OnFinish finds hidden already cleared and starts no delayed showing.
void Character3Skill8::Restore(bool showAtOnce) {
    if (restored) return;
    restored = true;
    core::Entity* entity = CasterEntity();
    if (swap != nullptr && swap->IsSwapped()) swap->SwapToOriginal();
    if (entity != nullptr) TrackCasterWithCamera(*entity);
    if (battle::ArcaneFormNotices* notices = Notices(); notices != nullptr && entityId) {
        notices->BackToNormalForm(entity);
    }
    if (passiveSkill != nullptr) {
        // Interrupted through its fighter it also leaves the fighter's
        // ongoing skills; an interrupted skill left there would never end.
        skills::Character* hero = entityId ? Environment().FindCharacter(*entityId) : nullptr;
        std::string passiveId;
        if (hero != nullptr && hero->SkillId(*passiveSkill, passiveId)) {
            hero->InterruptSkill(passiveId);
        } else {
            passiveSkill->Interrupt();
        }
        passiveSkill.reset();
    }
    // The saved actions are written back just when OnCast replaced them; otherwise the members
    // still hold defaults that would overwrite the player's own bindings.
    if (inputsRemapped && imdm != nullptr && entity != nullptr) {
        imdm->SetInputAttack(*entity, inputAttack);
        imdm->SetInputSkill(*entity, 0, inputSkill);
        imdm->SetInputDash(*entity, inputDash);
    }
    inputsRemapped = false;
    if (showAtOnce && hidden && entityId) {
        hidden = false;
        if (skills::Character* hero = Environment().FindCharacter(*entityId)) hero->TurnVisibility(true);
    }
}

// Static, and given an id instead of a pointer, because both the skill and the fighter may be gone
// when the wait is over.
core::Routine Character3Skill8::WaitThenShowDorav(float delay, skills::Environment& environment,
                                                                      int32_t casterId) {
    co_await core::WaitSeconds{delay};
    if (skills::Character* hero = environment.FindCharacter(casterId)) hero->TurnVisibility(true);
}

}  // namespace skills::Character3
