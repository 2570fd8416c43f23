/*
 * Lists the templates and text keys the chest and rune screens depend on and turns them into a
 * single named content check. The two constant tables are its whole input besides the data folder,
 * and the function at the end hands both to ScreenGroupCheck and appends the result to the
 * caller's list. A template or key that is not in the tables is not covered by this check.
 */
#include "features/crafting/ui/RuneScreenContentCheck.h"

#include <array>

#include "config/check/ScreenTemplateCheck.h"
#include "features/crafting/ui/ChestPopup.h"
#include "features/crafting/ui/EquipmentRuneSlotView.h"
#include "features/crafting/ui/ParticleRunAroundFx.h"
#include "features/crafting/ui/ReforgeResultConfirmPopup.h"
#include "features/crafting/ui/RuneInfoView.h"
#include "features/crafting/ui/RuneInventoryView.h"
#include "features/crafting/ui/RuneManagerPopup.h"
#include "features/crafting/ui/RuneManagerPopupEquipmentForge.h"
#include "features/crafting/ui/RuneQuantityPopups.h"

namespace features {

namespace {

// Paths come from the view classes' own constants, so a changed path is picked up here without an
// edit. The component names are plain strings and must be kept in step by hand with the names
// given to the component registry, such as "SellRunePopup". The array size is fixed: an extra row
// does not compile until it is raised, and a removed row leaves an empty entry at the end unless
// it is lowered.
constexpr std::array<config::ScreenTemplate, 16> kRuneTemplates{{
    {ChestPopup::kTemplatePath, "ChestPopup"},
    {ChestInventoryView::kRowPath, "ChestRowView"},
    {SellRunePopup::kTemplatePath, "SellRunePopup"},
    {CombineRunePopup::kTemplatePath, "CombineRunePopup"},
    {DisassembleRunePopup::kTemplatePath, "DisassembleRunePopup"},
    {RuneInfoView::kTemplatePath, "RuneInfoView"},
    {ViewRuneInfoPopup::kTemplatePath, "ViewRuneInfoPopup"},
    {RuneManagerPopup::kTemplatePath, "RuneManagerPopup"},
    {RuneInventoryView::kRowPath, "RuneInventoryRowView"},
    {RuneManagerPopupEquipmentSelectInfo::kTemplatePath, "RuneManagerPopupEquipmentSelectInfo"},
    {EquipmentRuneSlotView::kTemplatePath, "EquipmentRuneSlotView"},
    {RuneManagerPopupEquipmentForge::kTemplatePath, "RuneManagerPopupEquipmentForge"},
    {ReforgeStatRowView::kTemplatePath, "ReforgeStatRowView"},
    {ReforgeResultConfirmPopup::kTemplatePath, "ReforgeResultConfirmPopup"},
    {ReforgeSkillDiffView::kTemplatePath, "ReforgeSkillDiffView"},
    {ParticleRunAroundFx::kTemplatePath, "ParticleRunAroundFx"},
}};
// These keys repeat by hand what the screens pass to the text lookup; "BTN_SELL" and
// "BTN_COMBINE", for example, are the price button titles of the quantity popups. A screen that
// starts using a new key needs it added here too. Removing one without lowering the size leaves a
// null pointer as the last entry.
constexpr std::array<const char*, 60> kRuneTexts{
    "CHEST_POPUP_TITLE",          "RUNE_INVENTORY_TAB_OFFENSE",     "RUNE_INVENTORY_TAB_DEFENSE",
    "RUNE_INVENTORY_TAB_SURVIVAL", "RUNE_INVENTORY_TAB_TACTIC",     "RUNE_INVENTORY_TAB_REFORGE",
    "CRAFTING_MATERIAL_INVENTORY_TAB", "RUNE_STAT_COLOR_FORMAT",    "RUNE_STAT_WITHOUT_COLOR_FORMAT",
    "EQUIPMENT_CATEGORY_WEAPON",  "EQUIPMENT_CATEGORY_ARMOR",       "EQUIPMENT_CATEGORY_ACCESSORY",
    "EQUIPMENT_CATEGORY_COSMETIC", "EQUIPMENT_CATEGORY_ANCIENT",    "NO_RUNE_IN_INVENTORY",
    "NO_CRAFTING_MATERIAL_IN_INVENTORY", "RUNE_SELL_TITLE",         "RUNE_COMBINE_TITLE",
    "RUNE_DISASSEMBLE_TITLE",     "BTN_SELL",                       "BTN_COMBINE",
    "BTN_DISASSEMBLE",            "MAX_STACK_AMOUNT",               "RUNE_INFO_TIP_1",
    "RUNE_INFO_REFORGE_SOCKET",   "RUNE_INFO_REFORGE_STAT_TYPE",    "RUNE_INFO_REFORGE_STAT_VALUE",
    "RUNE_INFO_REFORGE_TIER",     "RUNE_INFO_REFORGE_SKILL_TYPE",   "RUNE_INFO_REFORGE_SKILL_LEVEL",
    "COMBINE_REQUIRE_RUNE_AMOUNT", "COMING_SOON",                   "BTN_OK",
    "BTN_CRAFT",                  "RUNE_INVENTORY_TITLE",           "RUNE_INVENTORY_TAB_ALL",
    "RUNE_INVENTORY_TAB_RUNE",    "EMPTY_RUNE_SLOT",                "EQUIPMENT_RUNE_STAT_INVALID",
    "TITLE_NOTE",                 "UNEQUIP_RUNE_TIP",               "REFORGE_TITLE",
    "REFORGE_TIMES",              "RUNE_ONLY_FOR_WEAPON",           "ALREADY_MAX_SKILL",
    "ALREADY_MAX_REFORGE",        "NO_RUNE_TO_REFORGE",             "CONFIRM_REFORGE_SOCKET",
    "RUNE_STORAGE_FULL",          "RUNE_NOT_FOUND",                 "SOCKETS",
    "NEW_STAT",                   "NEW_SKILL",                      "REFORGE_PREVIEW_CURRENT",
    "REFORGE_PREVIEW_NEW",        "BTN_REFORGE",                    "REFORGE_RESULT_TITLE",
    "REFORGE_NEW_EQUIPMENT_NAME", "BTN_REFORGE_KEEP",               "BTN_REFORGE_TAKE",
};

}  // namespace

// Adds one check and leaves those already in the list alone. Both tables have static storage, so
// they stay valid however late the check runs.
void AddRuneScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("rune screens", dataFolder, kRuneTemplates, kRuneTexts));
}

}  // namespace features
