#pragma once

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;

// Applies the player's damage-number setting to a running battle: the
// damage calculation of the battle's entity world reads the preference
// again, so later hits ask for numbers or not. Status words are not
// affected. Outside a battle (no entity world) it does nothing.
class UpdateDisplayDamageTextCmd final : public platform::inject::Command<> {
public:
    explicit UpdateDisplayDamageTextCmd(DungeonService& board) : board(board) {}
    explicit UpdateDisplayDamageTextCmd(const platform::inject::InjectionBinder& injection);

    void Execute() override;

private:
    DungeonService& board;
};

}  // namespace dungeon
