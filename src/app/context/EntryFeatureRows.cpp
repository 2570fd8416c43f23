/*
 * Fills the application context's binders from fixed tables: shared signals, view-to-mediator
 * pairs and the features' own configurations. Nothing here keeps state; each function writes to
 * the binders passed in, so what a row finds there depends on the order of the calls.
 * EntryContext::MapBindings makes the signals first, then the commands and mediators, and runs the
 * feature configurations last, so that these find the shared rows in place. Rows name their types
 * as template arguments and are checked when compiled, so a new row needs its type's header
 * included above.
 */
#include "app/context/EntryRows.h"

#include <memory>

#include "app/assets/dynamic/DynamicAssetSignals.h"
#include "app/boot/TitleSceneProgressbarView.h"
#include "app/config/ConfigCheckSignals.h"
#include "app/hub/MainScenePopupMediator.h"
#include "av/localization/CheckAndInitLanguageCmd.h"
#include "av/localization/LanguageSignals.h"
#include "av/localization/ShowChangeLanguagePopupCmd.h"
#include "av/video/ShowStreamVideoPopupCmd.h"
#include "av/video/StreamVideoSignals.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "dungeon/commands/CheckEnterBloodyTowerFloorCmd.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/setup/LoadDungeonCmd.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/ui/hud/UpdateDisplayDamageTextCmd.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/arena/ArenaBindingConfig.h"
#include "features/companions/ancients/AncientBindingConfig.h"
#include "features/companions/MemoryShardBindingConfig.h"
#include "features/companions/soullink/SoulLinkBindingConfig.h"
#include "features/companions/mastery/MasteryBindingConfig.h"
#include "features/companions/pets/PetBindingConfig.h"
#include "features/crafting/CraftingBindingConfig.h"
#include "features/crafting/ui/ChestPopup.h"
#include "features/crafting/RuneBindingConfig.h"
#include "features/dailychallenge/DailyChallengeBindingConfig.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/LevelDesignTestBindingConfig.h"
#endif
#include "features/equipment/EquipmentBindingConfig.h"
#include "features/heroroster/CharacterSelectionPopup.h"
#include "features/heroroster/skills/SkillBindingConfig.h"
#include "features/liveevents/DemonInvasionBindingConfig.h"
#include "features/liveevents/EventLoginBindingConfig.h"
#include "features/liveevents/EventShopBindingConfig.h"
#include "features/liveevents/EventWarBindingConfig.h"
#include "features/liveevents/hub/EventPopup.h"
#include "features/liveevents/xmas/XmasLogin.h"
#include "features/achievement/AchievementBindingConfig.h"
#include "features/campaign/CampaignBindingConfig.h"
#include "features/dailylogin/DailyLoginBindingConfig.h"
#include "features/dailyquest/DailyQuestBindingConfig.h"
#include "features/liveevents/anniversary/FirstAnniversaryBindingConfig.h"
#include "features/media/MediaNotBuilt.h"
#include "features/online/social/FacebookBindingConfig.h"
#include "features/raidboss/RaidBossBindingConfig.h"
#include "features/shop/ShopBindingConfig.h"
#include "features/tutorial/TutorialNotBuilt.h"
#include "features/worldmap/NodeInfoPopup.h"
#include "features/worldmap/StarChests.h"
#include "features/worldmap/WorldMapSignals.h"
#include "features/worldmap/WorldmapPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "services/clouddata/CloudDataSignals.h"
#include "services/levelup/LevelUpSignals.h"
#include "services/startup/StartUpSignals.h"
#include "ui/dialogs/ScreenCoverPopups.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/UserDataView.h"
#include "ui/resources/UserResourcesView.h"
#include "ui/settings/SettingPopup.h"
#include "ui/settings/SettingSignals.h"
#include "userdata/CheckNewDayManager.h"

