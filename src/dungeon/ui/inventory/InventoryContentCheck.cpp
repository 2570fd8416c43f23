/*
 * Builds the content check for the inventory screens. The shared screen group check receives the
 * lists of templates and texts, plus a callback with two searches of its own: grids whose rows
 * have no height, and look table names that have no text. Both report through the add function
 * they are given and carry on, so one run can list many findings. The callback holds its own
 * copies of the paths, as it may run after the function that made it has returned.
 */
#include "dungeon/ui/inventory/InventoryContentCheck.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "config/ConfigTables.h"
#include "config/check/ScreenTemplateCheck.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"

namespace dungeon {

namespace {

// Pairs a template path with the name expected for it; two paths may share one, as the equipment
// and cosmetic slots do. The size is written out, so it must change with the list: one too large
// would compile and leave an empty entry at the end.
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
// Text keys handed to the group check. The size must match here too, since a spare place would
// hold a null pointer.
constexpr std::array<const char*, 37> kInventoryTexts{
    "INVENTORY",           "NO_EQUIPMENT_TO_AUTO_EQUIP", "EQUIPMENT_TAB_WEAPON", "EQUIPMENT_TAB_ARMOR",
    "EQUIPMENT_TAB_ACCESSORY", "EQUIPMENT_TAB_COSMETIC", "EQUIPMENT_TAB_ANCIENT", "EQUIPMENT_HERO_TITLE",
    "BTN_AUTO_EQUIP",      "BTN_SELL_ALL",               "BTN_BUY_SLOT",         "INVENTORY_EXPAND_LEVEL",
    "INVENTORY_EXPAND_TITLE", "BTN_EXPAND",            "BTN_STAT_DETAIL",      "BTN_SOUL_LINK",
    "STAT_DETAIL_TITLE",   "STAT_DETAIL_SOUL_LINK",      "LV",                   "LEVEL_MAX",
    "SELL_ALL_TOTAL_OF_UNITS", "DO_YOU_WANT_SELL_LIST_EQUIPMENT", "SELL_ALL_CATEGORY_WEAPON", "SELL_ALL_CATEGORY_ARMOR",
    "SELL_ALL_CATEGORY_ACCESSORY", "SELL_ALL_CATEGORY_COSMETIC_WEAPON", "SELL_ALL_CATEGORY_COSMETIC_ARMOR",
    "SELL_ALL_CATEGORY_COSMETIC_WING", "SELL_ALL_CATEGORY_PET", "SELL_ALL_CATEGORY_ANCIENT", "AUTO_EQUIP_TITLE",
    "EQUIPMENT_ACTIVE_SKILL_LEVEL", "AWAKEN_REACH_MAX_MATERIAL", "AWAKEN_REACH_MAX_LEVEL", "AWAKEN_SUCCESS",
    "BTN_AWAKEN", "AWAKEN_SOUL_LINK_BONUS_DESC"};
// Used both as the folder below "templates" on disk and as the start of the asset paths, so the
// two must keep the same layout.
constexpr const char* kEquipmentTemplates = "GUIPrefabs/Equipment";
constexpr const char* kLookTable = "Config/EquipmentVisualConfig";

// Walks the node and everything below it, reporting each grid whose itemSize is a number not above
// 0, the same heights that registering the component refuses. A size of 0 or -5 is reported, while
// a grid without the field is passed over because it takes the default.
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

// Every name a look or a set of the look table gives a piece, for every hero,
// has a text: the cells and panels show the key itself otherwise.
void FindNamesWithoutText(platform::engine::AssetStore& assets, const av::TermTable& texts,
                          const std::function<void(std::string)>& add) {
    const auto table = assets.Load<platform::engine::TextAsset>(kLookTable);
    if (!table) return;  // a missing table is the table checks' finding
    // A config manager of its own whose source function never returns text; the one table needed
    // is mapped directly from the loaded asset, so no other table is read.
    config::ConfigManager tables(config::GameTableTypes(),
                                 [](const std::string&) { return std::optional<std::string>(); }, "content check");
    tables.MapConfig<config::EquipmentVisualConfig>(std::string(table->Text()));
    const auto looks = tables.GetConfig<config::EquipmentVisualConfig>();
    // A table that yields no config ends this search without a finding.
    if (!looks) return;
    std::set<std::string> reported;
    // Inserting comes last in the condition, so the set holds only keys already found missing and
    // a key is reported once: three looks sharing one name without text give one finding. Empty
    // names are skipped.
    const auto need = [&](const std::string& key) {
        if (!key.empty() && !texts.HoldsTerm(key) && reported.insert(key).second)
            add(fmt::format("the look table names '{0}', which has no text", key));
    };
    // The maps are listed by hand, so a new kind of piece must be added here or its names go
    // unchecked. The list also needs them all to be of one type.
    for (const auto* kind : {&looks->helmetAvailables, &looks->weaponAvailables, &looks->chestArmorAvailables,
                             &looks->pantAvailables, &looks->amuletAvailables, &looks->ringAvailables,
                             &looks->cosmeticHelmetAvailables, &looks->cosmeticWeaponAvailables,
                             &looks->cosmeticChestArmorAvailables, &looks->cosmeticWingAvailables,
                             &looks->ancientAvailables}) {
        // One look can carry several names, so every configured one is checked.
        for (const auto& [key, look] : *kind)
            for (const std::string& name : look.localizeName.GetAllConfig()) need(name);
    }
    // A set has a single name, unlike a look.
    for (const auto& [key, set] : looks->sets) need(set.localizeName);
}

}  // namespace

config::AssetCheck InventoryContentAssetCheck(std::filesystem::path contentFolder) {
    // Both paths are built before contentFolder is moved into the check below; afterwards its
    // value can no longer be relied on.
    const std::filesystem::path equipment = contentFolder / "templates" / kEquipmentTemplates;
    const std::filesystem::path texts = contentFolder / std::string(av::LocalizationScope::kTextFolder);
    return config::ScreenGroupCheck(
        "inventory grid", std::move(contentFolder), kInventoryTemplates, kInventoryTexts,
        [equipment, texts](platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
            // With an error code, opening a missing folder gives an empty walk instead of an
            // exception.
            std::error_code missing;
            // Takes in every template directly in the folder, including ones absent from the list
            // above; subfolders are not entered.
            for (const auto& entry : std::filesystem::directory_iterator(equipment, missing)) {
                if (entry.path().extension() != ".json") continue;
                // The file name without its extension completes the asset path:
                // AwakenLevelView.json becomes GUIPrefabs/Equipment/AwakenLevelView.
                const std::string path = std::string(kEquipmentTemplates) + "/" + entry.path().stem().string();
                // A template that does not load is skipped here.
                if (const auto made = assets.Load<platform::engine::SceneTemplate>(path))
                    FindFlatRows(path, made->Root(), add);
            }
            // The terms are loaded when the check runs, not when it is built, so they match the
            // files of that moment.
            FindNamesWithoutText(assets, av::TermTable::Load(texts), add);
        });
}

}  // namespace dungeon
