#pragma once

#include <functional>

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Scene;
class TimeSource;
}

namespace ui {

// The card this machine shows in place of an advertisement: the whole screen
// dark with "Advertisement (local)" in its middle, over every other camera,
// for kSeconds of the clock's unscaled time (a paused game's too). Then it
// goes and `done` runs.
class LocalAdCard final : public platform::engine::Component {
public:
    static constexpr const char* kObjectName = "LocalAdCard";
    static constexpr const char* kText = "Advertisement (local)";
    static constexpr float kSeconds = 3.0f;

    // Makes the card in the scene; it survives scene loads while it shows.
    static void Present(platform::engine::Scene& scene, const platform::engine::TimeSource& time, std::function<void()> done);

protected:
    void Update(float deltaTime) override;

private:
    const platform::engine::TimeSource* time = nullptr;
    std::function<void()> done;
    float shown = 0.0f;
};

}  // namespace ui