namespace app {

namespace {

// A new configuration, applied at once and dropped.
template <class Config>
void MapFeature(platform::inject::InjectionBinder& injection, platform::inject::CommandBinder& commands,
                platform::inject::MediationBinder& mediation) {
    // Config needs no common base class, only a default constructor and a MapBindings that takes
    // these three binders. The object is destroyed at the end of this statement, so a binding must
    // not keep a pointer or reference to its configuration: a factory lambda that captured the
    // configuration's this would dangle by the time the binder calls it later.
    std::make_unique<Config>()->MapBindings(injection, commands, mediation);
}

}  // namespace

// One instance per signal type is what joins both ends: a listener hears a dispatch only if both
// sides hold the same object. None of these rows is cross-context, and EntryContext shares only
// cross-context bindings, so a child context does not see these signals through its parent.
void BindEntrySignalSingletons(platform::inject::InjectionBinder& injection) {
    // These rows are keyed by type alone, so a class asks for the signal type without a name,
    // unlike the signal manager and the sub-system container, which EntryContext binds under
    // names.
    injection.Bind<features::ReshowWorldMapSignal>().ToSingleton();
    injection.Bind<app::OnChangeDisplayNameSuccessSignal>().ToSingleton();
    injection.Bind<features::ChangeScenarioDifficultySignal>().ToSingleton();
    injection.Bind<features::OnOpenStarChestSuccessSignal>().ToSingleton();
    injection.Bind<av::OnChangeLanguageSignal>().ToSingleton();
    injection.Bind<app::OnCreateCharacterSuccessSignal>().ToSingleton();
    injection.Bind<app::ShowCharacterSelectionPopupSignal>().ToSingleton();
    injection.Bind<app::OnDeleteCharacterSuccessSignal>().ToSingleton();
    injection.Bind<app::OnFinishCheckConfigSignal>().ToSingleton();
    injection.Bind<app::ShowConfigDownloadingProgressSignal>().ToSingleton();
    injection.Bind<av::ShowStreamVideoProgressTextSignal>().ToSingleton();
    injection.Bind<av::HideStreamVideoProgressTextSignal>().ToSingleton();
    injection.Bind<av::HideStreamVideoPopupSignal>().ToSingleton();
    injection.Bind<app::LoginGameErrorSignal>().ToSingleton();
    injection.Bind<app::LoginGameSuccessSignal>().ToSingleton();
    injection.Bind<features::OnSaveToCloudSuccessSignal>().ToSingleton();
    injection.Bind<ui::HideSettingPopupSIgnal>().ToSingleton();
    injection.Bind<DownloadDynamicAssetProgressSignal>().ToSingleton();
    injection.Bind<app::FinishPrepareToLoginSignal>().ToSingleton();
    injection.Bind<ui::OnBuyDoubleExppackageSuccessSignal>().ToSingleton();
    injection.Bind<ui::ShowPurchaseSkillPointPopupSignal>().ToSingleton();
    injection.Bind<ui::ShowBundlePackageThreeProductPopupSignal>().ToSingleton();
}

void BindEntryMediationRows(platform::inject::MediationBinder& mediation) {
    // The view type comes first and its mediator second. The binder is given types and not
    // objects, so no view or mediator is made here and the rows can be written before a screen
    // exists.
    mediation.Bind<features::WorldmapPopup, features::WorldMapPopupMediator>();
    mediation.Bind<ui::BlackMaskPopup, ui::BlackMaskPopupMediator>();
    mediation.Bind<ui::BlockInputPopup, ui::BlockInputPopupMediator>();
    mediation.Bind<features::NodeBoostItemContainer, features::NodeBoostItemContainerMediator>();
    // The pairing goes by type, not by matching names: UserDataView goes with
    // MainSceneUserDataMediator.
    mediation.Bind<ui::UserDataView, ui::MainSceneUserDataMediator>();
    mediation.Bind<features::StarChestProgressContainer, features::StarChestProgressContainerMediator>();
    mediation.Bind<features::ChestPopup, features::ChestPopupMediator>();
    mediation.Bind<ui::MainScenePopup, ui::MainScenePopupMediator>();
    mediation.Bind<features::CharacterSelectionPopup, features::CharacterSelectionPopupMediator>();
    mediation.Bind<features::StreamVideo, features::StreamVideoMediator>();
    mediation.Bind<ui::UserResourcesView, ui::UserResourcesMediator>();
    mediation.Bind<ui::SettingPopup, ui::SettingPopupMediator>();
    mediation.Bind<app::TitleSceneProgressbarView, app::TitleSceneProgressbarMediator>();
    mediation.Bind<features::NodeInfoPopup, features::NodeInfoPopupMediator>();
    mediation.Bind<ui::BackgroundPopup, ui::BackgroundPopupMediator>();
}

// Runs the configurations one after another with no catch: when one throws, what the earlier ones
// bound stays in the binders and the later ones are not run. If ShopBindingConfig throws, for
// example, the four before it have been applied, while AchievementBindingConfig and those after it
// have not.
void MapEntryFeatureConfigs(platform::inject::InjectionBinder& injection, platform::inject::CommandBinder& commands,
                            platform::inject::MediationBinder& mediation) {
    MapFeature<features::EquipmentBindingConfig>(injection, commands, mediation);
    MapFeature<features::SkillBindingConfig>(injection, commands, mediation);
    MapFeature<dailylogin::DailyLoginBindingConfig>(injection, commands, mediation);
    MapFeature<dailylogin::DailyRewardBindingConfig>(injection, commands, mediation);
    MapFeature<features::ShopBindingConfig>(injection, commands, mediation);
    MapFeature<achievement::AchievementBindingConfig>(injection, commands, mediation);
    MapFeature<features::FacebookBindingConfig>(injection, commands, mediation);
    MapFeature<dailyquest::DailyQuestBindingConfig>(injection, commands, mediation);
    MapFeature<features::MemoryShardBindingConfig>(injection, commands, mediation);
    MapFeature<features::RuneBindingConfig>(injection, commands, mediation);
    MapFeature<features::MasteryBindingConfig>(injection, commands, mediation);
    MapFeature<features::ArenaBindingConfig>(injection, commands, mediation);
    MapFeature<features::PetBindingConfig>(injection, commands, mediation);
    MapFeature<features::CraftingBindingConfig>(injection, commands, mediation);
    MapFeature<features::FirstAnniversaryBindingConfig>(injection, commands, mediation);
    MapFeature<features::RaidBossBindingConfig>(injection, commands, mediation);
    MapFeature<features::XmasBindingConfig>(injection, commands, mediation);
    MapFeature<features::AncientBindingConfig>(injection, commands, mediation);
    MapFeature<features::SoulLinkBindingConfig>(injection, commands, mediation);
    MapFeature<campaign::CampaignBindingConfig>(injection, commands, mediation);
    MapFeature<features::DailyChallengeBindingConfig>(injection, commands, mediation);
#ifdef GAME_DEVELOPER_TOOLS
    // Mapped only in builds with the developer tools: 27 configurations run with the macro
    // defined, 26 without it. The header is included under the same macro, so the two conditions
    // must change together. A later configuration must not count on these bindings, as they are
    // absent without the macro.
    MapFeature<features::LevelDesignTestBindingConfig>(injection, commands, mediation);
#endif
    MapFeature<features::EventWarBindingConfig>(injection, commands, mediation);
    MapFeature<features::EventLoginBindingConfig>(injection, commands, mediation);
    MapFeature<features::EventShopBindingConfig>(injection, commands, mediation);
    MapFeature<features::DemonInvasionBindingConfig>(injection, commands, mediation);
    // Last in the order, so it sees the bindings of the four event configurations just above as
    // well as those of the features before them.
    MapFeature<features::EventPopupBindingConfig>(injection, commands, mediation);
}

}  // namespace app
