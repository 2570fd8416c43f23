#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/model/CookieReceiver.h"
#include "dungeon/model/Gate.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

class Environment;

// The gate dungeon definitions name: opening and closing take DURATION
// seconds, the idling, opening and closing effects of the battle's effect
// table play at the gate's scene object.
class DefaultGate final : public Gate, public CookieReceiver {
public:
    enum class State : int32_t { Closed = 0, Opening = 1, Opened = 2, Closing = 3 };

    static constexpr float DURATION = 0.0f;

    // Shows the idling effect; a gate without a scene object throws the
    // environment's "Cannot find gate of id" error.
    DefaultGate(int32_t gateId, Environment& environment);
    ~DefaultGate() override;

    // The gate takes no settings.
    void SetCookies(const std::vector<std::string>& cookies) override {}

    bool IsOpened() const override { return state_ == State::Opened; }
    bool IsClosed() const override { return state_ == State::Closed; }
    bool IsOpening() const override { return state_ == State::Opening; }
    bool IsClosing() const override { return state_ == State::Closing; }
    void Update(float dt) override;

    int32_t GateId() const { return gateId_; }
    State CurrentState() const { return state_; }
    // Null until the idling effect arrived, or once it was destroyed.
    platform::engine::SceneObject* IdleEffect() const { return fxIdle_.Get(); }

protected:
    void OnOpen() override { state_ = State::Opening; }
    void OnClose() override { state_ = State::Closing; }

private:
    void ShowIdleEffect();
    void PlayOpenEffect();
    void PlayCloseEffect();
    void HideGateAndIdleEffect();

    int32_t gateId_;
    Environment& environment_;
    State state_ = State::Closed;
    float elapsed_ = 0.0f;
    platform::engine::ObjectHandle fxIdle_;
    // What effect callbacks reach; null once the gate is gone.
    std::shared_ptr<DefaultGate*> self_ = std::make_shared<DefaultGate*>(this);
};

}  // namespace dungeon
