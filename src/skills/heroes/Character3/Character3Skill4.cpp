/*
 * Works out where a cast will take the hero, opens a gate at each end and pins a hitbox to each
 * gate. OnCast fixes the far point from the pending moves and jump; when the gate effect plays,
 * OnVfxPlayed derives both gate positions, which the explosions and OnProjectileCreated then read,
 * so the gate effect has to come before them. Delayed steps run as routines whose handles are
 * kept. Finish, interruption, death and destruction all lead to Restore, which acts once and
 * clears up what is still pending.
 */
#include "skills/heroes/Character3/Character3Skill4.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "av/effects/EffectMarkers.h"
#include "core/DLog.h"
#include "core/routines/RoutineRunner.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character3 {

namespace {

int32_t FacingSign(const skills::Character& caster) { return caster.FacingDirection() < 0.0f ? -1 : 1; }

// Moves the child in world space and leaves the root where it is; an effect without children stays
// unchanged.
void MoveFirstChildTo(platform::engine::SceneObject& effect, Vector3 position) {
    if (effect.ChildCount() > 0) effect.GetChild(0)->GetTransform().SetPosition(position);
}

}  // namespace

const platform::json::FieldTable<Character3Skill4::Character3Skill4Info>&
Character3Skill4::Character3Skill4Info::JsonFields() {
    static const auto table =
        platform::json::FieldTable<Character3Skill4Info>("Character3Skill4Info")
            .Field("offsetXAxisFallingFromGate", &Character3Skill4Info::offsetXAxisFallingFromGate)
            .Field("timeInSecondsUntilReachBiggestShape", &Character3Skill4Info::timeInSecondsUntilReachBiggestShape)
            .Field("delayGate2InSeconds", &Character3Skill4Info::delayGate2InSeconds)
            .Field("mapLeftPadding", &Character3Skill4Info::mapLeftPadding)
            .Field("mapRightPadding", &Character3Skill4Info::mapRightPadding)
            .Field("invisibleStartTime", &Character3Skill4Info::invisibleStartTime)
            .Field("invisibleDuration", &Character3Skill4Info::invisibleDuration);
    return table;
}

// Members initialise in the order the class declares them, so info must stay declared before
// window, which reads its times from it.
Character3Skill4::Character3Skill4(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Character3Skill4Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      window(info.invisibleStartTime, info.invisibleDuration) {}

// A destructor is noexcept by default, so an exception escaping Restore would end the program; it
// is logged instead.
Character3Skill4::~Character3Skill4() {
    try {
        Restore();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void Character3Skill4::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    float moveDistanceOnX = 0.0f;
    bool jumpSeen = false;
    for (const auto& ef : PendingEventFrames()) {
        if (const skills::Move* move = ef->Type() == EventType::Move ? ef->Move() : nullptr) {
            moveDistanceOnX += move->Distance();
        } else if (const skills::Jump* jump = ef->Type() == EventType::Jump ? ef->Jump() : nullptr; jump && !jumpSeen) {
            jumpSeen = true;
            // Takes the part of the jump covered by its highest point: a distance of 6 with 0.4 s
            // up and 0.2 s down gives 6 * 0.4 / 0.6 = 4. Later jumps are ignored.
            const float flight = jump->DurationReachMaxHeight() + jump->DurationLandGround();
            // A jump without flight time reaches its whole distance at once.
            moveDistanceOnX = flight > 0.0f ? jump->Distance() * jump->DurationReachMaxHeight() / flight : jump->Distance();
        }
    }
    teleportRelativePos = AdjustTeleportPositionAccordingToMap(caster, moveDistanceOnX);
    const auto f = static_cast<float>(FacingSign(caster));
    casterPosBeforeTeleport = caster.Position();
    // teleportRelativePos counts x toward the facing, so the sign turns it back into a world
    // offset.
    casterPosAfterTeleport = casterPosBeforeTeleport +
                             Vector3{teleportRelativePos.x * f, teleportRelativePos.y, teleportRelativePos.z};
    teleportAndLandOnGroundRelativePos = teleportRelativePos + Vector3{info.offsetXAxisFallingFromGate, 0.0f, 0.0f};
}

Vector3 Character3Skill4::ClampToMap(Vector3 pos) const {
    const float left = Environment().MostLeftOfMap() + info.mapLeftPadding;
    const float right = Environment().MostRightOfMap() - info.mapRightPadding;
    // A padding wider than the map leaves only its left limit.
    return {std::max(left, std::min(pos.x, right)), pos.y, pos.z};
}

// Clamps in world space, then turns the offset back toward the facing. At x = 10 facing left, with
// a distance of 4 and a left limit of 8, the target 6 is cut to 8, the offset is -2 and the result
// is 2.
Vector3 Character3Skill4::AdjustTeleportPositionAccordingToMap(const skills::Character& caster,
                                                                float moveDistanceOnX) const {
    const auto f = static_cast<float>(FacingSign(caster));
    const Vector3 p = caster.Position();
    const Vector3 target = ClampToMap(p + Vector3{moveDistanceOnX * f, 0.0f, 0.0f});
    const Vector3 offset = target - p;
    return {offset.x * f, offset.y, offset.z};
}

void Character3Skill4::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    window.Update(Elapsed(), Required(Character(), "character"));
}

// Until OnVfxPlayed has seen the gate effect, both gate positions are the zero vector, so a hitbox
// made earlier would be pinned there. The third and later hitboxes keep the base class's
// trajectory.
void Character3Skill4::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    ++projectilesCount;
    if (projectilesCount == 1) {
        projectile.SetTrajectory(std::make_unique<StandStillTrajectory>(gate1Pos));
    } else if (projectilesCount == 2) {
        projectile.SetTrajectory(std::make_unique<StandStillTrajectory>(gate2Pos));
        projectile.SetPosition(gate2Pos);
    }
}

