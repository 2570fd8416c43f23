/*
 * Drives a cast that dashes, uppercuts and then sends out shadow slashes. As configured frames
 * arrive, AddEventFrame sorts them by kind, order and marker and holds some off the timeline;
 * OnCast draws the slashes and OnUpdate advances them. A dash hit moves the skill's clock, stops
 * the caster's movement and releases held frames, and Jump lets the movement go again. Flags
 * record what is stopped, so finish, interrupt, death and destruction can share one restore step.
 * Frames are recognised by address, so they must stay the same objects from sorting to launch.
 */
#include "skills/heroes/Character1Skill8.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

#include "av/effects/EffectMarkers.h"
#include "battle/BattleUtils.h"
#include "battle/camera/CameraComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "helpers/ValueBasedRandom.h"
#include "platform/camera/Camera2D.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/status/ModifierType.h"
#include "skills/heroes/EffectTemplateMarkers.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills {

namespace {

// The camera access level of the skill's first shake: the highest.
constexpr int32_t kGodCameraAccess = 3;

// Runs in the constructor's initialiser list, so refused extras stop the construction before a
// frame is sorted.
Character1Skill8::Info DecodeSkill8Info(const Dependencies& dependencies) {
    auto info = DecodeSkillExtras<Character1Skill8::Info>(
        Required(Required(dependencies.SkillData(), "skillData").SkillConfig().get(), "skillConfig").extras);
    // An unknown direction name is refused here, not at the slash.
    for (const Character1Skill8::Slash& slash : info.slashes) slash.SlashDirectionEnum();
    return info;
}

}  // namespace

Character1Skill8::Character1Skill8(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkill8Info(dependencies)),
      selection("Character1Skill8", {{ModifierType::Def, true}}) {}

// Damage frames are told apart by arrival order, so they must be added in their configured order.
// With the extra dash hit at 2 and the slash hit at 4, frame 1 becomes the dash hit, 2 is held, 3
// becomes the uppercut and 4 is held.
void Character1Skill8::AddEventFrame(std::unique_ptr<EventFrame> ef) {
    const EventFrame* frame = ef.get();
    if (frame == nullptr) {
        DefaultMeleeSkill::AddEventFrame(std::move(ef));
        return;
    }
    bool held = false;
    switch (frame->Type()) {
        case EventType::Damage: {
            damageFrames.push_back(frame);
            // Held frames count too, which makes n the 1-based position among all damage frames.
            // An order of 0 matches none.
            const auto n = static_cast<int32_t>(damageFrames.size());
            if (n == info.orderOfDashExtraDamageFrame) {
                dashExtraDamageFrame = frame;
                held = true;
            } else if (n == info.orderOfSlashDamageFrame) {
                slashDamageFrame = frame;
                held = true;
            } else if (dashDamageFrame == nullptr) {
                dashDamageFrame = frame;
            } else if (uppercutDamageFrame == nullptr) {
                uppercutDamageFrame = frame;
            }
            break;
        }
        case EventType::Vfx:
            // The hero-shadow effect and the slash damage frame are never released: they serve as
            // patterns for the slashes. The dash impact and the extra dash hit wait for a dash
            // that connects.
            if (EffectTemplateCarries(*frame, "Character1Skill8HeroShadowVfxTag")) {
                slashVfxFrame = frame;
                held = true;
            } else if (EffectTemplateCarries(*frame, "Character1Skill8DashImpactVfxTag")) {
                dashImpactVfxFrame = frame;
                held = true;
            }
            break;
        case EventType::Move: dashEventFrame = frame; break;
        case EventType::Jump: jumpEventFrame = frame; break;
        case EventType::CameraFx:
            // Only the first shake is raised. Other camera effects fail the cast and leave the
            // flag unset, so a shake after them still qualifies.
            if (auto* shake = dynamic_cast<CameraShake*>(frame->CameraFx()); shake != nullptr && !camShakeAdjusted) {
                shake->SetCameraAccessLevel(kGodCameraAccess);
                camShakeAdjusted = true;
            }
            break;
        default: break;
    }
    if (held) {
        // Moving the pointer into heldFrames keeps the frame's address, so the raw pointers stored
        // above stay valid.
        heldFrames.push_back(std::move(ef));
        return;
    }
    BaseAddEventFrame(std::move(ef));
}

