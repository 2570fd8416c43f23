#pragma once

#include "platform/inject/Command.h"

namespace core {
class BlackBoard;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {


// A skill button cast: counts one skill use in the run. Nothing before the
// run's data manager is on the blackboard.
class ClickButtonSkillCmd final : public platform::inject::Command<> {
public:
    // A null blackboard throws "{0} is null".
    explicit ClickButtonSkillCmd(core::BlackBoard* board);
    explicit ClickButtonSkillCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

private:
    core::BlackBoard* board;
};

}  // namespace dungeon