// The list is kept so that OnVfxPlayed can find the template behind an id; each call replaces the
// previous list.
std::vector<DefaultMeleeSkill::VfxToPlay> Character3Skill4::ListAllVfxToPlay(EventFrame& ef) {
    vfxToPlays = DefaultMeleeSkill::ListAllVfxToPlay(ef);
    return vfxToPlays;
}

void Character3Skill4::OnVfxPlayed(EventFrame& ef, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(ef, vfxId, vfx);
    if (vfx.HasComponent<av::Character3Skill4Gate>()) {
        gate1Vfx = Ancient::HeldEffect(vfx);
        const Vector3 childAt = vfx.ChildCount() > 0 ? vfx.GetChild(0)->GetTransform().Position() : Vector3{};
        gate1Pos = ClampToMap(childAt);
        MoveFirstChildTo(vfx, gate1Pos);
        // x comes from OnCast's result, height and depth from the first gate, so both gates stand
        // level.
        gate2Pos = {casterPosAfterTeleport.x, gate1Pos.y, gate1Pos.z};
        const auto entry = std::find_if(vfxToPlays.begin(), vfxToPlays.end(),
                                        [vfxId](const VfxToPlay& v) { return v.Id() == vfxId; });
        if (entry != vfxToPlays.end() && entry->Go() != nullptr) {
            // The second gate is made from the same template right away and hidden, so only its
            // showing waits for the delay.
            if (platform::engine::SceneObject* second = Environment().InstantiateSceneObject(*entry->Go())) {
                gate2Object = second->Handle();
                MoveFirstChildTo(*second, gate2Pos);
                second->SetActive(false);
                // Captures the handle and the shared gate2Vfx, not the skill itself. The handle is
                // looked up again after the wait because the object may be gone by then.
                StartWaitThenInvoke(info.delayGate2InSeconds, [gate = second->Handle(), held = gate2Vfx] {
                    if (platform::engine::SceneObject* shown = gate.Get()) {
                        shown->SetActive(true);
                        *held = Ancient::HeldEffect(*shown);
                    }
                });
            }
        }
    }
    if (vfx.HasComponent<av::Character3Skill4GateExplosion1>()) {
        MoveFirstChildTo(vfx, gate1Pos);
        // Captures a copy of gate1Vfx as it is now, which is why the first gate must already have
        // played.
        StartWaitThenInvoke(info.timeInSecondsUntilReachBiggestShape, [gate = gate1Vfx]() mutable { gate.End(); });
    }
    if (vfx.HasComponent<av::Character3Skill4GateExplosion2>()) {
        MoveFirstChildTo(vfx, gate2Pos);
        // Captures the shared pointer rather than a copy of the effect: the second gate may be
        // shown after this point, and the action must end what was stored then.
        StartWaitThenInvoke(info.timeInSecondsUntilReachBiggestShape, [gate = gate2Vfx] { gate->End(); });
    }
}

// Both parameters are taken by value so that they live in the coroutine's own frame across the
// wait; references could dangle by the time it resumes.
core::Routine Character3Skill4::WaitThenInvoke(float waitTime, std::function<void()> action) {
    co_await core::WaitSeconds{waitTime};
    action();
}

// Without a runner the delay is dropped, so the second gate, for example, shows as soon as it is
// made. The handles collected here are the ones Restore stops.
void Character3Skill4::StartWaitThenInvoke(float waitTime, std::function<void()> action) {
    core::RoutineRunner* runner = RoutineRunner();
    if (runner == nullptr) {
        core::DLog::LogError("Char3Skill4: no routine runner; the action runs at once");
        action();
        return;
    }
    routines.push_back(runner->StartRoutine(WaitThenInvoke(waitTime, std::move(action)), true));
}

void Character3Skill4::Restore() {
    if (restored) return;
    // Set before the work, so a later call returns at once even if a step below throws.
    restored = true;
    window.Restore(Environment());
    // Waiting routines are stopped before the gates are put away; one left running could still
    // show the second gate afterwards.
    if (core::RoutineRunner* runner = RoutineRunner()) {
        for (const core::RoutineHandle& handle : routines) runner->StopRoutine(handle);
    }
    routines.clear();
    gate1Vfx.End();
    // A gate still hidden was never shown: it goes straight back.
    if (platform::engine::SceneObject* hidden = gate2Object.Get(); hidden != nullptr && !hidden->ActiveSelf()) {
        Environment().RecycleVfx(*hidden);
    } else {
        gate2Vfx->End();
    }
}

// The base class handles the end first, then Restore runs; Interrupt and OnDeath keep the same
// order. If several of them run for one cast, only the first Restore has an effect.
void Character3Skill4::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    Restore();
}

void Character3Skill4::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    Restore();
}

void Character3Skill4::OnDeath(skills::Character* attacker) {
    DefaultMeleeSkill::OnDeath(attacker);
    Restore();
}

}  // namespace skills::Character3
