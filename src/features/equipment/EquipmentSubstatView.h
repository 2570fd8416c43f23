#pragma once

#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/equipment/IItem.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// One stat row of the item panel: the stat's name on the left, its value
// and, when it differs from the compared item's, the coloured difference
// with an arrow on the right.
class EquipmentSubstatView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EquipmentSubstatView";
    static constexpr float leftContainerOffset = 70.0f;
    static constexpr float rightContainerOffset = -80.0f;
    static constexpr float titleOffsetWithDot = 20.0f;
    static constexpr float valueOffsetWithArrow = -20.0f;
    // The colour of a value.
    static constexpr const char* kValueColor = "B8B1A6FF";

    // What a difference looks like: a gain green with its arrow up, a loss
    // red with its arrow down, none white without an arrow.
    struct ComparerResult {
        std::string arrowName;
        std::string colorBBcode;

        static ComparerResult Of(float difference);
    };

    platform::engine::ObjectHandle lb_title, lb_value, sp_arrow, leftContainer, rightContainer;
    dungeon::ControlLinks links;

    // Places the two sides inside the anchor's width and the title after
    // its dot.
    void Init(const platform::engine::ObjectHandle& anchor);
    void Show(const ShowSubStatParameter& parameter);
    void Hide() { Owner().SetActive(false); }

protected:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace features
