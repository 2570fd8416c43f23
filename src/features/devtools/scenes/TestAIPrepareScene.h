#pragma once

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// The AI test's entry screen: a hero chosen from a list, one button per
// adventure difficulty, one for the tower (always NORMAL), one to the
// level-design test, one to the standalone AI test scene (the adventure
// variant at NORMAL) and one back to the developer scene. The hero is read
// from labelCharacter at the moment of each click.
class TestAIPrepareScene final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle btn_back, btn_adventure, btn_bloody;
    platform::engine::ObjectHandle btn_Normal, btn_Hard, btn_Hell, btn_Insane, btnLevel, btn_scene;
    platform::engine::ObjectHandle popupCharacter, labelCharacter;
    dungeon::ControlLinks links;

    // labelCharacter's text as a CharacterCode name (case-sensitive);
    // core::FormatError for any other text.
    config::CharacterCode GetCharacterCode() const;

private:
    void Start() override;
};

}  // namespace features
