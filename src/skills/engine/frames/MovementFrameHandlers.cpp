/*
 * Turns dash, jump, corner jump and stop events into runners on the skill's caster. The handlers
 * are stateless: they pick the constructor arguments from the frame and the skill, and the skill
 * takes ownership of the result. From then on the behaviour lies in the runner.
 */
#include <memory>

#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/Dashes.h"
#include "skills/engine/frames/FighterEntities.h"
#include "skills/engine/frames/ForceStopMoves.h"
#include "skills/engine/frames/FrameHandlers.h"
#include "skills/engine/frames/Jumps.h"

namespace skills {

namespace {

class MoveHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        skill.AddRunner(RunnerKind::Dash,
                        std::make_unique<Dashes::Dash>(frame, *skill.Caster(), skill.IgnoreMinSpeedOnAirForDashes()));
    }
};

class JumpHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        // The runner keeps references to the frame and the caster and reads the jump payload again
        // on its updates, so both must outlive it.
        skill.AddRunner(RunnerKind::Jump, std::make_unique<Jumps::Jump>(frame, *skill.Caster()));
    }
};

class CornerJumpHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        skill.AddRunner(RunnerKind::CornerJump,
                        std::make_unique<Jumps::CornerJump>(frame, *skill.Caster(), skill.GetEnvironment()));
    }
};

class ForceStopMoveHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        // The duration is copied into the runner, which does not refer back to the frame
        // afterwards.
        skill.AddRunner(RunnerKind::ForceStopMove,
                        std::make_unique<ForceStopMoves::ForceStopMove>(frame.ForceStopMove()->DurationInSeconds(),
                                                                        EntityWorldOf(frame), *skill.Caster()));
    }
};

}  // namespace

void RegisterMovementFrameHandlers(EventFrameHandlers& handlers) {
    handlers.Register(EventType::Move, std::make_unique<MoveHandler>());
    handlers.Register(EventType::Jump, std::make_unique<JumpHandler>());
    handlers.Register(EventType::CornerJump, std::make_unique<CornerJumpHandler>());
    handlers.Register(EventType::ForceStopMove, std::make_unique<ForceStopMoveHandler>());
}

}  // namespace skills
