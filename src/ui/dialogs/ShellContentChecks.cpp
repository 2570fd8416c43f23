/*
 * Registers the components that the menu templates use and adds one content check covering those
 * templates and their texts. The two entry points are independent of each other: one fills a
 * component registry, the other appends to a list of checks. The check works from two fixed
 * tables, one pairing template paths with component names and one listing text keys. A dialog
 * added to the menus therefore needs its registration, its template row and its text keys kept in
 * step.
 */
#include "ui/dialogs/ShellContentChecks.h"

#include "config/check/ScreenTemplateCheck.h"
#include "ui/account/AccountComponents.h"
#include "ui/adapt/ScreenAdaptation.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/dialogs/ButtonSellView.h"
#include "ui/dialogs/DialogComponents.h"
#include "ui/dialogs/EventNoticePopups.h"
#include "ui/dialogs/MessagePopups.h"
#include "ui/dialogs/ScreenCoverPopups.h"
#include "ui/dialogs/TooltipPopup.h"
#include "ui/dialogs/WaitingResponsePopup.h"
#include "ui/prompts/PromptComponents.h"
#include "ui/resources/ResourceBarComponents.h"
#include "ui/rewards/AchievementUnlockNotifyPopup.h"
#include "ui/rewards/RewardReceivePopup.h"
#include "ui/rewards/RewardViews.h"
#include "ui/settings/ChangeLanguagePopup.h"
#include "ui/settings/SettingComponents.h"
#include "ui/videoads/ButtonWatchAds.h"
#include "ui/videoads/VideoAdsComponents.h"
#include "ui/videoads/ViewVideoAdsPopup.h"
#include "ui/widgets/WidgetComponents.h"

namespace ui {

namespace {

// The name under which this group of templates and texts is handed to the check.
constexpr const char* kShellContentSource = "menu dialogs";

// Each row pairs a template's path with the name of a component. The paths come from the classes'
// own constants, so a changed path is followed here, but the names are plain strings and must be
// edited by hand when a component is renamed. BackgroundPopup has two rows because two templates
// share that component.
constexpr config::ScreenTemplate kShellTemplates[] = {
    {ConfirmPopup::kTemplatePath, "ConfirmPopup"},
    {ConfirmWithSoulPopup::kTemplatePath, "ConfirmWithSoulPopup"},
    {ConfirmWithTitlePopup::kTemplatePath, "ConfirmWithTitlePopup"},
    {ErrorPopup::kTemplatePath, "ErrorPopup"},
    {TooltipPopup::kTemplatePath, "TooltipPopup"},
    {WaitingResponsePopup::kTemplatePath, "WaitingResponsePopup"},
    {BlockInputPopup::kTemplatePath, "BlockInputPopup"},
    {BlackMaskPopup::kTemplatePath, "BlackMaskPopup"},
    {BackgroundPopup::kTemplatePath, "BackgroundPopup"},
    {BackgroundPopup::kDemonInvasionTemplatePath, "BackgroundPopup"},
    {BannerPopup::kTemplatePath, "BannerPopup"},
    {AutoSaveNotifyPopup::kTemplatePath, "AutoSaveNotifyPopup"},
    {ButtonSellView::kTemplatePath, "ButtonSellView"},
    {RewardReceivePopup::kTemplatePath, "RewardReceivePopup"},
    {AchievementUnlockNotifyPopup::kTemplatePath, "AchievementUnlockNotifyPopup"},
    {SimpleRewardView::kTemplatePath, "SimpleRewardView"},
    {RewardReceiveView::kTemplatePath, "RewardReceiveView"},
    {ChangeLanguagePopup::kTemplatePath, "ChangeLanguagePopup"},
    {ViewVideoAdsPopup::kTemplatePath, "ViewVideoAdsPopup"},
    {ButtonWatchAds::kTemplatePath, "ButtonWatchAds"},
};

// The keys the dialogs and notices look up.
constexpr const char* kShellTexts[] = {
    "WAIT_RESPONSE_TIMEOUT",     "BTN_OK",                    "BTN_UNEQUIP",
    "REWARD_NOTIFY_UNLOCK_SKILL", "NOTIFY_UNLOCK_GAME_MODE",  "UNLOCK_ACHIEVEMENT_NOTIFY",
    "UNLOCK_DAILYQUEST_NOTIFY",  "PIGGY_CRYSTAL_SAVE_NOTIFY", "PIGGY_SOUL_SAVE_NOTIFY",
    "UNLOCK_CAMPAIGNQUEST_NOTIFY", "ITEM_TYPE_SOUL",          "LV",
    "CANT_BACK_IN_TUT",          "COMING_SOON",               "BTN_YES",
    "BTN_NO",                    "SETTING_APPLY_AFTER_RESET", "SETTING_LANGUAGE",
    "VIDEO_POINT",               "VIDEO_POINT_REQUIRE",       "BTN_WATCH",
    "REQUIRED_MAP_FORMAT_SHORT", "REQUIRED_MAP_FORMAT",       "REQUIRED_LEVEL_FORMAT"};

}  // namespace

// Fills the caller's registry with the components of the dialogs and of the other menu parts, one
// call per group. A new group of components needs its own call here.
void RegisterShellComponents(platform::engine::ComponentRegistry& registry,
                             const platform::ui::AtlasLibrary* atlases) {
    RegisterDialogComponents(registry);
    RegisterScreenAdaptationComponents(registry);
    // The only group that receives atlases; the pointer is passed on as it came, without a test
    // for null.
    RegisterRewardComponents(registry, atlases);
    RegisterSettingComponents(registry);
    RegisterVideoAdsComponents(registry);
    RegisterPromptComponents(registry);
    RegisterAccountComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterBadgeComponents(registry);
    RegisterResourceBarComponents(registry);
}

// Appends a single check for the whole group and leaves the entries already in the list as they
// are. Both tables are constants with static storage, so they still exist after this call returns.
void AddShellContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck(kShellContentSource, dataFolder, kShellTemplates, kShellTexts));
}

}  // namespace ui
