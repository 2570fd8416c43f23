/*
 * Turns four displacement events into runners that the skill then drives. A handler reads its
 * frame's payload, builds the runner around the skill's caster and hands ownership over through
 * AddRunner. The move toward a target and the fly upward also report the added runner back to the
 * skill, which needs a reference taken before the ownership moves. The handlers hold no state of
 * their own, so one instance can serve any number of skills.
 */
#include <memory>

#include "skills/engine/Character.h"
#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/Drags.h"
#include "skills/engine/frames/FighterEntities.h"
#include "skills/engine/frames/FrameHandlers.h"
#include "skills/engine/frames/Moves.h"

namespace skills {

namespace {

class MoveTowardTargetHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        const skills::MoveTowardDirection& payload = *frame.MoveTowardDirection();
        // Direction and target position are taken once, as the frame fires, and both with the same
        // IgnoreTargetY choice, so that the heading and the end point agree on whether height
        // counts.
        const Vector3 direction = skill.DirectionTowardTarget(payload.IgnoreTargetY());
        const Vector3 target = skill.TargetPosition(payload.IgnoreTargetY());
        auto runner = std::make_unique<Moves::MoveTowardDirection>(
            *skill.Caster(), payload.Speed(), payload.Duration(), payload.Distance(), payload.MoveUntilReachTarget(),
            payload.MoveUntilReachBySpeed(), payload.AnimationName(), direction, target, payload.SkipAnimationName());
        // Taken before the std::move below, which leaves the local pointer null; the runner itself
        // stays at the same address.
        Moves::MoveTowardDirection& added = *runner;
        skill.AddRunner(RunnerKind::MoveTowardDirection, std::move(runner));
        skill.OnMoveTowardDirection(frame, added);
    }
};

class MoveUsingSpeedHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        const skills::MoveUsingSpeed& payload = *frame.MoveUsingSpeed();
        skill.AddRunner(RunnerKind::MoveUsingSpeed,
                        std::make_unique<Moves::MoveUsingSpeed>(
                            *skill.Caster(), payload.Acceleration(), payload.StartSpeed(), payload.MaxSpeed(),
                            payload.Distance(), payload.DelayMove(), payload.ChangeFacingDirection(),
                            payload.AnimationName()));
    }
};

class FlyUpwardHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        Character& caster = *skill.Caster();
        auto runner =
            std::make_unique<Moves::FlyUpward>(caster, frame.FlyUpward()->Duration(), caster.SpawnPosition().y);
        // As above, the reference must be bound while the local pointer still owns the runner.
        Moves::FlyUpward& added = *runner;
        skill.AddRunner(RunnerKind::FlyUpward, std::move(runner));
        skill.OnFlyUpward(frame, added);
    }
};

class DragHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        const skills::Drag& payload = *frame.Drag();
        // The runner is built before AddRunner is entered, and its constructor already looks for
        // an enemy and stops it. EntityWorldOf throws when the frame has no entity world, in which
        // case no runner is added.
        skill.AddRunner(RunnerKind::Drag,
                        std::make_unique<Drags::Drag>(*skill.Caster(), skill.GetEnvironment(), payload.Duration(),
                                                      payload.Radius(), payload.DragPositionOffset(),
                                                      EntityWorldOf(frame)));
    }
};

}  // namespace

// A handler must stand under the event type whose payload it dereferences, because Handle reads
// that payload without a null test.
void RegisterDisplacementFrameHandlers(EventFrameHandlers& handlers) {
    handlers.Register(EventType::MoveTowardTarget, std::make_unique<MoveTowardTargetHandler>());
    handlers.Register(EventType::MoveUsingSpeed, std::make_unique<MoveUsingSpeedHandler>());
    handlers.Register(EventType::FlyUpward, std::make_unique<FlyUpwardHandler>());
    handlers.Register(EventType::Drag, std::make_unique<DragHandler>());
}

}  // namespace skills
