#pragma once

#include <cstdint>

#include "config/enums/EquipmentEnums.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class AwakenLevelView;
}
namespace userdata {
struct EquipmentCollectData;
struct EquipmentConfigId;
class MainCharacterData;
struct CraftingMaterial;
struct PetCollectData;
enum class CraftingMaterialType : int32_t;
struct Rune;
enum class RuneRarity : int32_t;
enum class RuneType : int32_t;
}  // namespace userdata

namespace features {

// How every item cell of the menus writes an equipment piece into its labels
// and sprites. Each operation does nothing to a part that is missing.
class InventoryTools {
public:
    // The font size of a cell's tier title.
    static constexpr int kTierFontSize = 22;
    // The highest enhance level a cell shows.
    static constexpr int32_t kMaxShownEnhanceLevel = 20;

    // The piece as the hero sees it in an inventory: the coloured tier title,
    // the enhance level, the name in the rarity's style, the rarity's colours
    // on lb_rarity (whose text is then emptied), the rarity frame and the
    // icon (in craft mode an ancient by its empty-slot icon). Names and icons
    // are the hero's group's; without a hero, the first hero's. Without the
    // tables the name and the icon stay as they are.
    static void ShowEquipmentInInventory(config::ConfigManager* configs, const userdata::MainCharacterData* hero,
                                         const userdata::EquipmentCollectData& equipment,
                                         const platform::engine::ObjectHandle& lb_name,
                                         const platform::engine::ObjectHandle& lb_tier,
                                         const platform::engine::ObjectHandle& lb_rarity,
                                         const platform::engine::ObjectHandle& lb_enhance,
                                         const platform::engine::ObjectHandle& sp_rarity,
                                         const platform::engine::ObjectHandle& sp_icon, bool isCraftMode);

    // A rolled piece not owned yet (a reward's), for the current hero, as the
    // inventory would hold it under the first collect id; not in craft mode.
    static void ShowRewardEquipment(config::ConfigManager* configs, const userdata::EquipmentConfigId& equipment,
                                    const platform::engine::ObjectHandle& lb_name,
                                    const platform::engine::ObjectHandle& lb_tier,
                                    const platform::engine::ObjectHandle& lb_rarity,
                                    const platform::engine::ObjectHandle& lb_enhance,
                                    const platform::engine::ObjectHandle& sp_rarity,
                                    const platform::engine::ObjectHandle& sp_icon);

    // An ancient: "[b]Lv N[/b]" with its relic skill's power level. Any other
    // piece: its enhance level held to 0..20, "[b]+N[/b]", empty below 1.
    // Without the relic tables an ancient reads level 1.
    static void ShowEquipmentEnhanceLevel(config::ConfigManager* configs,
                                          const userdata::EquipmentCollectData& equipment,
                                          const platform::engine::ObjectHandle& lb_enhance);

    // The awaken badge of a piece at the enhance cap: below enhance level 20
    // or without awaken exp the badge hides and the enhance text stays;
    // otherwise the enhance text is emptied and the badge shows the awaken
    // level. Nothing without a badge; without the awaken table the level
    // reads 0.
    static void ShowAwakenLevel(config::ConfigManager* configs, const userdata::EquipmentCollectData& equipment,
                                const platform::engine::ObjectHandle& lb_enhance, dungeon::AwakenLevelView* badge);

    // A pet as an inventory shows it: its look's name in the rarity's style,
    // then as ShowPetInSlot.
    static void ShowPetInInventory(config::ConfigManager* configs, const userdata::PetCollectData& pet,
                                   const platform::engine::ObjectHandle& lb_name,
                                   const platform::engine::ObjectHandle& lb_tier,
                                   const platform::engine::ObjectHandle& lb_rarity,
                                   const platform::engine::ObjectHandle& lb_enhance,
                                   const platform::engine::ObjectHandle& sp_rarity,
                                   const platform::engine::ObjectHandle& sp_icon);
    // The coloured tier title, the enhance level (held to 0..20, empty below
    // 1), the rarity's colours on lb_rarity (whose text is then emptied), the
    // pet rarity frame and the look's icon. Without the look table the name
    // and the icon stay as they are.
    static void ShowPetInSlot(config::ConfigManager* configs, const userdata::PetCollectData& pet,
                              const platform::engine::ObjectHandle& lb_tier,
                              const platform::engine::ObjectHandle& lb_rarity,
                              const platform::engine::ObjectHandle& lb_enhance,
                              const platform::engine::ObjectHandle& sp_rarity,
                              const platform::engine::ObjectHandle& sp_icon);

    // Where a stack cell writes its count: the label hangs from its bottom
    // right corner at (50, -71) in the cell.
    static constexpr float kQuantityX = 50.0f;
    static constexpr float kQuantityY = -71.0f;
    // A rune stack: its count in plain digits (0 included) at the quantity
    // place, its rarity frame, icon and name.
    static void ShowRuneInInventory(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t count,
                                    const platform::engine::ObjectHandle& lb_name,
                                    const platform::engine::ObjectHandle& lb_quantity,
                                    const platform::engine::ObjectHandle& sp_rarity,
                                    const platform::engine::ObjectHandle& sp_icon);
    static void ShowRuneInInventory(const userdata::Rune& rune, const platform::engine::ObjectHandle& lb_name,
                                    const platform::engine::ObjectHandle& lb_quantity,
                                    const platform::engine::ObjectHandle& sp_rarity,
                                    const platform::engine::ObjectHandle& sp_icon);
    // A material stack: its quantity (empty below 1, digits grouped by
    // thousands from 1,000) at the quantity place, its rarity frame, icon
    // and name.
    static void ShowMaterialInInventory(userdata::CraftingMaterialType type, config::Rarity rarity, int32_t count,
                                        const platform::engine::ObjectHandle& lb_name,
                                        const platform::engine::ObjectHandle& lb_quantity,
                                        const platform::engine::ObjectHandle& sp_rarity,
                                        const platform::engine::ObjectHandle& sp_icon);
    static void ShowMaterialInInventory(const userdata::CraftingMaterial& material,
                                        const platform::engine::ObjectHandle& lb_name,
                                        const platform::engine::ObjectHandle& lb_quantity,
                                        const platform::engine::ObjectHandle& sp_rarity,
                                        const platform::engine::ObjectHandle& sp_icon);
};

}  // namespace features
