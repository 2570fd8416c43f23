#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace dungeon {

// The hero's portrait beside its health bar: when it wakes, the portrait of
// the battle mode hero's group, read from the battle it registers with.
class MainCharacterAvatarView final : public platform::inject::View {
public:
    // Designer value.
    platform::engine::ObjectHandle sp_avatar;
    ControlLinks links;

private:
    void OnViewAwake() override;
};

}  // namespace dungeon
