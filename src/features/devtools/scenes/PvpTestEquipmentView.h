#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "features/devtools/scenes/SlotSelect.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class AwakenLevelView;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// An item the hero editor shows: a piece of equipment or a pet, as a copy
// (a candidate of the creation panel is in no inventory yet).
struct PvpTestItem {
    std::optional<userdata::EquipmentCollectData> equipment;
    std::optional<userdata::PetCollectData> pet;

    bool IsPet() const { return pet.has_value(); }
    int32_t CollectId() const { return pet ? pet->collectID : equipment->collectID; }
    config::Rarity Rarity() const { return pet ? pet->PetConfigId.Rarity : equipment->Rarity(); }
    config::EquipmentTier Tier() const { return pet ? pet->PetConfigId.Tier : equipment->Tier(); }
    int32_t EnhanceLevel() const { return pet ? pet->enhanceLevel : equipment->enhanceLevel(); }
    int32_t AwakenExp() const { return pet ? pet->awakenExp : equipment->awakenExp(); }
};

// One item slot of the developer hero editor: the item as the inventories
// show it (rarity frame, icon, tier, enhance level, awaken badge, a piece's
// rune and skill icons) or the
// empty slot's icon, an add control that asks for a new item of the slot's
// kind and a remove control that takes the item off the hero; a tap on its
// frame (`sp_rarity`) asks for the item's info.
class PvpTestEquipmentView final : public platform::engine::Component {
public:
    SlotSelect type = SlotSelect::UNDIFINED;
    platform::engine::ObjectHandle lb_tier, lb_rarity, lb_enhance, sp_rarity, sp_icon, wg_tier;
    platform::engine::ObjectHandle btn_add, btn_remove;
    // The piece's rune icons (a table of icons) and skill icons.
    platform::engine::ObjectHandle tableRune;
    std::vector<platform::engine::ObjectHandle> sp_passiveSkill{3};
    // The item was removed from the hero.
    platform::ui::UiEvent<> Rewmove;
    platform::ui::UiEvent<SlotSelect> OnCreate;
    platform::ui::UiEvent<const PvpTestItem&> OnShowInfo;
    std::optional<PvpTestItem> equipmentCollectData;
    userdata::MainCharacterData* mainCharacterData = nullptr;
    // The tables the looks come from, and the badge; set by the editor that
    // makes the view (without them the texts show alone).
    std::shared_ptr<config::ConfigManager> configs;
    dungeon::AwakenLevelView* awakenBadge = nullptr;
    dungeon::ControlLinks links;

    // Resolves its parts and binds its controls, once; waking does it too,
    // so a view made under a hidden group can be filled before it shows.
    void Prepare();
    // Sets the kind and empties the view.
    void Init(SlotSelect slot);
    void Equip(const PvpTestItem& item, userdata::MainCharacterData& record);
    void UnEquip();
    // Switches the view off; it takes no kind.
    void Disable();
    // Takes the item off the hero (a pet out of the inventory and unworn, a
    // piece out of the inventory and its slot emptied), then raises
    // Rewmove; nothing when the view is empty.
    void Remove();

private:
    void Awake() override { Prepare(); }

    bool prepared_ = false;
};

}  // namespace features
