#pragma once

#include "platform/inject/Command.h"

namespace core {
class BlackBoard;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

struct StopAllAISignal;

// The hero's own AI (auto-play) on or off. Switching it off first ends the
// action the AI is running. Nothing when the battle has no hero or the hero
// has no AI.
class SetEnableAICmd final : public platform::inject::Command<bool> {
public:
    // A null blackboard throws "{0} is null".
    explicit SetEnableAICmd(core::BlackBoard* board);
    explicit SetEnableAICmd(const platform::inject::InjectionBinder& binder);

    void Execute(bool enable) override;

private:
    core::BlackBoard* board;
};

// Stops or resumes the monster AI system as a whole, the hero's auto-play
// included. Nothing while the world has no AI system.
class StopAllAICmd final : public platform::inject::Command<bool> {
public:
    explicit StopAllAICmd(core::BlackBoard* board);
    explicit StopAllAICmd(const platform::inject::InjectionBinder& binder);

    void Execute(bool stop) override;

private:
    core::BlackBoard* board;
};

// Player input together with every AI: stops or resumes the AI, switches the
// universal input off (new requests are dropped) or on, and releases every
// held input of the allied, then the enemy fighters. Released inputs stay
// released when input comes back.
class DisableInputAndAICmd final : public platform::inject::Command<bool> {
public:
    struct Services {
        StopAllAISignal* stopAllAiSignal = nullptr;
        core::BlackBoard* board = nullptr;
    };

    explicit DisableInputAndAICmd(Services services);
    explicit DisableInputAndAICmd(const platform::inject::InjectionBinder& binder);

    void Execute(bool disable) override;

private:
    Services services;
};

}  // namespace dungeon