// Goes straight to DefaultSkill and past the sorting above, so a released frame or a slash's hit
// is not counted as another configured damage frame.
void Character1Skill8::BaseAddEventFrame(std::unique_ptr<EventFrame> ef) { DefaultSkill::AddEventFrame(std::move(ef)); }

void Character1Skill8::AddExtraSlashFrame(std::unique_ptr<EventFrame> ef) {
    // The address is noted before the move empties ef, and before the frame can launch, since the
    // launch code asks IsExtraSlashFrame about it.
    extraSlashFrames.push_back(ef.get());
    BaseAddEventFrame(std::move(ef));
}

void Character1Skill8::ReleaseHeldFrame(const EventFrame* frame) {
    const auto found = std::find_if(heldFrames.begin(), heldFrames.end(),
                                    [frame](const std::unique_ptr<EventFrame>& held) { return held.get() == frame; });
    if (frame == nullptr || found == heldFrames.end()) return;
    // Taken out before the erase, which would otherwise destroy the frame along with its slot. A
    // second release finds nothing and returns.
    std::unique_ptr<EventFrame> released = std::move(*found);
    heldFrames.erase(found);
    // Time 0 replaces the configured time, so the frame does not wait for a moment the dash hit
    // may have skipped or not reached.
    released->SetFrame(0.0f);
    BaseAddEventFrame(std::move(released));
}

Character1Skill8::~Character1Skill8() {
    // An exception leaving a destructor ends the program, so failures are logged here instead.
    try {
        // The camera may already have gone with the battle.
        if (isCameraStopped && !isCameraResume && !IsCameraTracking()) isCameraResume = true;
        RestoreCasterAndCamera();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

// The base cast and the caster's id come first, so a cast without usable slashes still dashes and
// can still be restored. The slashes are drawn here once; OnUpdate only plays them out.
void Character1Skill8::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    casterId = caster.Id();
    if (info.numberOfSlash <= 0) return;
    if (slashVfxFrame == nullptr || slashDamageFrame == nullptr) {
        core::DLog::LogError("Character1Skill8: slashes need a hero-shadow effect frame and the slash damage frame");
        return;
    }
    std::vector<int32_t> weights;
    // A disabled slash keeps its place with weight 0 rather than being left out, so a drawn index
    // fits info.slashes directly. Weights 5, 0, 3 still stand for slashes 0, 1 and 2.
    for (const Slash& slash : info.slashes) weights.push_back(slash.disable ? 0 : slash.valueForRandom);
    if (helpers::ValueBasedRandom::TotalWeight(weights) <= 0) {
        core::DLog::LogError("Character1Skill8: no slash can be drawn");
        return;
    }
    BattleRandom& draws = Environment().BattleRandom();
    const helpers::ValueBasedRandom candidates(
        weights, [&draws](int32_t min, int32_t max) { return draws.RandomRangeInteger(min, max); });
    // The pivot is written for a caster facing right.
    const Vector2 centerOffset{caster.FacingDirection() < 0.0f ? -info.slashPivotOffset.x : info.slashPivotOffset.x,
                               info.slashPivotOffset.y};
    for (int32_t i = 0; i < info.numberOfSlash; ++i) {
        // A copy, because the shared duration is written into it and the same configured slash may
        // serve several draws.
        Slash drawn = info.slashes[static_cast<std::size_t>(candidates.ObtainIndexValue())];
        drawn.duration = info.slashDuration;
        // Starts are evenly spaced: with slashStartAt 1.0 and an interval of 0.25, three slashes
        // start at 1.0, 1.25 and 1.5. Each gets its own clone of the effect frame, by which it
        // recognises its effect, but all refer to the one held damage frame, which must therefore
        // stay in heldFrames.
        slashLogics.push_back(std::make_unique<SlashLogic>(
            info.slashStartAt + static_cast<float>(i) * info.intervalBetweenSlash, std::move(drawn),
            EventFrame::CloneFromOtherVfxEventFrame(slashVfxFrame), *this, centerOffset, info.viewPortResize,
            info.delayOfSlashDamageFrame, *slashDamageFrame));
    }
}

void Character1Skill8::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    for (const auto& slash : slashLogics) slash->Update(dt);
    skills::Character& caster = Required(Character(), "character");
    if (!isRecoveryAnimationPlayed && Elapsed() >= info.playRecoveryAnimationAtFrame) {
        isRecoveryAnimationPlayed = true;
        caster.PlayAnimation("Skill8_recovery");
        caster.QueueAnimation("Idle");
    }
    // Stop is tested before resume, so a long step that passes both times still sends them in that
    // order. Each flag lets its request go out once.
    if (!isCameraStopped && Elapsed() >= info.stopCameraFromTrackingAt) {
        isCameraStopped = true;
        Environment().StopCameraFromTrackingOnYAxis();
    }
    if (!isCameraResume && Elapsed() >= info.resumeCameraToTrackingAt) {
        isCameraResume = true;
        Environment().StartCameraToTrackingOnYAxis();
    }
}

