#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/devtools/scenes/PvpTestEquipmentView.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class Random;
}

namespace features {

// The developer hero editor's item maker: for one slot kind it draws a
// candidate of the chosen rarity (ULTIMATE first), shows it and hands it
// to the editor on ok.
class PvPTestCreateEquipment final : public platform::engine::Component {
public:
    using Callback = std::function<void(const PvpTestItem&)>;

    platform::engine::ObjectHandle PopupList, lb_text, lb_equipmnentType, btn_close, btn_create, btn_ok;
    platform::engine::ObjectHandle preview;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    SlotSelect equipmentType = SlotSelect::UNDIFINED;
    // The pet look categories drawn since the panel was opened.
    std::vector<std::string> petHasGenerate;
    Callback callBack;
    std::optional<PvpTestItem> equipmentConfigId;
    dungeon::ControlLinks links;

    // Opens the panel for the kind and draws a first candidate. A failure
    // of the draw is logged and leaves no candidate.
    void Show(SlotSelect slot, userdata::MainCharacterData& record, Callback callback);
    // Draws a new candidate of the rarity named by `lb_text`; throws
    // core::FormatError for a name that is no rarity.
    void Generate();

    // The look category of a new pet among the looks of its rarity, each
    // look listing its categories: looks of no category, and looks with a
    // category already drawn, are left out while another is left; once as
    // many categories were drawn as there are looks, the drawn list starts
    // over. The drawn category is added to `generated`; empty when no look
    // qualifies or the picked look has no category.
    static std::string PickPetCategory(const std::vector<std::vector<std::string>>& looks,
                                       std::vector<std::string>& generated, platform::engine::Random& random);

private:
    void Awake() override;
    PvpTestEquipmentView* Preview() const;
    PvpTestItem NewEquipment(config::Rarity rarity, config::ConfigManager& configs);
    PvpTestItem NewPet(config::Rarity rarity, config::ConfigManager& configs);
};

}  // namespace features
