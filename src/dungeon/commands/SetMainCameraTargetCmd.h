#pragma once

#include "platform/inject/Command.h"

namespace core {
class BlackBoard;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {


// A step of a set-up sequence: the battle camera follows the hero's model,
// at the Manual access level. Nothing while the battle has no hero, no
// camera or the hero no model.
class SetMainCameraTargetCmd final : public platform::inject::Command<> {
public:
    // A null blackboard throws "{0} is null".
    explicit SetMainCameraTargetCmd(core::BlackBoard* board);
    explicit SetMainCameraTargetCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

private:
    core::BlackBoard* board;
};

}  // namespace dungeon
