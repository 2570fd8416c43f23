/*
 * Turns the controllers' object names into handles once, when the effect is made, and uses those
 * handles to restart the animators at each appearance. Awake has to run before OnEnable, which
 * reads only the handles.
 */
#include "battle/effects/Character3Skill1VfxRecycle.h"

#include "platform/anim/StateAnimator.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace {

platform::engine::ObjectHandle DeepChildHandle(const platform::engine::SceneObject& effect, const std::string& name) {
    platform::engine::SceneObject* found = name.empty() ? nullptr : effect.FindDeepChild(name);
    return found ? found->Handle() : platform::engine::ObjectHandle();
}

}  // namespace

void Character3Skill1VfxRecycle::Awake() {
    for (const ControllerNames& named : names_) {
        controllers.push_back(
            {DeepChildHandle(Owner(), named.animator), named.animationName, DeepChildHandle(Owner(), named.object002)});
    }
    names_.clear();
}

void Character3Skill1VfxRecycle::OnEnable() {
    StartLife();
    if (Owner().ChildCount() == 0) return;
    for (const Controller& controller : controllers) {
        platform::engine::SceneObject* holder = controller.animator.Get();
        // A name that was not found left an empty handle; it is passed over, so the controllers
        // after it are still tried.
        if (!holder) continue;
        auto* animator = holder->GetComponent<platform::anim::StateAnimator>();
        if (!animator) break;
        animator->Restart(controller.animationName);
    }
}

}  // namespace battle
