/*
 * Moves a gate between its states on each tick and plays the matching effect at its scene object.
 * An open or close request just sets a passing state; Update settles it and starts the effect.
 * Spawned effects are delivered through callbacks that may run after the gate is destroyed, so
 * they reach it through a shared holder that the destructor clears.
 */
#include "dungeon/model/DefaultGate.h"

#include <vector>

#include "core/routines/Timer.h"
#include "dungeon/environment/Environment.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {
namespace {

using platform::engine::SceneObject;

// Runs the action with the gate while it still exists.
template <class Action>
Environment::EffectArrived WhileGateLives(const std::shared_ptr<DefaultGate*>& self, Action action) {
    // Holding the holder weakly keeps a pending callback from prolonging its life. The second test
    // covers a holder still locked elsewhere after the destructor has nulled it.
    return [weak = std::weak_ptr<DefaultGate*>(self), action](SceneObject* effect) {
        if (auto gate = weak.lock(); gate && *gate) action(**gate, effect);
    };
}

}  // namespace

DefaultGate::DefaultGate(int32_t gateId, Environment& environment) : gateId_(gateId), environment_(environment) {
    ShowIdleEffect();
}

DefaultGate::~DefaultGate() { *self_ = nullptr; }

void DefaultGate::Update(float dt) {
    if (state_ != State::Opening && state_ != State::Closing) return;
    elapsed_ += dt;
    // With a DURATION of 0 the first Update after the request already settles the state, even for
    // a dt of 0, because 0 < 0 is false.
    if (elapsed_ < DURATION) return;
    elapsed_ = 0.0f;
    if (state_ == State::Opening) {
        state_ = State::Opened;
        PlayOpenEffect();
    }
    if (state_ == State::Closing) {
        state_ = State::Closed;
        PlayCloseEffect();
    }
}

void DefaultGate::ShowIdleEffect() {
    SceneObject& gateObject = environment_.GetGateById(gateId_);
    // An idle effect that still exists is shown again instead of spawning a second one.
    if (SceneObject* idle = fxIdle_.Get()) {
        idle->SetActive(true);
        return;
    }
    environment_.SpawnEffect(skills::EffectPathIndex::GateIdling, gateObject.GetTransform().Position(),
                             WhileGateLives(self_, [](DefaultGate& gate, SceneObject* effect) {
                                 if (effect) gate.fxIdle_ = effect->Handle();
                             }));
}

void DefaultGate::PlayOpenEffect() {
    SceneObject& gateObject = environment_.GetGateById(gateId_);
    environment_.SpawnEffect(
        skills::EffectPathIndex::GateOpen, gateObject.GetTransform().Position(),
        WhileGateLives(self_, [](DefaultGate& gate, SceneObject* effect) {
            std::vector<std::shared_ptr<core::Timer>> timers;
            if (effect) timers = platform::engine::ComponentsInChildren<core::Timer>(*effect);
            // Without an effect or a timer nothing would signal the end of the opening, so the
            // gate is hidden at once.
            if (timers.empty()) {
                gate.HideGateAndIdleEffect();
                return;
            }
            // The timer may outlive the gate too, so its listener makes the same check again when
            // it fires.
            timers.front()->AddListener(
                [weak = std::weak_ptr<DefaultGate*>(gate.self_)] {
                    if (auto held = weak.lock(); held && *held) (*held)->HideGateAndIdleEffect();
                });
        }));
}

void DefaultGate::HideGateAndIdleEffect() {
    environment_.GetGateById(gateId_).SetActive(false);
    if (SceneObject* idle = fxIdle_.Get()) idle->SetActive(false);
}

void DefaultGate::PlayCloseEffect() {
    SceneObject& gateObject = environment_.GetGateById(gateId_);
    // Opening left the object hidden, so it is shown before the closing effect plays.
    gateObject.SetActive(true);
    environment_.SpawnEffect(skills::EffectPathIndex::GateClose, gateObject.GetTransform().Position(), nullptr);
}

}  // namespace dungeon