bool Character1Skill8::IsExtraSlashFrame(const EventFrame& ef) const {
    return std::find(extraSlashFrames.begin(), extraSlashFrames.end(), &ef) != extraSlashFrames.end();
}

std::vector<std::shared_ptr<Projectile>> Character1Skill8::OnLaunchProjectiles(EventFrame& ef) {
    const Damage* damage = ef.Damage();
    const bool known = selection.PositionOf(ef).has_value();
    // Positions in the selection follow launch order. The extra dash hit is left out because it
    // borrows the dash's position, and of all slash hits only the first is remembered, so together
    // they take up one position. Remembering precedes the base launch, so a damage info built
    // during it can already find the position.
    if (damage != nullptr && damage->ShouldTriggerOnHitTarget() && !known && &ef != dashExtraDamageFrame &&
        !IsExtraSlashFrame(ef)) {
        selection.Remember(ef);
    } else if (IsExtraSlashFrame(ef) && !isSlashFrameAdded) {
        isSlashFrameAdded = true;
        selection.Remember(ef);
    }
    return DefaultMeleeSkill::OnLaunchProjectiles(ef);
}

void Character1Skill8::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    if (!info.behitVfxPath.empty()) {
        damageInfo.AddPreferredVfxInfo(std::make_shared<const battle::DamageInfo::VfxInfo>(
            std::string(battle::BattleUtils::ENEMY_GROUP), info.behitVfxPath));
    }
    std::optional<std::size_t> index;
    if (&ef == dashExtraDamageFrame) {
        // The extra dash hit keeps the same modifier as the dash hit. If the dash was never
        // remembered there is no index, and the frame itself decides below.
        index = dashDamageFrame != nullptr ? selection.PositionOf(*dashDamageFrame) : std::nullopt;
    } else if (IsExtraSlashFrame(ef)) {
        // The slash frame's position among the damage frames, the extra
        // dash hit (when there is one before it) not counted.
        int32_t position = info.orderOfSlashDamageFrame - 1;
        // With the slash hit at 4 and the extra dash hit at 2, the position goes from 3 to 2: dash
        // 0, uppercut 1, slash 2.
        if (info.orderOfDashExtraDamageFrame >= 1 && info.orderOfDashExtraDamageFrame < info.orderOfSlashDamageFrame) {
            --position;
        }
        if (position >= 0) index = static_cast<std::size_t>(position);
    } else {
        index = selection.PositionOf(ef);
    }
    if (index) {
        selection.KeepModifierAt(*index, damageInfo);
    } else {
        selection.KeepModifierOfFrame(ef, damageInfo);
    }
}

