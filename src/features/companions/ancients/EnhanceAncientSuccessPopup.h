#pragma once

#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/ItemInfoPanels.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/EquipmentCollectData.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace ui {
class AbsItemInfoContainer;
}

namespace features {

// The relic just enhanced in its item panel, with a burst of light. However
// it closes (its button, the panel's close, the back key) the enhancement
// screen shows the relic again.
class EnhanceAncientSuccessPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EnhanceAncientSuccessPopup";

    platform::engine::ObjectHandle detailContainer, btnOk, mask, detailPane, light, info, panel;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "EnhanceAncientSuccessPopup"; }

    void Show(userdata::EquipmentCollectData piece);
    void Close();
    void ExecuteBack() override { Close(); }
    // The item panel; null before the first show.
    ui::AbsItemInfoContainer* Panel() const { return equipmentInfoContainer; }

private:
    void OnPopupAwake() override;

    ItemInfoPanels panels;
    ui::AbsItemInfoContainer* equipmentInfoContainer = nullptr;
};

void RegisterEnhanceAncientSuccessComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
