#pragma once

#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/SkillRunner.h"

namespace skills {

class Character;
class Environment;
class EventFrame;

struct VfxFollowBones {
    // One effect per named bone of the caster, each following its bone for
    // the frame's time to live and then returned to its pool. A bone the
    // caster does not have gets no effect. The effects also leave when the
    // skill is interrupted or ends first.
    class VfxFollowBone : public SkillRunner {
    public:
        VfxFollowBone(EventFrame& eventFrame, Environment& environment, Character& caster);

        void Update(float dt) override;
        void Interrupt() override { Release(); }
        void OnSkillEnd() override { Release(); }
        bool IsFinish() const;
        // The live effects, in bone order.
        std::vector<platform::engine::SceneObject*> Vfxs() const;

    private:
        void Release();

        EventFrame& eventFrame;
        Environment& environment;
        Character& caster;
        float elapsed = 0.0f;
        bool released = false;
        std::vector<platform::engine::ObjectHandle> vfxs;
    };
};

}  // namespace skills