void Character1Skill8::OnProjectileHitTargets(Projectile& projectile,
                                              std::span<skills::Character* const> hitTargets) {
    DefaultMeleeSkill::OnProjectileHitTargets(projectile, hitTargets);
    // The cut to the uppercut happens once per cast, and only for the dash's own projectile while
    // the dash move is running. A later hit changes nothing, and the held frames stay held.
    if (adjustUppercutDamageFrame || dashDamageFrame == nullptr || dashEventFrame == nullptr) return;
    if (&SkillUtils::GetEventFrameOfProjectile(projectile) != dashDamageFrame) return;
    const skills::Move* dash = dashEventFrame->Move();
    if (dash == nullptr || Elapsed() >= dash->EndFrame()) return;
    adjustUppercutDamageFrame = true;
    // The clock moves before the held frames go back, so they join the timeline at its new time.
    AdjustElapsedTo(info.whenDashHitFastForwardToFrame);
    skills::Character& caster = Required(Character(), "character");
    caster.JumpToFrame(info.startupFrameOfUppercutAnimation);
    caster.StopDash();
    if (battle::MovementComponent* movement = CasterMovement()) {
        movement->DeleteMovingRequest();
        movement->ForceStopMove();
        // Set only when a movement component was really stopped; Jump or the restore step then
        // resumes it.
        isMovementStopped = true;
    }
    ReleaseHeldFrame(dashExtraDamageFrame);
    ReleaseHeldFrame(dashImpactVfxFrame);
}

// Ends the hold from the dash hit before the base starts the jump. Without a hold this is the
// plain jump.
void Character1Skill8::Jump(EventFrame& ef) {
    if (isMovementStopped) {
        if (battle::MovementComponent* movement = CasterMovement()) movement->ResumeLastMove();
        isMovementStopped = false;
    }
    DefaultMeleeSkill::Jump(ef);
}

void Character1Skill8::OnVfxPlayed(EventFrame& ef, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(ef, vfxId, vfx);
    // Every slash is offered the effect, and the one whose frame it came from takes it.
    for (const auto& slash : slashLogics) slash->OnVfxPlayed(ef, vfxId, vfx);
}

void Character1Skill8::OnFinish(skills::Character& caster) {
    RestoreCasterAndCamera();
    DefaultMeleeSkill::OnFinish(caster);
}

void Character1Skill8::Interrupt() {
    RestoreCasterAndCamera();
    DefaultMeleeSkill::Interrupt();
}

void Character1Skill8::OnDeath(skills::Character* attacker) {
    RestoreCasterAndCamera();
    DefaultMeleeSkill::OnDeath(attacker);
}

// Safe to repeat, as an ended cast is also destroyed later: each part acts only while its flag
// says something is still stopped. A camera that was never stopped gets no resume request.
void Character1Skill8::RestoreCasterAndCamera() {
    if (isCameraStopped && !isCameraResume) {
        isCameraResume = true;
        Environment().StartCameraToTrackingOnYAxis();
    }
    if (isMovementStopped) {
        if (battle::MovementComponent* movement = CasterMovement()) movement->ResumeLastMove();
        isMovementStopped = false;
    }
}

// Looked up afresh by id on each call instead of keeping a pointer to the caster. Null before the
// cast, or when the world or the entity is gone, so callers must test it.
battle::MovementComponent* Character1Skill8::CasterMovement() const {
    core::Entity* entity = casterId && EntityWorld() != nullptr ? EntityWorld()->GetEntity(*casterId) : nullptr;
    return entity != nullptr ? entity->GetComponent<battle::MovementComponent>() : nullptr;
}

bool Character1Skill8::IsCameraTracking() const {
    battle::CameraComponent* camera = Environment().BattleCamera();
    const platform::camera::Camera2D* follow = camera != nullptr ? camera->Camera2D() : nullptr;
    return follow != nullptr && !follow->CameraTargets().empty();
}

}  // namespace skills
