/*
 * Finds a control's parts by path and runs its short effects. Links are gathered while the
 * template is read and resolved once against the built object tree. They hold pointers to the
 * control's handles, so those must stay in place until Resolve has run.
 */
#include "dungeon/ui/controls/ControlLinks.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Parts.h"

namespace dungeon {

using platform::engine::SceneObject;

SceneObject* FindControlBelow(const SceneObject& object, std::string_view path) {
    const SceneObject* at = &object;
    // Takes one name per turn: "Stick/Thumb" finds Stick, then Thumb below it. A missing child
    // ends the walk with null, and an empty path gives the object itself.
    while (at != nullptr && !path.empty()) {
        const auto slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

void ControlLinks::Resolve(const SceneObject& owner) {
    for (const Link& link : links_) {
        SceneObject* found = FindControlBelow(owner, link.path);
        if (found == nullptr) {
            core::DLog::LogWarning(fmt::format("the control '{0}' has no object '{1}'", owner.Name(), link.path));
        } else if (link.needs != nullptr && !link.needs(*found)) {
            core::DLog::LogWarning(
                fmt::format("the control '{0}' needs a {1} on '{2}'", owner.Name(), link.needsName, link.path));
        }
        *link.handle = found != nullptr ? found->Handle() : platform::engine::ObjectHandle{};
    }
    // Each link is used once, so a second Resolve leaves the handles alone.
    links_.clear();
}

void PlayedEffect::Play(const platform::engine::ObjectHandle& handle) {
    platform::engine::SceneObject* effect = handle.Get();
    if (effect == nullptr) return;
    effect->SetActive(true);
    for (const auto& particles : platform::engine::ComponentsInChildren<platform::render::ParticleSystem>(*effect)) {
        particles->Play(false);
    }
    // Playing again before the time is up starts the full half second anew.
    shownLeft_ = kShownSeconds;
}

void PlayedEffect::Update(const platform::engine::ObjectHandle& handle, float deltaTime) {
    // Once the time has run out the object is left alone, so it is hidden once per play.
    if (shownLeft_ <= 0.0f) return;
    shownLeft_ -= deltaTime;
    if (shownLeft_ <= 0.0f) platform::ui::parts::SetShown(handle, false);
}

}  // namespace dungeon
