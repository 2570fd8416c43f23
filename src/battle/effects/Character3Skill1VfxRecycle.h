#pragma once

#include <string>
#include <vector>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace battle {

// An effect of hero 3's first skill: it lives by the inherited rules and
// restarts the animators of its controllers each time it appears.
class Character3Skill1VfxRecycle : public av::ParticleAutoReturnToPool {
public:
    struct Controller {
        // The object holding the animator.
        platform::engine::ObjectHandle animator;
        std::string animationName;
        // The object watched for activity.
        platform::engine::ObjectHandle object002;
    };
    // A controller as a template names it: its two objects by name, found
    // below the effect when it is made.
    struct ControllerNames {
        std::string animator;
        std::string animationName;
        std::string object002;
    };

    std::vector<Controller> controllers;

    explicit Character3Skill1VfxRecycle(std::vector<ControllerNames> names = {}) : names_(std::move(names)) {}

protected:
    // Finds the named controllers' objects (a name not found leaves that
    // object empty).
    void Awake() override;
    // The inherited life; then, when the object has children, each
    // controller in order whose animator object exists has its animator
    // restarted in its animation, stopping at the first such object without
    // an animator.
    void OnEnable() override;

private:
    std::vector<ControllerNames> names_;
};

}  // namespace battle
