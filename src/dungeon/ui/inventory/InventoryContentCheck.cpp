#include "dungeon/ui/inventory/InventoryContentCheck.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <utility>

#include "config/check/ScreenTemplateCheck.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace dungeon {

namespace {

constexpr std::array<config::ScreenTemplate, 18> kInventoryTemplates{{
    {"GUIPrefabs/Equipment/AwakenLevelView", "AwakenLevelView"},
    {"GUIPrefabs/Equipment/BaseInventoryItem", "InventoryItemWidgets"},
    {"GUIPrefabs/Equipment/EquipmentPopup", "EquipmentPopup"},
    {"GUIPrefabs/Equipment/EquipmentInventoryRowView", "EquipmentInventoryRowView"},
    {"GUIPrefabs/Equipment/InventoryExpandPopup", "InventoryExpandPopup"},
    {"GUIPrefabs/Equipment/EquipmentSlotView", "EquipmentSlotView"},
    {"GUIPrefabs/Equipment/CosmeticSlotView", "EquipmentSlotView"},
    {"GUIPrefabs/Equipment/AncientSlotView", "AncientSlotView"},
    {"GUIPrefabs/Equipment/CharacterStatDetailRowView", "CharacterStatDetailRowView"},
    {"GUIPrefabs/Equipment/EquipmentComparerPopup", "EquipmentComparerPopup"},
    {"GUIPrefabs/Equipment/SellAllEquipmentPopup", "SellAllEquipmentPopup"},
    {"GUIPrefabs/Equipment/SellAllEquipmentRarityBox", "SellAllEquipmentRarityBox"},
    {"GUIPrefabs/Equipment/SellAllEquipmentCategoryBox", "SellAllEquipmentCategoryBox"},
    {"GUIPrefabs/Equipment/AutoEquipEquipmentPopup", "AutoEquipEquipmentPopup"},
    {"GUIPrefabs/Equipment/EquipmentSkillInfoPopup", "EquipmentSkillInfoPopup"},
    {"GUIPrefabs/Equipment/AwakenEquipmentPopup", "AwakenEquipmentPopup"},
    {"GUIPrefabs/Equipment/AwakenInventoryRowView", "AwakenEquipmentInventoryRowView"},
    {"GUIPrefabs/Equipment/AwakenEquipmentSuccessPopup", "AwakenEquipmentSuccessPopup"},
}};
constexpr std::array<const char*, 36> kInventoryTexts{
    "INVENTORY",           "NO_EQUIPMENT_TO_AUTO_EQUIP", "EQUIPMENT_TAB_WEAPON", "EQUIPMENT_TAB_ARMOR",
    "EQUIPMENT_TAB_ACCESSORY", "EQUIPMENT_TAB_COSMETIC", "EQUIPMENT_TAB_ANCIENT", "EQUIPMENT_HERO_TITLE",
    "BTN_AUTO_EQUIP",      "BTN_SELL_ALL",               "BTN_BUY_SLOT",         "INVENTORY_EXPAND_LEVEL",
    "INVENTORY_EXPAND_TITLE", "BTN_EXPAND",            "BTN_STAT_DETAIL",      "BTN_SOUL_LINK",
    "STAT_DETAIL_TITLE",   "STAT_DETAIL_SOUL_LINK",      "LV",                   "LEVEL_MAX",
    "SELL_ALL_TOTAL_OF_UNITS", "DO_YOU_WANT_SELL_LIST_EQUIPMENT", "SELL_ALL_CATEGORY_WEAPON", "SELL_ALL_CATEGORY_ARMOR",
    "SELL_ALL_CATEGORY_ACCESSORY", "SELL_ALL_CATEGORY_COSMETIC_WEAPON", "SELL_ALL_CATEGORY_COSMETIC_ARMOR",
    "SELL_ALL_CATEGORY_COSMETIC_WING", "SELL_ALL_CATEGORY_PET", "SELL_ALL_CATEGORY_ANCIENT", "AUTO_EQUIP_TITLE",
    "EQUIPMENT_ACTIVE_SKILL_LEVEL", "AWAKEN_REACH_MAX_MATERIAL", "AWAKEN_REACH_MAX_LEVEL", "AWAKEN_SUCCESS",
    "BTN_AWAKEN"};
constexpr const char* kEquipmentTemplates = "GUIPrefabs/Equipment";

void FindFlatRows(const std::string& path, const platform::engine::TemplateNode& node,
                  const std::function<void(std::string)>& add) {
    for (const platform::engine::TemplateComponent& component : node.components) {
        if (component.type != "InventoryRowWrapContent") continue;
        const platform::json::Json& fields = component.Fields();
        const auto size = fields.find("itemSize");
        if (size != fields.end() && size->is_number() && !(size->get<double>() > 0.0))
            add(fmt::format("'{0}': the grid '{1}' has rows {2} high", path, node.name, size->get<double>()));
    }
    for (const platform::engine::TemplateNode& child : node.children) FindFlatRows(path, child, add);
}

}  // namespace

config::AssetCheck InventoryContentAssetCheck(std::filesystem::path contentFolder) {
    const std::filesystem::path equipment = contentFolder / "templates" / kEquipmentTemplates;
    return config::ScreenGroupCheck(
        "inventory grid", std::move(contentFolder), kInventoryTemplates, kInventoryTexts,
        [equipment](platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
            std::error_code missing;
            for (const auto& entry : std::filesystem::directory_iterator(equipment, missing)) {
                if (entry.path().extension() != ".json") continue;
                const std::string path = std::string(kEquipmentTemplates) + "/" + entry.path().stem().string();
                if (const auto made = assets.Load<platform::engine::SceneTemplate>(path))
                    FindFlatRows(path, made->Root(), add);
            }
        });
}

}  // namespace dungeon
