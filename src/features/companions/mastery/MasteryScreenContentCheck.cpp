/*
 * Builds one asset check for the mastery screen from two constant tables, template paths paired
 * with root component names and the text keys, and appends it to the caller's list. The paths and
 * the title key are taken from the view classes' own constants, so they follow a change made
 * there. The component names and the other keys are literals and have to be kept in step by hand.
 */
#include "features/companions/mastery/MasteryScreenContentCheck.h"

#include <array>

#include "config/check/ScreenTemplateCheck.h"
#include "features/companions/mastery/MasterTableView.h"
#include "features/companions/mastery/MasteryPopup.h"
#include "features/companions/mastery/MasteryPopupInventoryView.h"
#include "features/companions/mastery/TrainMasterySuccessPopup.h"

namespace features {

namespace {

constexpr std::array<config::ScreenTemplate, 4> kMasteryTemplates{{
    {MasteryPopup::kTemplatePath, "MasteryPopup"},
    {MasterTableView::kItemPath, "MasteryItemView"},
    {MasteryPopupInventoryView::kRowPath, "MasteryPopupInventoryRowView"},
    {TrainMasterySuccessPopup::kTemplatePath, "TrainMasterySuccessPopup"},
}};
// The size is part of the type: a seventeenth key does not compile until it is raised, while a key
// removed without lowering it leaves a null pointer at the end.
constexpr std::array<const char*, 16> kMasteryTexts{
    MasteryPopup::kTitleKey,          "MASTERY_LV_FORMAT",          "LV",
    "LEVEL_MAX",                      "COMING_SOON",                "MASTERY_REACH_MAX_LEVEL",
    "TRAIN_MASTERY_REACH_MAX_LEVEL",  "MASTERY_SOUL_LINK_BONUS_DESC", "RUNE_NOT_MATCH",
    "OUT_OF_STOCK",                   "NEED_SELECT_AT_LEAST_1_MATERIAL", "NO_RUNE_IN_INVENTORY",
    "BTN_TRAIN_MASTERY",              "MASTERY_STAT_PREVIEW",       "TRAIN_MASTERY_SUCCESS",
    "RUNE_INVENTORY_TAB_OFFENSE",
};

}  // namespace

void AddMasteryScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("mastery screen", dataFolder, kMasteryTemplates, kMasteryTexts));
}

}  // namespace features
