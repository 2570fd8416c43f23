#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "features/equipment/EquipmentSkillView.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/EquipmentSubstatView.h"
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct EquipmentCollectData;
}

namespace features {

class EquipmentRuneSlotView;

// The item panel of an equipment piece: its picture, name and rarity, its
// main stat and up to six bonus stats (each with its difference to a
// compared piece), its weapon skills, its relic charges, its rune slots, its
// reforges and who crafted it; the action strip below is the base's.
class EquipmentInfoContainer final : public ui::AbsItemInfoContainer {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/EquipmentInfoContainer";
    static constexpr std::size_t kSubstatRows = 6;
    static constexpr std::size_t kSkillRows = 4;
    // The upgrade effect's index in the effect path table.
    static constexpr int kUpgradeEffectPathIndex = 39;
    // How long the close button stays untouchable after the panel is made
    // while the equipment-upgrade tutorial is not done.
    static constexpr double kTutorialCloseLockSeconds = 0.5;

    platform::engine::ObjectHandle lb_name, lb_rarityTitle, lb_mainStatTitle, lb_mainStatValue, mainArrow;
    platform::engine::ObjectHandle table_substat, subStatWidget, anchorEndSubStats;
    platform::engine::ObjectHandle tableSkill, wgSkill, widgetAncient, lb_chargeCount, ancientSkillView;
    platform::engine::ObjectHandle lb_reforgeCount, lb_craftName, layoutBounds, table_runeSlot;
    // The piece's picture, as its worn slot shows it; null before OnInit.
    EquipmentSlotView* equipmentSlotView = nullptr;

    const std::vector<EquipmentSubstatView*>& SubstatRows() const { return substatRows; }
    const std::vector<EquipmentSkillView*>& GetEquipmentSkillViews() const { return equipmentSkillView; }
    // One row per rune slot of the piece shown, made as the pieces need them.
    const std::vector<EquipmentRuneSlotView*>& RuneSlotViews() const { return runeSlotViews; }

protected:
    void OnInit() override;
    void OnShow(const IItem& item, const std::vector<ShowSubStatParameter>& main,
                const std::vector<ShowSubStatParameter>& showSubStatParameters,
                const userdata::MainCharacterData* mainCharacterData, bool isPreview) override;
    int UpgradeEffectPathIndex() const override { return kUpgradeEffectPathIndex; }

private:
    // The context's tables; null outside a context.
    std::shared_ptr<config::ConfigManager> Configs() const;
    // A row's template made under the parent; null when it cannot be made.
    platform::engine::SceneObject* MakeRow(std::string_view path, const platform::engine::ObjectHandle& parent);
    void UpdateMainInfo(const userdata::EquipmentCollectData& piece, const std::vector<ShowSubStatParameter>& main,
                        const userdata::MainCharacterData* hero);
    void ShowSubStat(const userdata::EquipmentCollectData& piece, const std::vector<ShowSubStatParameter>& lines);
    void ShowSkill(const userdata::EquipmentCollectData& piece, const userdata::MainCharacterData* hero);
    void ShowAncientSkill(const userdata::EquipmentCollectData& piece);
    void ShowReforge(const userdata::EquipmentCollectData& piece);
    void ShowRuneSlots(const userdata::EquipmentCollectData& piece);
    void ShowOwnerName(const userdata::EquipmentCollectData& piece);
    // During the equipment-upgrade tutorial, keeps the close button from
    // taking the tap that made the panel.
    void EnableClose();

    std::vector<EquipmentSubstatView*> substatRows;
    std::vector<EquipmentSkillView*> equipmentSkillView;
    std::vector<EquipmentRuneSlotView*> runeSlotViews;
};

// Attaches the panel's lock, unlock and enhance listeners.
class EquipmentInfoContainerMediator final : public ui::AbsItemInfoContainerMediator<EquipmentInfoContainer> {};

// Lets templates name the panel and its rows.
void RegisterEquipmentInfoComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
