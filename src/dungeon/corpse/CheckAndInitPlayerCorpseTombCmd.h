#pragma once

#include "platform/inject/Command.h"

namespace dungeon {

// A step of the adventure set-up after the hero's spawn. Corpses are not
// brought back from the cloud (the corpse store never holds one), so no
// tomb is placed here: the step lets the set-up go on at once.
class CheckAndInitPlayerCorpseTombCmd final : public platform::inject::Command<> {
public:
    void Execute() override {}
};

}  // namespace dungeon
