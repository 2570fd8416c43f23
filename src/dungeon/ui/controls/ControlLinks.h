#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/ObjectList.h"

namespace dungeon {

// The objects a control's template names by path below the control
// ("Stick/Thumb"), tied to the control's handles once the whole template
// is built (in the control's Awake). A link may name what the object must
// carry for the control to use it (a label, a sprite, a joystick).
class ControlLinks {
public:
    // Whether the object carries what the control needs; null: anything does.
    using Requirement = bool (*)(const platform::engine::SceneObject& object);

    void Add(platform::engine::ObjectHandle& handle, std::string path, Requirement needs = nullptr,
             std::string_view needsName = {}) {
        if (!path.empty()) links_.push_back({&handle, std::move(path), needs, std::string(needsName)});
    }
    // A link to an object that must have a component of type C.
    template <class C>
    void AddWith(platform::engine::ObjectHandle& handle, std::string path, std::string_view componentName) {
        Add(handle, std::move(path), &Carries<C>, componentName);
    }
    // A path that names nothing leaves its handle empty and is logged, and
    // so is an object that lacks what its link needs.
    void Resolve(const platform::engine::SceneObject& owner);

private:
    struct Link {
        platform::engine::ObjectHandle* handle;
        std::string path;
        Requirement needs;
        std::string needsName;
    };

    template <class C>
    static bool Carries(const platform::engine::SceneObject& object) {
        return object.GetComponent<C>() != nullptr;
    }

    // In size-class memory: a control made per fighter (an off-screen
    // arrow) takes the list an ended one left.
    platform::memory::ObjectList<Link> links_;
};

// The object at a path of child names below the object, or null.
platform::engine::SceneObject* FindControlBelow(const platform::engine::SceneObject& object, std::string_view path);

// A linked effect shown for a moment each time it plays: its particle
// systems play from the start, and the object hides again after
// kShownSeconds of frame time. Nothing when the part is missing or gone.
class PlayedEffect {
public:
    static constexpr float kShownSeconds = 0.5f;

    void Play(const platform::engine::ObjectHandle& handle);
    void Update(const platform::engine::ObjectHandle& handle, float deltaTime);

private:
    float shownLeft_ = 0.0f;
};

}  // namespace dungeon
