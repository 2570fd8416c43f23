/*
 * Handlers that turn presentation frames into visible or audible results. Some wrap the frame in a
 * runner and hand its ownership to the skill, which keeps it under a runner kind; others act at
 * once through the caster or the environment. The handlers have no fields, so the one instance
 * registered for an event type can serve any number of skills.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "helpers/KrelRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/Colliders.h"
#include "skills/engine/frames/FrameHandlers.h"
#include "skills/engine/frames/Materials.h"
#include "skills/engine/frames/VfxFollowBones.h"

namespace skills {

namespace {

class DisableColliderHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        // The caster is dereferenced unchecked, as in the other handlers that use it, so the skill
        // needs its caster before such a frame fires.
        skill.AddRunner(RunnerKind::DisableCollider, std::make_unique<Colliders::DisableCollider>(frame, *skill.Caster()));
    }
};

class MaterialHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        skill.AddRunner(RunnerKind::Material, std::make_unique<Materials::Material>(frame, *skill.Caster()));
    }
};

class VfxFollowBoneHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        auto runner = std::make_unique<VfxFollowBones::VfxFollowBone>(frame, skill.GetEnvironment(), *skill.Caster());
        // Taken before the move below, which leaves the local pointer null. The skill's hook then
        // runs with the runner already added.
        const std::vector<platform::engine::SceneObject*> vfxs = runner->Vfxs();
        skill.AddRunner(RunnerKind::VfxFollowBone, std::move(runner));
        skill.OnVfxFollowBonePlayed(frame, vfxs);
    }
};

class CameraFxHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        Character& caster = *skill.Caster();
        // The skill gets its say on the parameters first; the environment plays what it returns.
        skill.GetEnvironment().PlayCameraFx(caster, skill.AdjustCameraFxParams(caster, frame));
    }
};

class PlayAnimationHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        const std::string& name = frame.PlayAnimation()->AnimationName();
        // An empty name means the frame asks for no animation, and the current one goes on.
        if (!name.empty()) skill.Caster()->PlayAnimation(name);
    }
};

// One of the sounds, picked by a generator of its own: a sound changes no
// outcome, so it stays outside the battle's draws. It is not remembered for
// fading out.
class SfxRandomlyHandler : public EventFrameHandler {
public:
    void Handle(Skill& skill, EventFrame& frame) override {
        const skills::SfxRandomly& payload = *frame.SfxRandomly();
        const auto count = static_cast<int>(payload.Paths().size());
        // Without this return an empty list would give index min(0, -1) = -1 below.
        if (count == 0) return;
        helpers::KrelRandom random;
        // With three paths a draw of 2.4 gives index 2. The min keeps a draw that lands exactly on
        // 3.0 inside the list, at 2.
        const int index = std::min(static_cast<int>(std::floor(random.RangeFloat(0.0f, static_cast<float>(count)))),
                                   count - 1);
        // The pick is wrapped as a plain sound frame with this frame's time and speed, because
        // PlaySfx takes a frame rather than a path.
        const auto sound = EventFrame::OfSfx(frame.Frame(), payload.Paths()[static_cast<std::size_t>(index)],
                                             payload.Speed());
        skill.GetEnvironment().PlaySfx(*sound);
    }
};

}  // namespace

void RegisterPresentationFrameHandlers(EventFrameHandlers& handlers) {
    handlers.Register(EventType::DisableCollider, std::make_unique<DisableColliderHandler>());
    handlers.Register(EventType::Material, std::make_unique<MaterialHandler>());
    handlers.Register(EventType::VfxFollowBone, std::make_unique<VfxFollowBoneHandler>());
    handlers.Register(EventType::CameraFx, std::make_unique<CameraFxHandler>());
    handlers.Register(EventType::PlayAnimation, std::make_unique<PlayAnimationHandler>());
    handlers.Register(EventType::SfxRandomly, std::make_unique<SfxRandomlyHandler>());
}

}  // namespace skills
