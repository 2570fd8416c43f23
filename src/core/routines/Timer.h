#pragma once

#include "core/ListenerList.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace core {

// A scene-object component that calls its listeners once, when `duration`
// seconds of (scaled) frame time have passed since it was last enabled.
// Disabling it and enabling it again starts the count anew.
class Timer : public platform::engine::Component {
public:
    explicit Timer(float duration = 0.0f) : duration(duration) {}

    template <class F>
    void AddListener(F&& callBack) {
        listeners_.Add(std::forward<F>(callBack));
    }

    float Elapsed() const { return elapsed_; }
    bool HasFired() const { return fired_; }

    float duration;

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    ListenerList<void()> listeners_;
    float elapsed_ = 0.0f;
    bool fired_ = false;
};

// Registers the components of this folder that templates may name: "Timer"
// (field "duration", seconds).
void RegisterRoutineComponents(platform::engine::ComponentRegistry& registry);

}  // namespace core
