#include "ui/dialogs/ShellContentChecks.h"

#include "app/boot/BootComponents.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "av/localization/LocalizationScope.h"
#include "av/localization/TermTable.h"
#include "dungeon/DungeonContentChecks.h"
#include "config/check/ScreenTemplateCheck.h"
#include "features/dailychallenge/screens/ChallengeScreenComponents.h"
#include "features/tower/TowerComponents.h"
#include "features/worldmap/WorldMapComponents.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/resources/ContentFolder.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "ui/account/AccountComponents.h"
#include "ui/adapt/ScreenAdaptation.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/challengemap/ChallengeMapComponents.h"
#include "ui/challengemap/ChallengeMapPopup.h"
#include "ui/dialogs/ButtonSellView.h"
#include "ui/dialogs/DialogComponents.h"
#include "ui/dialogs/EventNoticePopups.h"
#include "ui/dialogs/MessagePopups.h"
#include "ui/dialogs/ScreenCoverPopups.h"
#include "ui/dialogs/TooltipPopup.h"
#include "ui/dialogs/WaitingResponsePopup.h"
#include "ui/iteminfo/ItemInfoComponents.h"
#include "ui/prompts/PromptComponents.h"
#include "ui/main/MainSceneComponents.h"
#include "ui/main/MainScenePopup.h"
#include "ui/main/MainSceneSubPopup.h"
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

constexpr const char* kShellContentSource = "menu dialogs";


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
    {MainScenePopup::kTemplatePath, "MainScenePopup"},
    {MainSceneSubPopup::kTemplatePath, "MainSceneSubPopup"},
    {ChangeLanguagePopup::kTemplatePath, "ChangeLanguagePopup"},
    {ViewVideoAdsPopup::kTemplatePath, "ViewVideoAdsPopup"},
    {ButtonWatchAds::kTemplatePath, "ButtonWatchAds"},
    {ChallengeMapPopup::kTemplatePath, "ChallengeMapPopup"},
};

// The keys the dialogs and notices look up.
constexpr const char* kShellTexts[] = {
    "WAIT_RESPONSE_TIMEOUT",     "BTN_OK",                    "BTN_UNEQUIP",
    "REWARD_NOTIFY_UNLOCK_SKILL", "NOTIFY_UNLOCK_GAME_MODE",  "UNLOCK_ACHIEVEMENT_NOTIFY",
    "UNLOCK_DAILYQUEST_NOTIFY",  "PIGGY_CRYSTAL_SAVE_NOTIFY", "PIGGY_SOUL_SAVE_NOTIFY",
    "UNLOCK_CAMPAIGNQUEST_NOTIFY", "ITEM_TYPE_SOUL",          "LV",
    "CANT_BACK_IN_TUT",          "COMING_SOON",               "CLOSE_APP_CONFIRM_TEXT",
    "BTN_YES",                   "BTN_NO",                    "MISSION",
    "EVENT",                     "MAIN_SCENE_BUTTON_PIGGYBANk", "MAIN_SCENE_BUTTON_CRYSTAL_PIGGYBANk",
    "UNLOCK_AT_LEVEL",           "SETTING_APPLY_AFTER_RESET", "SETTING_LANGUAGE",
    "VIDEO_POINT",               "VIDEO_POINT_REQUIRE",       "BTN_WATCH",
    "CHALLENGE_MAP_POPUP_TITLE", "REQUIRED_MAP_FORMAT_SHORT",
    "REQUIRED_MAP_FORMAT",       "REQUIRED_LEVEL_FORMAT"};

void CheckShellContent(const std::filesystem::path& folder, platform::engine::AssetStore& assets,
                       std::vector<config::ContentFinding>& findings) {
    const auto add = [&findings](std::string message) { findings.push_back({kShellContentSource, std::move(message)}); };
    config::CheckScreenTemplates(assets, kShellTemplates, add);
    const av::TermTable texts = av::TermTable::Load(folder / std::string(av::LocalizationScope::kTextFolder));
    CheckMainSceneTemplates(assets, add);
    CheckChallengeMapTemplate(assets, add);
    for (const char* key : kShellTexts)
        if (!texts.HoldsTerm(key)) add(fmt::format("no text for '{0}'", key));
}

}  // namespace

void RegisterShellComponents(platform::engine::ComponentRegistry& registry) {
    RegisterDialogComponents(registry);
    RegisterScreenAdaptationComponents(registry);
    RegisterRewardComponents(registry);
    RegisterSettingComponents(registry);
    RegisterVideoAdsComponents(registry);
    RegisterItemInfoComponents(registry);
    RegisterPromptComponents(registry);
    RegisterAccountComponents(registry);
    features::RegisterWorldMapComponents(registry);
    features::RegisterTowerComponents(registry);
    features::RegisterChallengeScreenComponents(registry);
    RegisterMainSceneComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterBadgeComponents(registry);
    RegisterChallengeMapComponents(registry);
    RegisterResourceBarComponents(registry);
    app::RegisterTitleProgressBarComponent(registry);
}

std::vector<config::AssetCheck> ShellContentChecks(const std::optional<std::string>& dataFolder,
                                                   const std::filesystem::path& executable) {
    std::vector<config::AssetCheck> checks =
        dungeon::DungeonContentChecks(dataFolder, executable, &RegisterShellComponents);
    std::filesystem::path folder;
    if (dataFolder) {
        folder = *dataFolder;
    } else if (auto found = platform::engine::FindContentFolder(executable); found.Ok()) {
        folder = found.Value();
    }
    checks.push_back({kShellContentSource, [folder](platform::engine::AssetStore& assets,
                                                    std::vector<config::ContentFinding>& findings) {
                          CheckShellContent(folder, assets, findings);
                      }});
    return checks;
}

}  // namespace ui
