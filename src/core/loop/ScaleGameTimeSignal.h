#pragma once

#include <memory>

#include "core/signals/Signal.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/Command.h"
#include "platform/inject/InjectionBinder.h"

namespace core {

// Sets the engine's time scale (1 normal speed, lower values slow game time
// down, 0 stops it): camera effects' slow motion, the hero's death sequence.
struct ScaleGameTimeSignal : Signal<float> {};

// Bound to ScaleGameTimeSignal: sets the engine's time scale to the payload.
// Takes the engine's TimeSource from the context.
class ScaleGameTimeCmd final : public platform::inject::Command<float> {
public:
    explicit ScaleGameTimeCmd(const platform::inject::InjectionBinder& injection)
        : time_(injection.Get<platform::engine::TimeSource>()) {}

    void Execute(float scale) override { time_->SetTimeScale(scale); }

private:
    std::shared_ptr<platform::engine::TimeSource> time_;
};

}  // namespace core
