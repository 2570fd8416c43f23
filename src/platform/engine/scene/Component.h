#pragma once

#include <concepts>
#include <cstdint>

namespace platform::engine {

class SceneObject;
class Transform;

// Behaviour or data attached to a scene object. The scene calls the hooks:
// - Awake once, when the object is first active in the hierarchy (inside
//   AddComponent or Instantiate when it already is);
// - OnEnable each time the component becomes active and enabled, OnDisable
//   when it stops being so;
// - Start once, before its first Update;
// - Update and LateUpdate once per tick with the scaled tick length, while
//   active and enabled (a class with neither is not visited after Start, nor
//   is a component that says it is idle);
// - OnDestroy when the object is freed at the end of the tick it was
//   destroyed in, if Awake ran.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Throws platform::Error once the object has been freed (a holder such as
    // a pool may keep a component longer than its object).
    SceneObject& Owner() const;
    bool HasOwner() const { return owner_ != nullptr; }
    Transform& GetTransform() const;

    // A disabled component gets no updates.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) {}
    virtual void LateUpdate(float deltaTime) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Says whether Update and LateUpdate would do nothing now. While idle,
    // the component leaves the scene's per-frame lists (after its Start has
    // run). Said busy again, it is back in time for its next turn: during a
    // phase, the phase still visits it if its turn has not come yet. Hooks
    // called before the scene has seen an idle component leave must still
    // do nothing, as before.
    void SetFrameHooksIdle(bool idle);

private:
    friend class SceneObject;
    friend class Scene;

    // Whether the class T overrides Start, Update or LateUpdate, itself or
    // through a base: naming the hook through T gives Component's own hook
    // only when nothing below overrides it (an override T keeps private
    // cannot be named here, which counts as an override too).
    template <class T>
    static constexpr bool HasFrameHooks() {
        return !requires { { &T::Start } -> std::same_as<void (Component::*)()>; } ||
               !requires { { &T::Update } -> std::same_as<void (Component::*)(float)>; } || HasLateUpdate<T>();
    }
    // Whether the class T overrides LateUpdate, in the same way.
    template <class T>
    static constexpr bool HasLateUpdate() {
        return !requires { { &T::LateUpdate } -> std::same_as<void (Component::*)(float)>; };
    }
    // Whether the class T overrides Update, in the same way: without it, the
    // update phase has nothing to call once Start has run.
    template <class T>
    static constexpr bool HasUpdate() {
        return !requires { { &T::Update } -> std::same_as<void (Component::*)(float)>; };
    }
    // Whether the class T overrides Update or LateUpdate: with neither, it
    // has nothing to do once Start has run.
    template <class T>
    static constexpr bool HasUpdates() {
        return HasUpdate<T>() || HasLateUpdate<T>();
    }
    // Whether the scene's per-frame lists should hold the component (when
    // its class has frame hooks, it is enabled and its object is active in
    // the hierarchy).
    bool WantsFrameVisits() const { return !started_ || (hasUpdates_ && !frameIdle_); }

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    // The scene's update phase in which the component's being active and
    // enabled first changed, and whether it was so as that phase began: a
    // phase visits only the components that were active and enabled as it
    // began.
    uint64_t changedInPhase_ = 0;
    bool activeAtPhaseStart_ = false;
    // In the scene's lists of the enabled components with per-frame hooks on
    // objects active in the hierarchy: the update phase's list until its Start has
    // run and then only with an Update of its class, the late phase's list
    // with a LateUpdate of its class.
    bool listed_ = false;
    bool hasFrameHooks_ = false;
    bool hasUpdate_ = false;
    bool hasUpdates_ = false;
    bool hasLateUpdate_ = false;
    bool frameIdle_ = false;
    uint32_t slot_ = 0;  // its place among its object's components
};

}  // namespace platform::engine
