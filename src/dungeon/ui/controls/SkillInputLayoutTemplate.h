#pragma once

#include <array>
#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

// The root of a controller layout's template: parts whose local position
// and scale are where the battle pad puts its controls. It does nothing
// itself.
class SkillInputLayoutTemplate final : public platform::engine::Component {
public:
    // The parts, in the order the pad takes them: the jump, dash and attack
    // buttons, then the skill 1-3, ultimate and ancient 1-2 holders.
    static constexpr std::array<std::string_view, 9> kPartNames{
        "btn_jump",         "btn_dash",          "btn_attack",         "container_skill1",        "container_skill2",
        "container_skill3", "container_skill_ultimate", "container_ancient1", "container_ancient2"};

    platform::engine::ObjectHandle btn_jump;
    platform::engine::ObjectHandle btn_dash;
    platform::engine::ObjectHandle btn_attack;
    platform::engine::ObjectHandle container_skill1;
    platform::engine::ObjectHandle container_skill2;
    platform::engine::ObjectHandle container_skill3;
    platform::engine::ObjectHandle container_skill_ultimate;
    platform::engine::ObjectHandle container_ancient1;
    platform::engine::ObjectHandle container_ancient2;
    // Template paths of the handles above.
    ControlLinks links;

    // The parts in the order of kPartNames.
    std::array<platform::engine::ObjectHandle*, 9> Parts();

private:
    void Awake() override { links.Resolve(Owner()); }
};

// Puts a pad container where a layout's part is, at its scale. A circular
// touch area on the container or below it keeps its size on screen: its
// diameter grows as the scale shrinks.
void PlaceLikeLayoutPart(platform::engine::SceneObject& container, const platform::engine::SceneObject& part);

}  // namespace dungeon
