/*
 * Starts the application's context over the shipped data and checks what it binds, in which order,
 * and how its command chains run, wait, fail and end. Two hand-written tables, one of signals with
 * their commands and one of views with their mediators, are compared entry by entry with the
 * census each binder gives, and the chain tests reuse rows of the first as their expected runs. A
 * fixture supplies a clock, a queue, a data folder and a log capture, so that time passes only
 * where a test advances it. StepWatch records the commands as they run and can hold, release or
 * fail one of them. The tests share process-wide state (the service locator, the root context and
 * the routines' host), so a context has to be gone before the next one starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "app/assets/dynamic/InitDynamicAssetsCmd.h"
#include "app/boot/FinishSetupSubSystemsCmd.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "app/devtools/LoadSkillPreviewSceneCmd.h"
#include "app/devtools/LoadTestAISceneCmds.h"
#include "app/devtools/LoadTestBehaviourSceneCmd.h"
#include "app/devtools/LoadTestDungeonSceneCmd.h"
#include "app/devtools/LoadTestDailyChallengeSceneCmd.h"
#include "app/devtools/LoadTestRaidSceneCmd.h"
#include "app/devtools/LoadTestPvpSceneCmd.h"
#endif
#include "features/arena/ArenaSignals.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "app/boot/TitleSceneProgressbarView.h"
#include "app/config/CheckRemoteConfigVersionCommand.h"
#include "app/config/ConfigCheckSignals.h"
#include "app/config/LoadCachedFirebaseGameConfigCmd.h"
#include "app/config/LoadFirebaseGameConfigCmd.h"
#include "app/context/EntryContext.h"
#include "app/context/EntryContextView.h"
#include "app/context/EntryInjectionName.h"
#include "app/context/EntryRows.h"
#include "app/context/StartCommand.h"
#include "app/currency/CurrencyCommands.h"
#include "app/daily/OnThroughNewDayCmd.h"
#include "app/hub/MainSceneCommands.h"
#include "app/hub/MainScenePopupMediator.h"
#include "app/hub/challengemap/ChallengeMapPopup.h"
#include "app/levelup/CharacterLevelUpCacheData.h"
#include "app/levelup/CharacterLevelUpCmd.h"
#include "app/levelup/CharacterLevelUpPopup.h"
#include "app/login/CirrusAvailability.h"
#include "app/login/CloudPlatform.h"
#include "app/login/CloudStartUpCommands.h"
#include "app/login/LoginGameCmd.h"
#include "app/login/ValidateUserDataCmd.h"
#include "app/rewards/AddRewardFromItemInfoCmd.h"
#include "app/rewards/OpenRandomEquipmentTicketCmd.h"
#include "app/startup/CheckInitOrLoadUserDataCmd.h"
#include "app/startup/FinishCheckConfigCmd.h"
#include "app/startup/FinishValidateUserDataCmd.h"
#include "app/startup/InitDataManagerCmd.h"
#include "app/startup/ListenExceptionCmd.h"
#include "app/startup/TapToPlayCmd.h"
#include "app/startup/ValidateConfigCmd.h"
#include "app/time/GetTimeFromServerCmd.h"
#include "av/localization/CheckAndInitLanguageCmd.h"
#include "av/localization/LanguageSignals.h"
#include "av/localization/ShowChangeLanguagePopupCmd.h"
#include "av/video/ShowStreamVideoPopupCmd.h"
#include "av/video/StreamVideoSignals.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "config/registry/ConfigSubSystem.h"
#include "core/Service.h"
#include "core/loop/GameLoop.h"
#include "core/loop/GameLoopSubSytem.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "core/signals/SignalManager.h"
#include "core/signals/StartSignal.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesLoader.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "dungeon/commands/CheckEnterBloodyTowerFloorCmd.h"
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/setup/LoadDungeonCmd.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/ui/hud/UpdateDisplayDamageTextCmd.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "dungeon/signals/WinSignals.h"
#include "features/arena/ArenaBindingConfig.h"
#include "features/arena/ui/ShowUserMasteryInfoPopupCmd.h"
#include "features/arena/GetArenaLeaderBoardDataCmd.h"
#include "features/arena/ArenaRewardCommands.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "features/arena/ui/ArenaPreparationPopup.h"
#include "features/arena/ui/ArenaRankRewardsPopup.h"
#include "features/arena/ui/ArenaSeasonViews.h"
#include "features/arena/ui/StartNewSeasonPopup.h"
#include "features/arena/ui/UpdateSeasonEndTimeCmd.h"
#include "features/arena/ui/RewardListPopups.h"
#include "features/arena/ui/UserInfoPopup.h"
#include "features/arena/ui/ViewArenaUserInfoCmd.h"
#include "features/companions/AncientEnhanceMaterialData.h"
#include "features/companions/ancients/AncientBindingConfig.h"
#include "features/companions/ancients/AncientCommands.h"
#include "features/companions/ancients/AncientEnhanceInventoryView.h"
#include "features/companions/ancients/AncientEnhanceMaterialContainer.h"
#include "features/companions/ancients/AncientEnhanceStatContainer.h"
#include "features/companions/ancients/EnhanceAncientPopup.h"
#include "features/companions/MemoryShardBindingConfig.h"
#include "features/companions/mastery/MasteryBindingConfig.h"
#include "features/companions/mastery/MasteryCommands.h"
#include "features/companions/mastery/MasteryPopup.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/companions/mastery/TrainMasterySuccessPopup.h"
#include "features/companions/MemoryShardSignalManager.h"
#include "features/companions/memoryshards/CollectNewShardPopup.h"
#include "features/companions/memoryshards/MemoryShardPopup.h"
#include "features/companions/memoryshards/ViewMemoryShardStoryPopup.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "features/configuration/ConfigurationSignals.h"
#include "features/companions/CompanionsSignals.h"
#include "features/companions/pets/PetBindingConfig.h"
#include "features/companions/pets/PetInfoContainer.h"
#include "features/companions/pets/PetListPopup.h"
#include "features/companions/pets/PetManagerPopup.h"
#include "features/companions/soullink/SoulLinkBindingConfig.h"
#include "features/companions/soullink/SoulLinkPopup.h"
#include "features/companions/soullink/SoulLinkSignals.h"
#include "features/crafting/CraftingBindingConfig.h"
#include "features/crafting/CraftingCommands.h"
#include "features/crafting/CraftingDataManager.h"
#include "features/crafting/ui/ChestPopup.h"
#include "features/crafting/ui/RuneInfoView.h"
#include "features/crafting/ui/RuneManagerPopup.h"
#include "features/crafting/ui/RuneQuantityPopups.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/crafting/CraftingSignals.h"
#include "features/crafting/RuneBindingConfig.h"
#include "features/crafting/RuneCommands.h"
#include "features/crafting/ReforgeCommands.h"
#include "features/crafting/ui/ReforgeResultConfirmPopup.h"
#include "features/crafting/ui/CraftItemSuccessPopup.h"
#include "features/crafting/ui/CraftableItemInventoryView.h"
#include "features/crafting/ui/CraftableItemFilterPopup.h"
#include "features/crafting/ui/CraftingInventoryView.h"
#include "features/crafting/ui/CraftingMaterialInfoPopups.h"
#include "features/crafting/ui/CraftingMaterialManagerPopup.h"
#include "features/crafting/ui/CraftingPopup.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "features/crafting/ui/CraftingPopupSalvageView.h"
#include "features/crafting/RuneDataManager.h"
#include "features/crafting/RuneSignalManager.h"
#include "features/dailychallenge/CheckEnterDailyChallengeOfflineCmd.h"
#include "features/dailychallenge/DailyChallengeBindingConfig.h"
#include "features/dailychallenge/EnterDailyChallengeCmd.h"
#include "features/dailychallenge/battle/SelectChallengeBuffCmd.h"
#include "features/dailychallenge/screens/ChallengeResults.h"
#include "features/dailychallenge/screens/ChallengeSelectBuffPopup.h"
#include "features/dailychallenge/screens/DailyChallengePopup.h"
#include "features/achievement/AchievementBindingConfig.h"
#include "features/achievement/AchievementCommands.h"
#include "features/achievement/AchievementPopup.h"
#include "features/achievement/InitAchievementLogicCmd.h"
#include "features/campaign/CampaignBindingConfig.h"
#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignPopup.h"
#include "features/campaign/CampaignSignals.h"
#include "features/dailylogin/DailyLoginBindingConfig.h"
#include "features/dailylogin/DailyLoginCommands.h"
#include "features/dailylogin/DailyLoginPopup.h"
#include "features/dailylogin/DailyLoginSignals.h"
#include "features/dailylogin/DailyRewardPopup.h"
#include "features/dailyquest/DailyQuestBindingConfig.h"
#include "features/dailyquest/DailyQuestCommands.h"
#include "features/dailyquest/DailyQuestPopup.h"
#include "features/dailyquest/DailyQuestSignals.h"
#include "features/dailyquest/InitDailyQuestLogicCommand.h"
#include "features/devtools/DevToolsSignals.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "features/devtools/LevelDesignTestBindingConfig.h"
#endif
#include "features/devtools/LevelDesignTestSignalManager.h"
#include "features/equipment/CharacterEquipmentView.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentSlotView.h"
#include "features/equipment/EquipmentBindingConfig.h"
#include "dungeon/ui/inventory/ShowInventoryCmd.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/InventoryExpandPopup.h"
#include "features/equipment/gallery/CosmeticGalleryPopup.h"
#include "features/equipment/ui/AutoEquipEquipmentPopup.h"
#include "features/equipment/ui/AwakenEquipmentPopup.h"
#include "features/equipment/ui/AwakenEquipmentStatContainer.h"
#include "features/equipment/ui/AwakenEquipmentSuccessPopup.h"
#include "features/equipment/ui/AwakenMaterialContainer.h"
#include "features/equipment/ui/EquipmentComparerPopup.h"
#include "features/equipment/ui/EquipmentInfoLockButtonMediator.h"
#include "features/equipment/ui/EquipmentSkillInfoPopup.h"
#include "features/equipment/ui/SellAllEquipmentPopup.h"
#include "features/equipment/commands/AwakenCommands.h"
#include "features/equipment/commands/EnhanceEquipmentCmd.h"
#include "features/equipment/commands/EquipCommands.h"
#include "features/equipment/commands/InventoryCommands.h"
#include "features/equipment/commands/SellCommands.h"
#include "features/heroroster/CharacterSelectionPopup.h"
#include "features/heroroster/LoadCharacterSelectionScreenCmd.h"
#include "features/heroroster/RosterCommands.h"
#include "features/heroroster/RosterSignals.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/heroroster/skills/ui/PurchaseSkillPointPopup.h"
#include "features/heroroster/skills/ui/ControlLayoutPopup.h"
#include "features/heroroster/skills/ui/PvpSkillPreset.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "features/heroroster/skills/ui/SwapSkillPopup.h"
#include "features/heroroster/NewSkillUnlockDataManager.h"
#include "features/heroroster/NewSkillUnlockNotify.h"
#include "features/heroroster/NewSkillUnlockNotifyData.h"
#include "features/heroroster/skills/SkillBindingConfig.h"
#include "features/heroroster/skills/SkillCommands.h"
#include "features/liveevents/DemonInvasionBindingConfig.h"
#include "features/liveevents/DemonInvasionSignalManager.h"
#include "features/liveevents/EventLoginBindingConfig.h"
#include "features/liveevents/EventLoginSignalManager.h"
#include "features/liveevents/EventShopBindingConfig.h"
#include "features/liveevents/EventShopSignalManager.h"
#include "features/liveevents/EventWarBindingConfig.h"
#include "features/liveevents/EventWarSignalManager.h"
#include "features/liveevents/DemonInvasionCommands.h"
#include "features/liveevents/EventWarCommands.h"
#include "features/liveevents/screens/DemonInvasionLoginPopup.h"
#include "features/liveevents/screens/DemonInvasionMainPopup.h"
#include "features/liveevents/screens/DemonPassPopup.h"
#include "features/liveevents/screens/DemonRewardPopup.h"
#include "features/liveevents/screens/EventWarPopup.h"
#include "features/liveevents/hub/EventPopup.h"
#include "features/liveevents/login/EventLoginCommands.h"
#include "features/liveevents/login/EventLoginPopup.h"
#include "features/liveevents/shop/BuyEventTokenCmd.h"
#include "features/liveevents/xmas/XmasLogin.h"
#include "features/liveevents/xmas/XmasOnline.h"
#include "features/liveevents/xmas/XmasWar.h"
#include "features/liveevents/anniversary/FirstAnniversaryBindingConfig.h"
#include "features/liveevents/anniversary/FirstAnniversaryLogin.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuest.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuestPopup.h"
#include "features/notification/InitNotificationSystemCmd.h"
#include "features/liveevents/XmasOnlineTimer.h"
#include "features/media/MediaNotBuilt.h"
#include "features/online/AdsCommands.h"
#include "features/online/GiftCodeCommands.h"
#include "features/online/crosspromotion/CrossPromotionCommands.h"
#include "features/online/social/FacebookBindingConfig.h"
#include "features/online/social/FacebookCommunityPopup.h"
#include "features/online/social/FacebookRewardCommands.h"
#include "features/online/social/FacebookSignals.h"
#include "ui/prompts/PromptSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "features/raidboss/RaidBossBindingConfig.h"
#include "features/raidboss/RaidEntryCommands.h"
#include "features/raidboss/RaidLeaderboardCommands.h"
#include "features/raidboss/RaidRewardCommands.h"
#include "features/raidboss/RaidSeasonEntryCommands.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/ui/RaidFindPartyPopup.h"
#include "features/raidboss/ui/RaidGlobalProgressViews.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "features/raidboss/ui/RaidSeasonPopups.h"
#include "features/raidboss/ui/RaidUserInfoPopup.h"
#include "features/raidboss/ui/RaidPreparationViews.h"
#include "features/shop/BundlePackageOneProductNotifyManager.h"
#include "features/shop/PackagePlayTestData.h"
#include "features/shop/ShopBindingConfig.h"
#include "support/features/ShopBindingRows.h"
#include "features/shop/purchase/InitIapCommand.h"
#include "features/shop/purchase/OnPurchaseResultCommand.h"
#include "features/tower/BloodyTowerPopup.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialCommands.h"
#include "features/tutorial/TutorialNotBuilt.h"
#include "features/worldmap/BoostItemCmds.h"
#include "features/worldmap/CheckEnterNodeCmd.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "features/worldmap/EnterAdventureDungeonCmd.h"
#include "features/worldmap/NodeInfoPopup.h"
#include "features/worldmap/StarChests.h"
#include "features/worldmap/WorldMapScreenCmds.h"
#include "features/worldmap/WorldMapSignals.h"
#include "features/worldmap/WorldmapPopup.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/DependencyCheck.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Command.h"
#include "platform/inject/CommandWatch.h"
#include "platform/inject/Context.h"
#include "services/analytics/MarketingMetricManager.h"
#include "services/analytics/Metric.h"
#include "services/analytics/StartUpMetricCommands.h"
#include "services/clouddata/CloudDataSignals.h"
#include "services/currency/CurrencySignals.h"
#include "services/dungeonui/DungeonUiSignals.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "services/levelup/LevelUpSignals.h"
#include "services/online/OnlineSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/scenes/SceneLoaderSubSystem.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "support/app/ShippedEntrySources.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "ui/account/AccountCommands.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/dialogs/ScreenCoverPopups.h"
#include "ui/prompts/PromptCommands.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/UserDataView.h"
#include "ui/resources/UserResourcesView.h"
#include "ui/rewards/RewardCommands.h"
#include "ui/settings/InitSettingCmd.h"
#include "ui/settings/SettingPopup.h"
#include "ui/settings/SettingSignals.h"
#include "ui/settings/ShowSettingPopupCmd.h"
#include "ui/videoads/ViewVideoAdsPopup.h"
#include "userdata/CheckNewDayManager.h"
#include "userdata/cloud/CirrusAuth.h"

namespace GAME_FILE_LOCAL {

using platform::inject::BindingKind;

// The application context over the shipped data, with a clock that moves
// only when told.
class EntryContextTest : public ::testing::Test {
protected:
    // The routines' host is pointed at the manual time before a test builds a context, so the
    // waits that the start-up begins are counted on a clock the test controls. Members are
    // initialised before this body runs, so the time source already exists here.
    EntryContextTest() { core::KRELCoroutiner::UseTime(time); }
    // A destructor's body runs before the members are destroyed, so the host goes while the time
    // source it was given is still alive. Left to a later point, the host would outlive the clock
    // it reads.
    ~EntryContextTest() override { core::KRELCoroutiner::DestroyHost(); }

    // Builds a new set of sources at each call, but over the fixture's one time source, queue and
    // data folder. Two contexts started in the same test therefore work on the same account
    // folder. The folder is passed as a raw pointer and stays owned by the fixture, so a context
    // must not outlive the test body. With failSceneLoader true the scene loader's start-up
    // throws, which is how a test gets a failed start.
    std::shared_ptr<app::SubSystemSources> Sources(bool failSceneLoader = false) {
        auto sources = app_test::ShippedEntrySources(time, queue, folder.get());
        sources->failSceneLoaderStartUp = failSceneLoader;
        return sources;
    }

    // Lets one frame pass: the cloud database's start goes on a frame after
    // it has published whether the cloud can be used.
    void NextFrame() {
        // The clock moves before the frame is resumed, so that the routines woken by the frame
        // already see the new time. The step is 0.02 seconds, and one call is one frame: a routine
        // waiting for two frames would need two calls.
        time.Advance(0.02);
        core::KRELCoroutiner::Host().ResumeFrame();
    }

    // Being the first member, the capture is built before the others and destroyed after them, so
    // it covers everything a test logs. It counts across the whole test: a test that starts
    // several contexts finds the lines of all of them added up here.
    test_support::LogCapture log;
    // The clock has to be declared before the time source, which is built on it. Members are
    // initialised in the order they are declared, and swapping the two would hand the time source
    // a clock that has not been constructed yet.
    platform::engine::ManualMonotonicClock clock;
    // Tests move time through this object with Advance. It is shared by the routines' host and by
    // the sources of the contexts, so a single call moves the time for both.
    platform::engine::ManualTimeSource time{clock};
    // Shared between the sources of the contexts and, in the test that opens a cloud service, that
    // service and its dependency check. It belongs to the fixture and so outlives the contexts
    // created in a test body.
    platform::engine::MainThreadQueue queue;
    // The data folder the start-up keeps the account in.
    test_support::TempFolder dataFolder;
    // Opened on the path of the temporary folder above, which therefore has to be declared first.
    // On the way out the order reverses: this object is closed before the temporary folder it
    // stands on is destroyed.
    std::unique_ptr<platform::engine::PersistentFolder> folder =
        platform::engine::PersistentFolder::Open(dataFolder.Path()).Value();
};

// One expected entry of the command binder's census, compared with the real one field by field.
// The types are kept as type_index because a type_info can be neither copied into a vector nor
// assigned, while a type_index can and still compares by type.
struct CommandRow {
    std::type_index signal;
    // The order matters here: the vectors are compared as wholes, so two commands that change
    // places count as a difference even though the same commands are bound.
    std::vector<std::type_index> commands;
    // Tells a chain from a plain row. In a chain a command that waits or fails keeps the later
    // ones from running: a failure in the fourth step of the start-up row leaves four steps run.
    // In a plain row the others run regardless: when the first of the two commands of the remote
    // configuration check fails, the second still runs.
    bool inSequence;
};

// The application's signal-to-command bindings, in their order.
// The shop's rows, which come after the skills' (ending with the PvP skill
// guide) and the daily login's (ending with the video rows' claim), inserted
// into the rows written out below.
std::vector<CommandRow> WithShopRows(std::vector<CommandRow> rows) {
    // The place is found by its signal and not by a fixed index, because the developer rows above
    // it come and go with the build and would shift a number. The row of the daily reward's claim
    // has to stay in the list, since the insertion point is the element after the one found here.
    const auto afterSkills = std::find_if(rows.begin(), rows.end(), [](const CommandRow& row) {
        return row.signal == std::type_index(typeid(dailylogin::ClaimDailyRewardSignal));
    });
    // The shop's rows are gathered in a vector of their own first. Pushing them straight into the
    // list while looping could reallocate it and invalidate the iterator that marks the place.
    std::vector<CommandRow> shop;
    // A shop row comes as a signal with a single command, so it is widened here to the common
    // shape: a list of one command, not in sequence. Other shapes cannot be expressed by that
    // helper and would have to be written into the table itself.
    for (const auto& [signal, command] : test_support::ShopCommandRows()) shop.push_back({signal, {command}, false});
    // The insertion puts the whole block right behind the marked row and keeps the block's own
    // order. The marking iterator may be invalid after this call and is not used again.
    rows.insert(afterSkills + 1, shop.begin(), shop.end());
    return rows;
}

// The table is built on the first call and then shared, so the returned reference stays good for
// the rest of the run. Other helpers reach into it by position: index 0 is the start-up chain,
// index 1 the remote configuration check and index 2 the chain after the check. A row placed among
// these three changes what those helpers expect, so new rows belong further down, where the
// binding order calls for them.
const std::vector<CommandRow>& CommandRows() {
    // The three rows used by position stand before the first conditional block, so their indexes
    // are the same with and without the developer tools. Rows further down move between the two
    // builds. The order of the table is the order in which the context makes its bindings, and a
    // binding moved in the context has to be moved here as well.
    static const std::vector<CommandRow> rows = WithShopRows({
        {typeid(app::FinishSetupSubSystemsSignal), {typeid(app::InitDataManagerCmd), typeid(app::ValidateConfigCmd), typeid(app::InitFirebaseDatabaseCommand), typeid(app::InitCloudDataControllerCmd), typeid(app::InitFirebaseRemoteConfigCmd), typeid(app::ListenExceptionCmd), typeid(app::CheckInitOrLoadUserDataCmd), typeid(app::FinishSetupSubSystemsCmd), typeid(app::GetTimeFromServerCmd)}, true},
        {typeid(features::CheckRemoteConfigVersionSignal), {typeid(app::CheckRemoteConfigVersionCommand), typeid(app::ValidateConfigCmd)}, false},
        {typeid(app::OnFinishCheckConfigSignal), {typeid(app::InitDynamicAssetsCmd), typeid(features::InitCrossPromotionCmd), typeid(features::InitFirebaseGiftCodeOperationCommand), typeid(features::InitNotificationSystemCmd), typeid(features::InitInterstitialAdsCommand), typeid(app::LoadCachedFirebaseGameConfigCmd), typeid(app::LoadFirebaseGameConfigCmd), typeid(app::FinishInitGameSystemCmd)}, true},
        {typeid(app::LoadTitleSceneSignal), {typeid(app::LoadTitleSceneCmd)}, true},
        {typeid(app::ValidateUserDataSignal), {typeid(app::ValidateUserDataCmd), typeid(app::FinishValidateUserDataCmd), typeid(achievement::InitAchievementLogicCmd), typeid(dailyquest::InitDailyQuestLogicCommand), typeid(campaign::InitSevenDaysCampaignLogicCmd), typeid(features::InitIapCommand), typeid(services::InitMetricCommand), typeid(services::OnGameStartMetricCommand)}, true},
        {typeid(app::FinishLoadTitleSceneSignal), {typeid(app::InitSettingCmd)}, false},
        {typeid(app::InitDataManagerSignal), {typeid(app::InitDataManagerCmd)}, false},
        {typeid(userdata::OnThroughNewDaySignal), {typeid(app::OnThroughNewDayCmd)}, false},
        {typeid(app::LoadStartSceneSignal), {typeid(app::LoadStartSceneCmd)}, false},
        {typeid(dungeon::LoadDungeonSignal), {typeid(dungeon::LoadDungeonCmd)}, false},
#ifdef GAME_DEVELOPER_TOOLS
        {typeid(features::LoadTestAISceneSignal), {typeid(app::LoadTestAISceneCmd)}, false},
        {typeid(features::LoadTestAIStandaloneSceneSignal), {typeid(app::LoadTestAIStandaloneSceneCmd)}, false},
#endif
        {typeid(services::ShowErrorPopupSignal), {typeid(ui::ShowErrorPopupCmd)}, false},
        {typeid(dungeon::ShowWorldmapPopupSignal), {typeid(features::ShowWorldmapPopupCmd)}, false},
        {typeid(dungeon::ShowNodeInfoPopupSignal), {typeid(features::ShowNodeInfoPopupCmd)}, false},
        {typeid(features::CheckEnterNodeSignal), {typeid(features::CheckEnterNodeCmd)}, false},
#ifdef GAME_DEVELOPER_TOOLS
        // A release build has no developer scenes to load.
        {typeid(features::LoadTestDungeonSceneSignal), {typeid(app::LoadTestDungeonSceneCmd)}, false},
        {typeid(features::LoadTestBehaviourSceneSignal), {typeid(app::LoadTestBehaviourSceneCmd)}, false},
#endif
        {typeid(dungeon::AddCharacterExpSignal), {typeid(app::AddCharacterExpCmd)}, false},
        {typeid(dungeon::AddCharacterSoulSignal), {typeid(app::AddCharacterSoulCmd)}, false},
        {typeid(dungeon::ShowBlackMaskPopupSignal), {typeid(ui::ShowBlackMaskPopupCmd)}, false},
        {typeid(core::ScaleGameTimeSignal), {typeid(core::ScaleGameTimeCmd)}, false},
        {typeid(dungeon::ShowConfirmPopupSignal), {typeid(ui::ShowConfirmPopupCmd)}, false},
        {typeid(features::ShowArenaRankRewardConfirmPopupSignal), {typeid(features::ShowArenaRankRewardPopupCmd)}, false},
        {typeid(app::ConsumeSoulSignal), {typeid(app::ConsumeSoulCmd)}, false},
        {typeid(app::ConsumeCrystalSignal), {typeid(app::ConsumeCrystalCmd)}, false},
        {typeid(app::CharacterLevelUpSignal), {typeid(app::CharacterLevelUpCmd)}, false},
        {typeid(ui::ShowConfirmWithTitlePopupSignal), {typeid(ui::ShowConfirmWithTitlePopupCmd)}, false},
        {typeid(dungeon::ShowTooltipPopupSignal), {typeid(ui::ShowTooltipPopupCmd)}, false},
        {typeid(ui::ShowBlockInputPopupSignal), {typeid(ui::ShowBlockInputPopupCmd)}, false},
        {typeid(app::AddRewardFromItemInfoSignal), {typeid(app::AddRewardFromItemInfoCmd)}, false},
        {typeid(app::AddCharacterCrystalSignal), {typeid(app::AddCharacterCrystalCmd)}, false},
        {typeid(app::AddCharacterStaminaSignal), {typeid(app::AddCharacterStaminaCmd)}, false},
        {typeid(app::AddCharacterArenaKeySignal), {typeid(app::AddCharacterArenaKeyCmd)}, false},
        {typeid(ui::ShowRewardReceivePopupSignal), {typeid(ui::ShowRewardReceivePopupCmd)}, false},
        {typeid(dungeon::ShowSettingPopupSignal), {typeid(ui::ShowSettingPopupCmd)}, false},
        {typeid(ui::ShowContactUsPopupSignal), {typeid(ui::ShowContactUsPopupCmd)}, false},
        {typeid(ui::ShowCommunityPopupSignal), {typeid(ui::ShowCommunityPopupCmd)}, false},
        {typeid(app::ChangeDisplayNameSignal), {typeid(app::ChangeDisplayNameCmd)}, false},
        {typeid(ui::ShowChangeDisplayNamePopupSignal), {typeid(ui::ShowChangeDisplayNamePopupCmd)}, false},
        {typeid(features::ShowGiftCodePopupSignal), {typeid(features::ShowGiftCodePopupCmd)}, false},
        {typeid(app::OpenRandomEquipmentTicketSignal), {typeid(app::OpenRandomEquipmentTicketCmd)}, false},
        {typeid(ui::ShowMultiRewardReceivePopupSignal), {typeid(ui::ShowMultiRewardReceivePopupCmd)}, false},
        {typeid(features::OpenStarChestSignal), {typeid(features::OpenStarChestCmd)}, false},
        {typeid(ui::ShowWaitingResponsePopupSignal), {typeid(ui::ShowWaitingResponsePopupCmd)}, false},
        {typeid(app::TapToPlaySignal), {typeid(app::TapToPlayCmd)}, false},
        {typeid(ui::HideBlockInputPopupSignal), {typeid(ui::HideBlockInputPopupCmd)}, false},
        {typeid(features::TutorialCameraBlurSignal), {typeid(features::TutorialCameraBlurCmd)}, false},
        {typeid(dungeon::ShowMainScenePopupSignal), {typeid(ui::ShowMainScenePopupCmd)}, false},
        {typeid(dungeon::CheckAndLoadMainSceneSignal), {typeid(ui::CheckAndLoadMainSceneCmd)}, false},
        {typeid(av::ShowStreamVideoPopupSignal), {typeid(av::ShowStreamVideoPopupCmd)}, false},
        {typeid(features::EnterDungeonSignal), {typeid(features::EnterAdventureDungeonCmd)}, false},
        {typeid(dungeon::ShowSkillTreePopupSignal), {typeid(features::ShowSkillTreePopupCmd)}, false},
        {typeid(features::ShowCharacterLevelUpPopupSignal), {typeid(app::ShowCharacterLevelUpPopupCmd)}, false},
        {typeid(app::AddCharacterVideoTicketSignal), {typeid(app::AddCharacterVideoTicketCmd)}, false},
        {typeid(features::UpdateDisplayDamageTextSignal), {typeid(dungeon::UpdateDisplayDamageTextCmd)}, false},
        {typeid(features::UseBoostItemSignal), {typeid(features::UseBoostItemCmd)}, false},
        {typeid(features::UnUseBoostItemSignal), {typeid(features::UnUseBoostItemCmd)}, false},
        {typeid(features::OnPurchaseResultSignal), {typeid(features::OnPurchaseResultCommand)}, false},
        {typeid(features::ShowStarChestRewardPopupSignal), {typeid(features::ShowStartChestRewardPopupCmd)}, false},
        {typeid(features::ShowDeathPenaltyWarningPopupSignal), {typeid(features::ShowDeathPenaltyWarningPopupCmd)}, false},
        {typeid(dungeon::ShowDungeonDeathPenaltyPopupSignal), {typeid(features::ShowDungeonDeathPenaltyPopupCmd)}, false},
        {typeid(features::UseGiftCodeSignal), {typeid(features::UseGiftCodeCommand)}, false},
        {typeid(features::UseGiftCodeResultSignal), {typeid(features::UseGiftCodeResultCommand)}, false},
        {typeid(features::CompleteTutorialSignal), {typeid(features::CompleteTutorialCmd)}, false},
        {typeid(features::AddCompleteTutorialRewardSignal), {typeid(features::AddTutorialRewardCmd)}, false},
        {typeid(ui::ShowFacebookDataSelectionPopupSignal), {typeid(ui::ShowFacebookDataSelectionPopupCmd)}, false},
        {typeid(features::SendTutorialPrepareDataSignal), {typeid(features::SendTutorialPrepareDataCmd)}, false},
        {typeid(av::ShowChangeLanguagePopupSignal), {typeid(av::ShowChangeLanguagePopupCmd)}, false},
        {typeid(ui::HideBlackMaskPopupSignal), {typeid(ui::HideBlackMaskPopupCmd)}, false},
        {typeid(ui::ShowViewVideoAdsPopupSignal), {typeid(ui::ShowViewVideoAdsPopupCmd)}, false},
        {typeid(features::ShowChestPopupSignal), {typeid(features::ShowChestPopupCmd)}, false},
        {typeid(ui::ShowConfirmWithSoulPopupSignal), {typeid(ui::ShowConfirmWithSoulPopupCmd)}, false},
        {typeid(ui::ShowChallengeMapPopupSignal), {typeid(ui::ShowChallengeMapPopupCmd)}, false},
        {typeid(dungeon::ShowBloodyTowerPopupSignal), {typeid(features::ShowBloodyTowerPopupCmd)}, false},
#ifdef GAME_DEVELOPER_TOOLS
        {typeid(features::LoadTestAIPrepareSceneSignal), {typeid(app::LoadTestAIPrepareSceneCmd)}, false},
        {typeid(features::LoadTestPvpSceneSignal), {typeid(app::LoadTestPvpSceneCmd)}, false},
        {typeid(features::LoadTestDailyChallengeSceneSignal), {typeid(app::LoadTestDailyChallengeSceneCmd)}, false},
        {typeid(features::LoadSkillPreviewSceneSignal), {typeid(app::LoadSkillPreviewSceneCmd)}, false},
        {typeid(features::LoadTestRaidSceneSignal), {typeid(app::LoadTestRaidSceneCmd)}, false},
#endif
        {typeid(dungeon::CheckEnterBloodyTowerFloorSignal), {typeid(dungeon::CheckEnterBloodyTowerFloorCmd)}, false},
        {typeid(dungeon::EnterBloodyTowerSignal), {typeid(dungeon::EnterBloodyTowerCmd)}, false},
        {typeid(ui::ShowNotifyUnlockNewFeatureSignal), {typeid(ui::ShowNotifyUnlockNewFeatureCmd)}, false},
        {typeid(ui::ShowAskForRatePopupSignal), {typeid(ui::ShowAskForRatePopupCmd)}, false},
        {typeid(features::LoadCharacerSelectionScreenSignal), {typeid(features::LoadCharacterSelectionScreenCmd)}, false},
        {typeid(dungeon::LoadCharacerSelectionScreenSignal), {typeid(features::LoadCharacterSelectionScreenCmd)}, false},
        {typeid(features::CreateCharacterSignal), {typeid(features::CreateCharacterCmd)}, false},
        {typeid(features::SelectCharacterSignal), {typeid(features::SelectCharacterCmd)}, false},
        {typeid(features::DeleteCharacterSignal), {typeid(features::DeleteCharacterCmd)}, false},
        {typeid(app::FinishCheckConfigSignal), {typeid(app::FinishCheckConfigCmd)}, false},
        {typeid(features::AdjustAdsControllerConfigSignal), {typeid(features::AdjustAdsControllerConfigCommand)}, false},
        {typeid(features::CrossPromotionMetricSignal), {typeid(features::CrossPromotionMetricCmd)}, false},
        {typeid(ui::ShowCrossPromotionSignal), {typeid(features::ShowCrossPromotionCmd)}, false},
        {typeid(app::LoginGameSignal), {typeid(app::LoginGameCmd)}, false},
        {typeid(ui::ShowAutoSaveNotifyPopupSignal), {typeid(ui::ShowAutoSaveNotifyPopupCmd)}, false},
        {typeid(features::BuyCharacterSignal), {typeid(features::BuyCharacterCmd)}, false},
        {typeid(ui::ShowLinkAccountPopupSignal), {typeid(ui::ShowLinkAccountPopupCmd)}, false},
        {typeid(ui::ShowAskForSavePopupSignal), {typeid(ui::ShowAskForSavePopupCmd)}, false},
        {typeid(app::FinishDownloadDynamicAssetSignal), {typeid(app::FinishDownloadDynamicAssetCmd)}, false},
        {typeid(ui::ShowBackgroundPopupSignal), {typeid(ui::ShowBackgroundPopupCmd)}, false},
        {typeid(av::CheckAndInitLanguageSignal), {typeid(av::CheckAndInitLanguageCmd)}, false},
        {typeid(features::ShowSkillInfoPopupSignal), {typeid(features::ShowSkillInfoPopupCmd)}, false},
        {typeid(ui::ShowMainSceneSubPopupSigal), {typeid(ui::ShowMainSceneSubPopupCmd)}, false},
        {typeid(ui::ShowBannerPopupSignal), {typeid(ui::ShowBannerPopupCmd)}, false},
        // The feature configurations' rows.
        {typeid(dungeon::ShowEquipmentPopupSignal), {typeid(features::ShowEquipmentPopupCmd)}, false},
        {typeid(dungeon::ShowInventorySignal), {typeid(dungeon::ShowInventoryCmd)}, false},
        {typeid(features::EquipEquipmentSignal), {typeid(features::EquipEquipmentCmd)}, false},
        {typeid(features::UnEquipEquipmentSignal), {typeid(features::UnEquipEquipmentCmd)}, false},
        {typeid(features::ShowItemComparerPopupSignal), {typeid(features::ShowItemComparerPopupCmd)}, false},
        {typeid(features::ShowPreviewPopupInShopSignal), {typeid(features::ShowEquipmentPreviewPopupInShopCmd)}, false},
        {typeid(features::LockEquipmentSignal), {typeid(features::LockEquipmentCmd)}, false},
        {typeid(features::UnlockEquipmentSignal), {typeid(features::UnlockEquipmentCmd)}, false},
        {typeid(features::AutoEquipEquipmentSignal), {typeid(features::AutoEquipEquipmentCmd)}, false},
        {typeid(features::ShowAutoEquipEquipmentPopupSignal), {typeid(features::ShowAutoEquipEquipmentPopupCmd)}, false},
        {typeid(features::EnhanceEquipmentSignal), {typeid(features::EnhanceEquipmentCmd)}, false},
        {typeid(features::SellOneEquipmentSignal), {typeid(features::SellOneEquipmentCmd)}, false},
        {typeid(features::SellAllEquipmentSignal), {typeid(features::SellAllEquipmentCmd)}, false},
        {typeid(features::ShowSellAllEquipmentPopupSignal), {typeid(features::ShowSellAllEquipmentPopupCmd)}, false},
        {typeid(features::ShowInventoryExpandPopupSignal), {typeid(features::ShowInventoryExpandPopupCmd)}, false},
        {typeid(features::ExpandInventorySignal), {typeid(features::ExpandInventoryCmd)}, false},
        {typeid(features::ShowEquipmentPreviewPopupSignal), {typeid(features::ShowEquipmentPreviewPopupCmd)}, false},
        {typeid(features::EnableEquipmentVisualSignal), {typeid(features::EnableEquipmentVisualCmd)}, false},
        {typeid(features::DisableEquipmentVisualSignal), {typeid(features::DisableEquipmentVisualCmd)}, false},
        {typeid(features::ShowEquipmentSkillInfoPopupSignal), {typeid(features::ShowEquipmentSkillInfoPopupCmd)}, false},
        {typeid(features::ShowAwakenEquipmentPopupSignal), {typeid(features::ShowAwakenEquipmentPopupCmd)}, false},
        {typeid(features::AddAwakenEquipmentMaterialSignal), {typeid(features::AddAwakenEquipmentMaterialCmd)}, false},
        {typeid(features::RemoveAwakenEquipmentMaterialSignal), {typeid(features::RemoveAwakenEquipmentMaterialCmd)}, false},
        {typeid(features::AwakenEquipmentSignal), {typeid(features::AwakenEquipmentCmd)}, false},
        {typeid(features::ShowAwakenEquipmentSuccessPopupSignal), {typeid(features::ShowAwakenEquipmentSuccessPopupCmd)}, false},
        {typeid(features::UnequipAllEquipmentSignal), {typeid(features::UnequipAllEquipmentCmd)}, false},
        {typeid(dungeon::ShowCosmeticGalleryPopupSignal), {typeid(features::ShowCosmeticGalleryPopupCmd)}, false},
        {typeid(dungeon::ShowSkillManagerPopupSignal), {typeid(features::ShowSkillManagerPopupCmd)}, false},
        {typeid(dungeon::ShowTriedSkillSwapSignal), {typeid(features::ShowTriedSkillSwapCmd)}, false},
        {typeid(features::AddCharacterSkillPointSignal), {typeid(features::AddCharacterSkillPointCmd)}, false},
        {typeid(ui::ShowPurchaseSkillPointPopupSignal), {typeid(features::ShowPuchaseSkillPointPopupCmd)}, false},
        {typeid(features::PurchaseSkillPointSignal), {typeid(features::PurchaseSkillPointCmd)}, false},
        {typeid(features::ShowSwapSkillPopupSignal), {typeid(features::ShowSwapSkillPopupCmd)}, false},
        {typeid(features::SaveCharacterSkillDataSignal), {typeid(features::SaveCharacterSkillDataCmd)}, false},
        {typeid(features::ShowNewSkillUnlockNotifyPopupSignal), {typeid(features::ShowNewSkillUnlockNotifyPopupCmd)},
         false},
        {typeid(features::ShowControlLayoutPopupSignal), {typeid(features::ShowControlLayoutPopupCmd)}, false},
        {typeid(features::ChangeControllerLayoutSignal), {typeid(features::ChangeControllerLayoutCmd)}, false},
        {typeid(features::ShowPvpSkillGuidePopupSignal), {typeid(features::ShowPvpSkillGuidePopupCmd)}, false},
        {typeid(ui::ShowDailyLoginPopupSignal), {typeid(dailylogin::ShowDailyLoginPopupCmd)}, false},
        {typeid(dailylogin::ClaimDailyLoginRewardSignal), {typeid(dailylogin::ClaimDailyLoginRewardCmd)}, false},
        {typeid(dailylogin::ClaimDailyLoginBonusRewardSignal), {typeid(dailylogin::ClaimDailyLoginBonusRewardCmd)}, false},
        {typeid(ui::ShowDailyRewardPopupSignal), {typeid(dailylogin::ShowDailyRewardPopupCmd)}, false},
        {typeid(dailylogin::ClaimDailyRewardSignal), {typeid(dailylogin::ClaimDailyRewardCmd)}, false},
        {typeid(ui::ShowAchievementPopupSignal), {typeid(achievement::ShowAchievementPopupCmd)}, false},
        {typeid(achievement::ClaimAchievementSignal), {typeid(achievement::ClaimAchievementCmd)}, false},
        {typeid(features::SendLikeFacebookSignal), {typeid(features::SendLikeFacebookCmd)}, false},
        {typeid(features::SendInvitedFacebookSignal), {typeid(features::SendInviteFacebookCmd)}, false},
        {typeid(features::SendJoinFacebookSignal), {typeid(features::SendJoinFacebookCmd)}, false},
        {typeid(features::ShareFacebookSuccessSIgnal), {typeid(features::ShareFacebookSuccessCmd)}, false},
        {typeid(ui::ShowFacebookCommunityPopupSignal), {typeid(features::ShowFacebookCommunityPopupCmd)}, false},
        {typeid(features::ShowDailyQuestPopupSignal), {typeid(dailyquest::ShowDailyQuestPopupCmd)}, false},
        {typeid(dailyquest::ClaimDailyQuestSignal), {typeid(dailyquest::ClaimDailyQuestCmd)}, false},
        {typeid(dailyquest::ClaimMasterQuestSignal), {typeid(dailyquest::ClaimMasterQuestCmd)}, false},
        {typeid(features::ShowNewDailyQuestNotifyPopupSignal), {typeid(dailyquest::ShowDailyQuestNotifyPopupCmd)}, false},
        {typeid(features::ShowMemoryShardPopupSignal), {typeid(features::ShowMemoryShardPopupCmd)}, false},
        {typeid(features::ShowViewMemoryShardStoryPopupSignal), {typeid(features::ShowViewMemoryShardStoryPopupCmd)}, false},
        {typeid(features::ShowCollectNewShardPOpupSignal), {typeid(features::ShowCollectNewShardPopupCmd)}, false},
        {typeid(features::ShowRuneManagerPopupSignal), {typeid(features::ShowRuneManagerPopupCmd)}, false},
        {typeid(features::ShowSellRunePopupSignal), {typeid(features::ShowSellRunePopupCmd)}, false},
        {typeid(features::SellRuneSignal), {typeid(features::SellRuneCmd)}, false},
        {typeid(features::ShowCombineRunePopupSignal), {typeid(features::ShowCombineRunePopupCmd)}, false},
        {typeid(features::CombineRuneSignal), {typeid(features::CombineRuneCmd)}, false},
        {typeid(features::ShowViewRuneInfoPopupSignal), {typeid(features::ShowViewRuneInfoPopupCmd)}, false},
        {typeid(features::ShowViewRuneInfoPopupInShopSignal), {typeid(features::ShowViewRuneInfoPopupInShopCmd)}, false},
        {typeid(features::ShowDisassembleRunePopupSignal), {typeid(features::ShowDisassembleRunePopupCmd)}, false},
        {typeid(features::DisassembleRuneSignal), {typeid(features::DisassembleRuneCommand)}, false},
        {typeid(features::ShowChangeRunePopupSignal), {typeid(features::ShowChangeRunePopupCmd)}, false},
        {typeid(features::EquipRuneToSlotSignal), {typeid(features::EquipRuneToSlotCmd)}, false},
        {typeid(features::UnequipRuneSignal), {typeid(features::UnEquipRuneCmd)}, false},
        {typeid(features::ReforgeEquipmentWithRuneSignal), {typeid(features::ReforgeEquipmentWithRuneCmd)}, false},
        {typeid(features::ShowReforgeResultConfirmPopupSignal), {typeid(features::ShowReforgeResultConfirmPopupCmd)},
         false},
        {typeid(features::ReforgeConfirmTakeNewEquipmentSignal), {typeid(features::ReforgeConfirmTakeNewEquipmentCmd)},
         false},
        {typeid(dungeon::ShowMasteryPopupSignal), {typeid(features::ShowMasteryPopupCmd)}, false},
        {typeid(features::TrainMasterySignal), {typeid(features::TrainMasteryCmd)}, false},
        {typeid(features::TrainAllMasterySignal), {typeid(features::TrainAllMasteryCmd)}, false},
        {typeid(features::AddMaterialToTrainMasterySignal), {typeid(features::AddMaterialToTrainMasteryCmd)}, false},
        {typeid(features::RemoveMaterialToTrainMasterySignal), {typeid(features::RemoveMaterialToTrainMasteryCmd)}, false},
        {typeid(features::ShowTrainMasterySuccessPopupSignal), {typeid(features::ShowTrainMasterySuccessPopupCmd)}, false},
        {typeid(features::ShowArenaPreparationPopupSignal), {typeid(features::ShowArenaPreparationPopupCmd)}, false},
        {typeid(features::ShowArenaRewardListPopupSignal), {typeid(features::ShowArenaRewardListPopupCmd)}, false},
        {typeid(features::ShowArenaPromotionRankRewardListPopupSignal), {typeid(features::ShowArenaPromotionRankRewardListPopupCmd)}, false},
        {typeid(features::ShowArenaDailyRewardPopupSignal), {typeid(features::ShowArenaDailyRewardPopupCmd)}, false},
        {typeid(features::CheckEnterDuelArenaSignal), {typeid(features::CheckEnterDuelArenaCmd)}, false},
        {typeid(features::EnterDuelArenaSignal), {typeid(features::EnterDuelArenaCmd)}, false},
        {typeid(features::ClaimDuelArenaParticipateRewardSignal), {typeid(features::ClaimDuelArenaParticipateRewardCmd)}, false},
        {typeid(features::ShowStartNewSeasonPopupSignal), {typeid(features::ShowStartNewSeasonPopupCmd)}, false},
        {typeid(features::CheckShowArenaPopupSignal), {typeid(features::CheckShowArenaPopupCmd)}, false},
        {typeid(features::ArenaJoinNewSeasonSignal), {typeid(features::ArenaJoinNewSeasonCmd)}, false},
        {typeid(features::ShowCurrentSeasonPopupSignal), {typeid(features::ShowCurrentSeasonPopupCmd)}, false},
        {typeid(features::GetArenaLeaderBoardDataSignal), {typeid(features::GetArenaLeaderBoardDataCmd)}, false},
        {typeid(features::CheckEndSeasonRewardSignal), {typeid(features::CheckEndSeasonRewardCmd)}, false},
        {typeid(features::ClaimEndSeasonRewardSignal), {typeid(features::ClaimEndSeasonRewardCmd)}, false},
        {typeid(features::AddRewardFromClaimArenaEndSeasonSignal), {typeid(features::AddRewardFromClaimArenaEndSeasonCmd)}, false},
        {typeid(features::AddRewardFromArenaPromotionRewardSignal), {typeid(features::AddRewardFromArenaPromotionReward)}, false},
        {typeid(features::UpdateSeasonEndTimeSignal), {typeid(features::UpdateSeasonEndTimeCmd)}, false},
        {typeid(features::ShowUserInfoPopupSignal), {typeid(features::ShowUserInfoPopupCmd)}, false},
        {typeid(features::ViewArenaUserInfoSignal), {typeid(features::ViewArenaUserInfoCmd)}, false},
        {typeid(features::ShowUserMasteryInfoPopupSignal), {typeid(features::ShowUserMasteryInfoPopupCmd)}, false},
        {typeid(features::ShowPetListPopupSignal), {typeid(features::ShowPetListPopupCmd)}, false},
        {typeid(features::ShowPetManagerPopupSignal), {typeid(features::ShowPetManagerPopupCmd)}, false},
        {typeid(ui::ShowCraftingPopupSignal), {typeid(features::ShowCraftingPopupCmd)}, false},
        {typeid(features::ShowCraftingMaterialManagerPopupSignal), {typeid(features::ShowCraftingMaterialManagerPopupCmd)}, false},
        {typeid(features::ShowSellMaterialPopupSignal), {typeid(features::ShowSellMaterialPopupCmd)}, false},
        {typeid(features::ShowCraftingMaterialInfoPopupSignal), {typeid(features::ShowCraftingMaterialInfoPopupCmd)}, false},
        {typeid(features::ShowCraftItemSuccessPopupSignal), {typeid(features::ShowCraftItemSuccessPopupCmd)}, false},
        {typeid(features::ShowCraftableItemFilterPopupSignal), {typeid(features::ShowCraftableItemFilterPopupCmd)}, false},
        {typeid(features::SelectItemToSalvageSignal), {typeid(features::SelectItemToSalvageCmd)}, false},
        {typeid(features::ExtractItemToMaterialSignal), {typeid(features::ExtractItemToMaterialCmd)}, false},
        {typeid(features::CraftItemSignal), {typeid(features::CraftItemCmd)}, false},
        {typeid(features::SellMaterialSignal), {typeid(features::SellMaterialCmd)}, false},
        {typeid(features::ReceiveCraftItemSignal), {typeid(features::ReceiveCraftItemCmd)}, false},
        {typeid(features::ClaimCraftInitRewardsSignal), {typeid(features::ClaimCraftInitRewardsCmd)}, false},
        {typeid(ui::ShowFirstAnniversaryQuestPopupSignal), {typeid(features::ShowFirstAnniversaryQuestPopupCmd)}, false},
        {typeid(features::ClaimFirstAnniversaryQuestRewardSignal), {typeid(features::ClaimFirstAnniversaryQuestRewardCmd)}, false},
        {typeid(ui::ShowFirstAnniversaryLoginPopupSignal), {typeid(features::ShowFirstAnniversaryLoginPopupCmd)}, false},
        {typeid(dungeon::UpdateFirstAnniversaryQuestProgressSignal),
         {typeid(features::UpdateFirstAnniversaryQuestProgressCmd)}, false},
        {typeid(features::ClaimFirstAnniversaryLoginRewardSignal), {typeid(features::ClaimFirstAnniversaryLoginRewardCmd)}, false},
        {typeid(features::EnterRaidBossSignal), {typeid(features::EnterRaidBossCmd)}, false},
        {typeid(features::ShowRaidPreparationPopupSignal), {typeid(features::ShowRaidPreparationPopupCmd)}, false},
        {typeid(features::CheckEnterRaidOfflineSignal), {typeid(features::CheckEnterRaidOfflineCmd)}, false},
        {typeid(features::CheckEnterRaidOnlineSignal), {typeid(features::CheckEnterRaidOnlineCmd)}, false},
        {typeid(features::ShowRaidFindPartyPopupSignal), {typeid(features::ShowRaidFindPartyPopupCmd)}, false},
        {typeid(features::ShowRaidSeasonalRewardPopupSignal), {typeid(features::ShowRaidSeasonalRewardPopupCmd)}, false},
        {typeid(features::ShowRaidUserInfoSignal), {typeid(features::ShowRaidUserInfoCmd)}, false},
        {typeid(features::ShowRaidUserInfoPopupSignal), {typeid(features::ShowRaidUserInfoPopupCmd)}, false},
        {typeid(features::ShowRaidStartNewSeasonPopupSignal), {typeid(features::ShowRaidStartNewSeasonPopupCmd)}, false},
        {typeid(features::ShowRaidGlobalRewardPopupSignal), {typeid(features::ShowRaidGlobalRewardPopupCmd)}, false},
        {typeid(features::FindRaidPartySignal), {typeid(features::FindRaidPartyCmd)}, false},
        {typeid(features::CheckShowRaidPopupSignal), {typeid(features::CheckShowRaidPopupCmd)}, false},
        {typeid(features::GetRaidLeaderboardDataSignal), {typeid(features::GetRaidLeaderboardDataCmd)}, false},
        {typeid(features::ClaimRaidEndSeasonRewardSignal), {typeid(features::ClaimRaidEndSeasonRewardCmd)}, false},
        {typeid(features::AddRewardFromClaimRaidEndSeasonSignal), {typeid(features::AddRewardFromClaimRaidEndSeasonCmd)}, false},
        {typeid(features::UpdateRaidSeasonEndTimeSignal), {typeid(features::UpdateRaidSeasonEndTimeCmd)}, false},
        {typeid(features::LoadSeasonalRewardsStatusSignal), {typeid(features::LoadSeasonalRewardsStatusCmd)}, false},
        {typeid(features::LoadRaidRankDataSignal), {typeid(features::LoadRaidRankDataCmd)}, false},
        {typeid(features::LoadRaidGlobalProgressSignal), {typeid(features::LoadRaidGlobalProgressCmd)}, false},
        {typeid(features::LoadRaidGlobalRewardStatusSignal), {typeid(features::LoadRaidGlobalRewardStatusCmd)}, false},
        {typeid(features::ClaimRaidGlobalRewardSignal), {typeid(features::ClaimRaidGlobalRewardCmd)}, false},
        {typeid(features::AddRewardFromClaimRaidGlobalSignal), {typeid(features::AddRewardFromClaimRaidGlobalCmd)}, false},
        {typeid(features::AddCharacterRaidEntrySignal), {typeid(features::AddCharacterRaidEntryCmd)}, false},
        {typeid(ui::ShowXmasLoginPopupSignal), {typeid(features::ShowXmasLoginPopupCmd)}, false},
        {typeid(features::ClaimXmasLoginRewardSignal), {typeid(features::ClaimXmasLoginRewardCmd)}, false},
        {typeid(features::CheckClaimXmasOnlineSignal), {typeid(features::CheckClaimXmasOnlineCmd)}, false},
        {typeid(features::ValidateXmasOnlineTimeSignal), {typeid(features::ValidateXmasOnlineTimeCmd)}, false},
        {typeid(features::UpdateXmasWarQuestProgressSignal), {typeid(features::UpdateXmasWarQuestProgressCmd)}, false},
        {typeid(features::ClaimXmasWarMilestoneSignal), {typeid(features::ClaimXmasWarMilestoneCmd)}, false},
        {typeid(ui::ShowXmasWarPopupSignal), {typeid(features::ShowXmasWarPopupCmd)}, false},
        {typeid(ui::ShowXmasOnlinePopupSignal), {typeid(features::ShowXmasOnlinePopupCmd)}, false},
        {typeid(features::ShowEnhanceAncientPopupSignal), {typeid(features::ShowEnhanceAncientPopupCmd)}, false},
        {typeid(features::AddEnhanceAncientMaterialSignal), {typeid(features::AddEnhanceAncientMaterialCmd)}, false},
        {typeid(features::RemoveEnhanceAncientMaterialSignal), {typeid(features::RemoveEnhanceAncientMaterialCmd)}, false},
        {typeid(features::EnhanceAncientSignal), {typeid(features::EnhanceAncientCmd)}, false},
        {typeid(features::ShowEnhanceAncientSuccessPopupSignal), {typeid(features::ShowEnhanceAncientSuccessPopupCmd)}, false},
        {typeid(features::ShowSoulLinkPopupSignal), {typeid(features::ShowSoulLinkPopupCmd)}, false},
        {typeid(ui::ShowCampaignPopupSignal), {typeid(campaign::ShowCampaignPopupCmd)}, false},
        {typeid(campaign::UpdateCampaignQuestSignal), {typeid(campaign::UpdateCampaignQuestCmd)}, false},
        {typeid(campaign::ClaimCampaignQuestSignal), {typeid(campaign::ClaimCampaignQuestCmd)}, false},
        {typeid(campaign::UpdateCampaignArenaQuestSignal), {typeid(campaign::UpdateCampaignArenaQuestCmd)}, false},
        {typeid(features::EnterDailyChallengeSignal), {typeid(features::EnterDailyChallengeCmd)}, false},
        {typeid(features::SelectChallengeBuffSignal), {typeid(features::SelectChallengeBuffCmd)}, false},
        {typeid(features::CheckEnterDailyChallengeOfflineSignal), {typeid(features::CheckEnterDailyChallengeOfflineCmd)},
         false},
        {typeid(features::UpdateChallengeResultSignal), {typeid(features::UpdateChallengeResultCmd)}, false},
        {typeid(features::ShowChallengeSelectBuffPopupSignal), {typeid(features::ShowChallengeSelectBuffPopupCmd)}, false},
        {typeid(dungeon::ShowDailyChallengePopupSignal), {typeid(features::ShowDailyChallengePopupCmd)}, false},
#ifdef GAME_DEVELOPER_TOOLS
        {typeid(features::LoadTestLevelDesignSceneSignal), {typeid(features::LoadTestLevelDesignSceneCmd)}, false},
#endif
        {typeid(features::AddEventWarTokenSignal), {typeid(features::AddEventWarTokenCmd)}, false},
        {typeid(features::ClaimEventWarRewardSignal), {typeid(features::ClaimEventWarRewardCmd)}, false},
        {typeid(ui::ShowEventWarPopupSignal), {typeid(features::ShowEventWarPopupCmd)}, false},
        {typeid(features::ClaimEventLoginRewardSignal), {typeid(features::ClaimEventLoginRewardCmd)}, false},
        {typeid(ui::ShowEventLoginPopupSignal), {typeid(features::ShowEventLoginPopupCmd)}, false},
        {typeid(features::BuyEventTokenSignal), {typeid(features::BuyEventTokenCmd)}, false},
        {typeid(features::OnBuyDemonPassSignal), {typeid(features::OnBuyDemonPassCmd)}, false},
        {typeid(ui::ShowDemonDailyLoginSignal), {typeid(features::ShowDemonDailyLoginCmd)}, false},
        {typeid(dungeon::ShowMainDemonPopupSignal), {typeid(features::ShowMainDemonPopupCmd)}, false},
        {typeid(features::ShowDemonRewardPopupSignal), {typeid(features::ShowDemonRewardPopupCmd)}, false},
        {typeid(features::ShowDemonPassPopupSignal), {typeid(features::ShowDemonPassPopupCmd)}, false},
        {typeid(features::UnlockDemonPassSignal), {typeid(features::UnlockDemonPassCmd)}, false},
        {typeid(features::OnClaimRewardSignal), {typeid(features::OnClaimRewardCmd)}, false},
        {typeid(features::OnClaimDailySignal), {typeid(features::OnClaimDailyCmd)}, false},
        {typeid(features::AddEventDemonTokenSignal), {typeid(features::AddEventDemonTokenCmd)}, false},
        {typeid(ui::ShowEventPopupSignal), {typeid(features::ShowEventPopupCmd)}, false},
    });
    return rows;
}

// Walks the census and the table side by side, so it notices a missing row, an extra one, a
// changed command and a changed order. The census is taken right after the start without letting a
// frame pass, because bindings are made during the start and not by the later steps of the chain.
TEST_F(EntryContextTest, BindsEverySignalToItsCommandsInOrder) {
    app::EntryContext context(Sources());
    context.Start();
    // The start signal's one-off binding went with its dispatch.
    const auto census = context.Commands().Census();
    // The table has no row for the start signal. Had its binding outlived the dispatch, the census
    // would be one entry longer than the table and the size check below would stop the test.
    const auto& rows = CommandRows();
    // An assertion and not an expectation: the loop indexes the census by the table's positions,
    // and with a shorter census it would read past the end.
    ASSERT_EQ(census.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are numbered from 1 in the message, so "row 1" is index 0 of the table. The edge
        // cases further down use the same counting when they speak of row 2, which is index 1.
        SCOPED_TRACE(testing::Message() << "row " << i + 1);
        EXPECT_EQ(census[i].signal, rows[i].signal);
        EXPECT_EQ(census[i].commands, rows[i].commands);
        EXPECT_EQ(census[i].inSequence, rows[i].inSequence);
        // The start signal is the one bound for a single run. The rows that remain must survive
        // their dispatch, since a screen may send its signal again and again.
        EXPECT_FALSE(census[i].once);
    }
}

// The counterpart for screens: each view type is paired with the mediator that is made for it. The
// context's own pairs come first and those of the feature configurations after them, in the order
// in which the configurations are mapped.
TEST_F(EntryContextTest, BindsTheSharedScreensToTheirMediatorsInOrder) {
    app::EntryContext context(Sources());
    context.Start();
    // Unlike the command table this list is a local, non-const vector, because the shop's pairs
    // are inserted into it further down. Its element type is spelled out so that the typeid
    // expressions convert to type_index, which can be stored and compared.
    std::vector<std::pair<std::type_index, std::type_index>> expected = {
        {typeid(features::WorldmapPopup), typeid(features::WorldMapPopupMediator)},
        {typeid(ui::BlackMaskPopup), typeid(ui::BlackMaskPopupMediator)},
        {typeid(ui::BlockInputPopup), typeid(ui::BlockInputPopupMediator)},
        {typeid(features::NodeBoostItemContainer), typeid(features::NodeBoostItemContainerMediator)},
        {typeid(ui::UserDataView), typeid(ui::MainSceneUserDataMediator)},
        {typeid(features::StarChestProgressContainer), typeid(features::StarChestProgressContainerMediator)},
        {typeid(features::ChestPopup), typeid(features::ChestPopupMediator)},
        {typeid(ui::MainScenePopup), typeid(ui::MainScenePopupMediator)},
        {typeid(features::CharacterSelectionPopup), typeid(features::CharacterSelectionPopupMediator)},
        {typeid(features::StreamVideo), typeid(features::StreamVideoMediator)},
        {typeid(ui::UserResourcesView), typeid(ui::UserResourcesMediator)},
        {typeid(ui::SettingPopup), typeid(ui::SettingPopupMediator)},
        {typeid(app::TitleSceneProgressbarView), typeid(app::TitleSceneProgressbarMediator)},
        {typeid(features::NodeInfoPopup), typeid(features::NodeInfoPopupMediator)},
        {typeid(ui::BackgroundPopup), typeid(ui::BackgroundPopupMediator)},
        // The feature configurations' rows.
        {typeid(features::EquipmentPopup), typeid(features::EquipmentPopupMediator)},
        {typeid(features::EquipmentInventoryTabView), typeid(features::EquipmentInventoryTabMediator)},
        {typeid(features::EquipmentSlotView), typeid(features::EquipmentSlotMediator)},
        {typeid(features::CharacterEquipmentView), typeid(features::CharacterEquipmentMediator)},
        {typeid(features::EquipmentComparerPopup), typeid(features::EquipmentComparerPopupMediator)},
        {typeid(features::EquipmentInfoLockButton), typeid(features::EquipmentInfoLockButtonMediator)},
        {typeid(features::EquipmentInfoContainer), typeid(features::EquipmentInfoContainerMediator)},
        {typeid(features::SellAllEquipmentPopup), typeid(features::SellAllEquipmentPopupMediator)},
        {typeid(features::InventoryExpandPopup), typeid(features::InventoryExpandPopupMediator)},
        {typeid(features::EquipmentInventoryView), typeid(features::EquipmentInventoryMediator)},
        {typeid(features::CharacterStatDetail), typeid(features::CharacterStatDetailMediator)},
        {typeid(features::EquipmentInventoryItemView), typeid(features::EquipmentInventoryItemMediator)},
        {typeid(features::AwakenEquipmentInventoryView), typeid(features::AwakenEquipmentInventoryMediator)},
        {typeid(features::AwakenMaterialContainer), typeid(features::AwakenMaterialContainerMediator)},
        {typeid(features::AwakenEquipmentStatContainer), typeid(features::AwakenEquipmentStatContainerMediator)},
        {typeid(features::AwakenEquipmentPopup), typeid(features::AwakenEquipmentPopupMediator)},
        {typeid(features::AwakenEquipmentInventoryItemView), typeid(features::AwakenEquipmentInventoryItemMediator)},
        {typeid(features::PurchaseSkillPointPopup), typeid(features::PurchaseSkillPointPopupMediator)},
        {typeid(features::SkillManagerPopup), typeid(features::SkillManagerPopupMediator)},
        {typeid(features::ControlLayoutPopup), typeid(features::ControlLayoutPopupMediator)},
        {typeid(dailylogin::DailyLoginPopup), typeid(dailylogin::DailyLoginPopupMediator)},
        {typeid(dailylogin::DailyRewardPopup), typeid(dailylogin::DailyRewardPopupMediator)},
        {typeid(achievement::AchievementPopup), typeid(achievement::AchievementPopupMediator)},
        {typeid(features::FacebookLikeContainer), typeid(features::FacebookLikeContainerMediator)},
        {typeid(features::FacebookInviteContainer), typeid(features::FacebookInviteContainerMediator)},
        {typeid(features::FacebookLoginContainer), typeid(features::FacebookLoginContainerMediator)},
        {typeid(features::FacebookShareContainer), typeid(features::FacebookShareContainerMediator)},
        {typeid(dailyquest::DailyQuestPopup), typeid(dailyquest::DailyQuestPopupMediator)},
        {typeid(features::RuneManagerPopup), typeid(features::RuneManagerPopupMediator)},
        {typeid(features::SellRunePopup), typeid(features::SellRunePopupMediator)},
        {typeid(features::CombineRunePopup), typeid(features::CombineRunePopupMediator)},
        {typeid(features::DisassembleRunePopup), typeid(features::DisassembleRunePopupMediator)},
        {typeid(features::MasteryPopup), typeid(features::MasteryPopupMediator)},
        {typeid(features::ArenaTodayParticipationView), typeid(features::ArenaTodayParticipationMediator)},
        {typeid(features::ArenaPreparationPopup), typeid(features::ArenaPreparationPopupMediator)},
        {typeid(features::ArenaSeasonTimeLeftView), typeid(features::ArenaSeasonTimeLeftViewMediator)},
        {typeid(features::StartNewSeasonPopup), typeid(features::StartNewSeasonPopupMediator)},
        {typeid(features::UserInfoPopup), typeid(features::UserInfoPopupMediator)},
        {typeid(features::PetManagerInventoryView), typeid(features::PetManagerInventoryMediator)},
        {typeid(features::PetManagerPopup), typeid(features::PetManagerPopupMediator)},
        {typeid(features::PetListPopup), typeid(features::PetListPopupMediator)},
        {typeid(features::PetInfoContainer), typeid(features::PetInfoContainerMediator)},
        {typeid(features::CraftingPopup), typeid(features::CraftingPopupMediator)},
        {typeid(features::CraftingInventoryView), typeid(features::CraftingEquipmentInventoryMediator)},
        {typeid(features::CraftingPopupSalvageView), typeid(features::CraftingPopupSalvageMediator)},
        {typeid(features::CraftingPopupCraftView), typeid(features::CraftingPopupCraftMediator)},
        {typeid(features::CraftingInventoryItemView), typeid(features::CraftingInventoryItemMediator)},
        {typeid(features::CraftingMaterialManagerPopup), typeid(features::CraftingMaterialManagerPopupMediator)},
        {typeid(features::CraftableItemInventoryItemView), typeid(features::CraftableItemInventoryItemMediator)},
        {typeid(features::FirstAnniversaryQuestPopup), typeid(features::FirstAnniversaryQuestPopupMediator)},
        {typeid(features::FirstAnniversaryLoginPopup), typeid(features::FirstAnniversaryLoginPopupMediator)},
        {typeid(features::RaidPreparationPopup), typeid(features::RaidPreparationPopupMediator)},
        {typeid(features::RaidUserInfoPopup), typeid(features::RaidUserInfoPopupMediator)},
        {typeid(features::RaidSeasonTimeLeftView), typeid(features::RaidSeasonTimeLeftMediator)},
        {typeid(features::RaidPersonalInfoView), typeid(features::RaidPersonalInfoMediator)},
        {typeid(features::RaidGlobalProgressView), typeid(features::RaidGlobalProgressMediator)},
        {typeid(features::XmasLoginPopup), typeid(features::XmasLoginPopupMediator)},
        {typeid(features::XmasWarPopup), typeid(features::XmasWarPopupMediator)},
        {typeid(features::XmasOnlinePopup), typeid(features::XmasOnlinePopupMediator)},
        {typeid(features::EnhanceAncientPopup), typeid(features::EnhanceAncientPopupMediator)},
        {typeid(features::AncientEnhanceMaterialContainer), typeid(features::AncientEnhanceMaterialContainerMediator)},
        {typeid(features::AncientEnhanceStatContainer), typeid(features::AncientEnhanceStatContainerMediator)},
        {typeid(features::AncientEnhanceInventoryItemView), typeid(features::AncientEnhanceInventoryItemMediator)},
        {typeid(campaign::CampaignPopup), typeid(campaign::CampaignPopupMediator)},
        {typeid(features::EventWarPopup), typeid(features::EventWarPopupMediator)},
        {typeid(features::EventLoginPopup), typeid(features::EventLoginPopupMediator)},
        {typeid(features::DemonRewardPopup), typeid(features::DemonRewardPopupMediator)},
        {typeid(features::DemonInvasionLoginPopup), typeid(features::DemonInvasionLoginMediator)},
    };
    // The shop's popups come after the skills'.
    const auto afterSkills = std::find(expected.begin(), expected.end(),
                                       std::pair<std::type_index, std::type_index>(
                                           typeid(dailylogin::DailyRewardPopup), typeid(dailylogin::DailyRewardPopupMediator)));
    // The helper is called twice, once for each end of the range, so it has to hand back the same
    // container both times; iterators of two separate copies would not form a range. The pair
    // searched for above must be in the list, because the insertion goes behind it.
    expected.insert(afterSkills + 1, test_support::ShopMediatorRows().begin(), test_support::ShopMediatorRows().end());
    const auto& census = context.Mediation().Census();
    // The sizes are settled before the loop, which reads the census at the positions of the
    // expected list. A feature that gains a popup therefore fails here first, and its pair then
    // has to be added at the place where its configuration binds it.
    ASSERT_EQ(census.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // View and mediator are checked separately, so the message shows whether a whole row is
        // out of place (both differ) or just the mediator of a view was exchanged (the second
        // alone differs).
        EXPECT_EQ(census[i].view, expected[i].first) << "row " << i + 1;
        EXPECT_EQ(census[i].mediator, expected[i].second) << "row " << i + 1;
    }
}

// Where each injection binding stands in the census, or -1.
int PositionOf(const std::vector<platform::inject::InjectionCensusEntry>& census, std::type_index type,
               const std::string& name = {}) {
    // A linear search for an entry whose type and name both match. An unnamed binding has an empty
    // name, which is also the default argument, so leaving the name out finds just the unnamed
    // one. If a type and name stood twice in the census, the first place would be returned.
    for (std::size_t i = 0; i < census.size(); ++i)
        if (census[i].type == type && census[i].name == name) return static_cast<int>(i);
    // The position is returned as a signed int so that -1 can stand for "not there". Callers have
    // to test for it before using the result as an index.
    return -1;
}

// Checks the relative order of chosen bindings, not the complete census: others may stand between
// two expected ones without failing the test. It pins the kind and the scope as well, because the
// scope decides whether a child context can see the binding at all.
TEST_F(EntryContextTest, MakesTheInjectionBindingsInOrderWithTheirKindsAndScope) {
    app::EntryContext context(Sources());
    context.Start();
    const auto census = context.Injection().Census();
    // What is pinned for a single binding. The type and the name together identify it in the
    // census; the kind and the scope are then compared at the position found.
    struct Expected {
        std::type_index type;
        std::string name;
        BindingKind kind;
        bool crossContext;
    };
    // The first four bindings. Two of them carry a name, which is written out here as text: if the
    // context bound them under another name, the search would return -1 and the assertion in the
    // loop would end the test. The metric is the one bound as a ready value, and the start signal
    // is the one of the four that stays inside this context.
    std::vector<Expected> expected = {
        {typeid(core::StartSignal), "", BindingKind::Singleton, false},
        {typeid(services::Metric), "", BindingKind::Value, true},
        {typeid(core::SignalManager), "EntrySignalManager", BindingKind::Singleton, true},
        {typeid(core::DefaultSystem), "EntryDefaultSystem", BindingKind::Singleton, true},
    };
    // Signals that are bound for injection without the cross-context mark. They are listed in the
    // order of their bindings, which the loop below enforces, so a new one has to be put where the
    // context binds it.
    const std::vector<std::type_index> sharedSignals = {
        typeid(features::ReshowWorldMapSignal),
        typeid(app::OnChangeDisplayNameSuccessSignal),
        typeid(features::ChangeScenarioDifficultySignal),
        typeid(features::OnOpenStarChestSuccessSignal),
        typeid(av::OnChangeLanguageSignal),
        typeid(app::OnCreateCharacterSuccessSignal),
        typeid(app::ShowCharacterSelectionPopupSignal),
        typeid(app::OnDeleteCharacterSuccessSignal),
        typeid(app::OnFinishCheckConfigSignal),
        typeid(app::ShowConfigDownloadingProgressSignal),
        typeid(av::ShowStreamVideoProgressTextSignal),
        typeid(av::HideStreamVideoProgressTextSignal),
        typeid(av::HideStreamVideoPopupSignal),
        typeid(app::LoginGameErrorSignal),
        typeid(app::LoginGameSuccessSignal),
        typeid(features::OnSaveToCloudSuccessSignal),
        typeid(ui::HideSettingPopupSIgnal),
        typeid(app::DownloadDynamicAssetProgressSignal),
        typeid(app::FinishPrepareToLoginSignal),
        typeid(ui::OnBuyDoubleExppackageSuccessSignal),
        typeid(ui::ShowPurchaseSkillPointPopupSignal),
        typeid(ui::ShowBundlePackageThreeProductPopupSignal),
    };
    // The whole list is expected in one shape: unnamed, singleton and local to the application's
    // context. A child context therefore does not find these, as the test on child contexts shows
    // with ReshowWorldMapSignal.
    for (const auto& signal : sharedSignals) expected.push_back({signal, "", BindingKind::Singleton, false});
    // What the start command binds last.
    expected.push_back({typeid(core::RoutineRunner), "", BindingKind::Singleton, true});
    // These bindings stand behind all the signals, since they hand out parts of the started
    // sub-system container and can be made only once it has started. When a sub-system fails to
    // start, the routine runner is not bound, which another test checks.
    expected.push_back({typeid(core::ResourcesLoader), "", BindingKind::Singleton, true});
    expected.push_back({typeid(core::GameLoop), "", BindingKind::Singleton, true});
    // The configuration manager is bound as a value and not as a singleton, so the binder hands
    // out an object made elsewhere. That is also what lets a test unbind it and put another
    // manager in its place.
    expected.push_back({typeid(config::ConfigManager), "", BindingKind::Value, true});
    // Starts below any valid position, so that a first binding at position 0 still counts as
    // greater.
    int last = -1;
    // Each position found must be greater than the one before. Positions 0, 3, 4 pass, whereas 0,
    // 4, 3 fail at the third entry. The gap between 0 and 3 is allowed, because bindings that are
    // not listed may stand there.
    for (const Expected& e : expected) {
        const int at = PositionOf(census, e.type, e.name);
        // Has to be an assertion: the lines below use the position as an index into the census,
        // and -1 would turn into a huge one.
        ASSERT_GE(at, 0) << e.type.name();
        EXPECT_GT(at, last) << e.type.name();
        EXPECT_EQ(census[at].kind, e.kind) << e.type.name();
        EXPECT_EQ(census[at].crossContext, e.crossContext) << e.type.name();
        // Taken over even when the order check above has failed, so the following entries are
        // measured against the misplaced one. With several failures in a row, the first message is
        // the one to follow.
        last = at;
    }
}

// Ties the two ways of reaching a service together. The injection binder and the static locator
// must give the same objects, or one half of the program would work on a metric or a container
// that the other half never sees.
TEST_F(EntryContextTest, AfterStartTheServicesHoldTheFacadeAndTheStartedContainer) {
    app::EntryContext context(Sources());
    context.Start();
    EXPECT_TRUE(context.StartFailure().empty());
    const auto metric = context.Injection().Get<services::Metric>();
    EXPECT_EQ(core::Service::Get<services::Metric>(), metric);
    // The same metric is reached through the battle's type. The raw pointers are compared because
    // the two smart pointer types may differ; the comparison converts one pointer to the other's
    // type before it looks at the address.
    EXPECT_EQ(context.Injection().Get<dungeon::Metric>().get(), metric.get());
    // Fetched by its name, since the container is bound under a name and asking for the bare type
    // finds nothing. The locator, by contrast, keeps it by type alone.
    const auto system = context.Injection().Get<core::DefaultSystem>(app::EntryInjectionName::ENTRY_DEFAULT_SYSTEM);
    EXPECT_EQ(core::Service::Get<core::DefaultSystem>(), system);
    // Five sub-systems: the routine runner, the resources, the game loop, the configuration and
    // the scene loader. The checks below go through these one by one, so a sixth needs its own
    // line there and among the log messages.
    ASSERT_EQ(system->Count(), 5u);
    // In their order: each is found by its own type, and the bindings hand out those very parts.
    EXPECT_EQ(context.Injection().Get<core::RoutineRunner>().get(),
              static_cast<core::RoutineRunner*>(&system->GetSubSystem<core::RoutineRunnerSubSystem>()));
    // The container gives out the concrete sub-system while the binding is for the interface it
    // implements. The cast turns the address into the interface's before the comparison, because a
    // base part need not start at the same address as the whole object.
    EXPECT_EQ(context.Injection().Get<core::ResourcesLoader>().get(),
              static_cast<core::ResourcesLoader*>(&system->GetSubSystem<core::ResourcesSubSystem>()));
    // Were the binding to create a loop of its own, code that registers with it would never be
    // stepped by the sub-system that runs. Comparing the addresses rules that out.
    EXPECT_EQ(context.Injection().Get<core::GameLoop>().get(),
              static_cast<core::GameLoop*>(&system->GetSubSystem<core::GameLoopSubSytem>()));
    // Here two shared pointers are compared: the binding's value and the manager that the
    // configuration sub-system holds. They agree right after the start; binding a newer manager in
    // one of the two places does not by itself change the other.
    EXPECT_EQ(context.Injection().Get<config::ConfigManager>(),
              system->GetSubSystem<config::ConfigSubSystem>().GetConfigManager());
    // The returned reference is dropped. This test has no interface binding to compare the scene
    // loader with, so what is exercised is that the container can find it by its type.
    system->GetSubSystem<app::SceneLoaderSubSystem>();
    EXPECT_EQ(log.Count("StartCommand::Execute"), 1);
    // The exact count of one matters as much as the presence: two lines for a sub-system would
    // mean that it was started twice in a single context start.
    for (const char* name : {"RoutineRunnerSubSystem started", "ResourcesSubSystem started", "GameLoopSubSytem started",
                             "ConfigSubSystem started", "SceneLoaderSubSystem started"})
        EXPECT_EQ(log.Count(name), 1) << name;
    // Asks for the same named binding twice. A singleton binding has to give one instance both
    // times; a binding that makes a new object per request would give two different ones.
    EXPECT_EQ(context.Injection().Get<core::SignalManager>(app::EntryInjectionName::ENTRY_SIGNAL_MANAGER),
              context.Injection().Get<core::SignalManager>(app::EntryInjectionName::ENTRY_SIGNAL_MANAGER));
}

#ifdef GAME_DEVELOPER_TOOLS
// The manager set-up registers the feature registries the context binds:
// the service locator's level-design registry is the context's, holding
// the very signal its command is bound to.
TEST_F(EntryContextTest, TheManagerSetUpRegistersTheBoundLevelDesignRegistry) {
    app::EntryContext context(Sources());
    context.Start();
    ASSERT_TRUE(context.StartFailure().empty());
    // Taken from the static locator, whose entries are put there by the manager set-up during the
    // start. The null check that follows guards the member access further down.
    const auto registry = core::Service::Get<features::LevelDesignTestSignalManager>();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry, context.Injection().Get<features::LevelDesignTestSignalManager>());
    // Comparing the registries alone would not be enough: the signal inside must also be the
    // injected one. Otherwise a dispatch through the registry would go to a signal that has no
    // command bound to it.
    EXPECT_EQ(registry->LoadTestLevelDesignSceneSignal, context.Injection().Get<features::LoadTestLevelDesignSceneSignal>());
    // Releasing the managers empties the locator although the context is still alive. The chain
    // tests rely on this when they run the start-up row a second time on a context that has
    // already started.
    app::InitDataManagerCmd::ReleaseManagers();
    EXPECT_FALSE(core::Service::IsSet<features::LevelDesignTestSignalManager>());
}
#else
// A release build binds no developer tool: none of the test scenes' load
// signals has a command, and no level-design registry is registered.
TEST_F(EntryContextTest, AReleaseBuildBindsNoDeveloperTool) {
    app::EntryContext context(Sources());
    context.Start();
    ASSERT_TRUE(context.StartFailure().empty());
    // The signal types exist in a release build too, since their headers are included outside the
    // developer condition; what is left out there is the commands. The list has to be extended by
    // hand when a developer signal is added, as a signal missing from it is not looked for.
    const std::vector<std::type_index> developerSignals = {
        typeid(features::LoadTestAISceneSignal),        typeid(features::LoadTestAIStandaloneSceneSignal),
        typeid(features::LoadTestDungeonSceneSignal),   typeid(features::LoadTestAIPrepareSceneSignal),
        typeid(features::LoadSkillPreviewSceneSignal),  typeid(features::LoadTestBehaviourSceneSignal),
        typeid(features::LoadTestPvpSceneSignal),       typeid(features::LoadTestDailyChallengeSceneSignal),
        typeid(features::LoadTestRaidSceneSignal),      typeid(features::LoadTestLevelDesignSceneSignal),
    };
    // For each bound row, the number of times its signal appears in the list must be zero.
    // Searching the census, and not the command table of this test, makes the check independent of
    // what the table was told to leave out.
    for (const auto& row : context.Commands().Census())
        EXPECT_EQ(std::count(developerSignals.begin(), developerSignals.end(), row.signal), 0) << row.signal.name();
    EXPECT_FALSE(core::Service::IsSet<features::LevelDesignTestSignalManager>());
}
#endif

// The manager set-up registers the context's own registries: a signal
// fetched through a registry is the one the context hands out. The battle's
// loss reaches the registered bundle offer, and the marketing thresholds
// come from the remote configuration's built-in list.
TEST_F(EntryContextTest, TheManagerSetUpRegistersTheContextsOwnRegistries) {
    app::EntryContext context(Sources());
    context.Start();
    // Compared with an empty text and not just tested for emptiness, so that a failing start
    // prints its own message in the test output.
    ASSERT_EQ(context.StartFailure(), "");
    platform::inject::InjectionBinder& injection = context.Injection();
    // The set-up must register the registry that the context bound, not a new one of the same
    // type. Both expressions yield shared pointers, so equality means a single object.
    EXPECT_EQ(core::Service::Get<features::MemoryShardSignalManager>(), injection.Get<features::MemoryShardSignalManager>());
    EXPECT_EQ(core::Service::Get<features::RuneSignalManager>(), injection.Get<features::RuneSignalManager>());
    EXPECT_EQ(core::Service::Get<features::CraftingSignalManager>(), injection.Get<features::CraftingSignalManager>());
    EXPECT_EQ(core::Service::Get<features::EventWarSignalManager>(), injection.Get<features::EventWarSignalManager>());
    EXPECT_EQ(core::Service::Get<features::EventLoginSignalManager>(), injection.Get<features::EventLoginSignalManager>());
    EXPECT_EQ(core::Service::Get<features::EventShopSignalManager>(), injection.Get<features::EventShopSignalManager>());
    EXPECT_EQ(core::Service::Get<features::DemonInvasionSignalManager>(),
              injection.Get<features::DemonInvasionSignalManager>());
    // Going one level deeper: a signal held as a member of the registry is the one the binder
    // hands out. The commands are bound to the injected signal, so a dispatch through the registry
    // reaches them only if the two are the same object.
    EXPECT_EQ(core::Service::Get<features::RuneSignalManager>()->ShowChangeRunePopupSignal,
              injection.Get<features::ShowChangeRunePopupSignal>());
    EXPECT_EQ(core::Service::Get<features::CraftingSignalManager>()->ShowCraftingPopupSignal,
              injection.Get<ui::ShowCraftingPopupSignal>());
    EXPECT_EQ(core::Service::Get<features::DemonInvasionSignalManager>()->ShowMainDemonPopupSignal,
              injection.Get<dungeon::ShowMainDemonPopupSignal>());
    EXPECT_EQ(core::Service::Get<features::MemoryShardSignalManager>()->ShowMemoryShardPopupSignal,
              injection.Get<features::ShowMemoryShardPopupSignal>());

    const auto offer = core::Service::Get<features::BundlePackageOneProductNotifyManager>();
    ASSERT_NE(offer, nullptr);
    // The value before any loss, read first so that the 7 found below can be put down to the call
    // in between and not to something left from the start-up.
    EXPECT_EQ(offer->DungeonID(), -1);
    // The loss is reported through the interface that the battle uses and read back through the
    // concrete manager in the locator. This shows that the injected interface leads to the
    // registered manager. The 7 has no meaning of its own beyond being different from -1.
    injection.Get<dungeon::DungeonLoseBundleOffer>()->LoseOnDungeon(7);
    EXPECT_EQ(offer->DungeonID(), 7);

    const auto marketing = core::Service::Get<services::MarketingMetricManager>();
    ASSERT_NE(marketing, nullptr);
    // The threshold is expected without any server having answered: the value 25 comes from the
    // list that is built in. If that list is changed on purpose, this number has to follow.
    EXPECT_EQ(marketing->GetIntParameter(services::MarketingMetricType::LevelUp), 25);
    // The eleven lookups are made while the list is being built, before the first of them is
    // checked. The loop variable is a plain bool, so the types are told apart by their place in
    // the list alone.
    for (const bool registered :
         {core::Service::IsSet<features::PackagePlayTestData>(), core::Service::IsSet<app::CharacterLevelUpCacheData>(),
          core::Service::IsSet<features::NewSkillUnlockDataManager>(), core::Service::IsSet<features::NewSkillUnlockNotifyData>(),
          core::Service::IsSet<features::RuneDataManager>(), core::Service::IsSet<features::TrainMasteryDataManager>(),
          core::Service::IsSet<features::CraftingDataManager>(), core::Service::IsSet<features::AncientEnhanceMaterialData>(),
          core::Service::IsSet<features::SoulLinkDataManager>(), core::Service::IsSet<features::XmasOnlineTimer>(),
          core::Service::IsSet<features::TutorialManager>()})
        EXPECT_TRUE(registered);
}

// The clock steps the seasonal online timer once it is activated: a step of
// the simulation lowers the current hero's wait.
TEST_F(EntryContextTest, TheClockStepsTheSeasonalOnlineTimer) {
    app::EntryContext context(Sources());
    context.Start();
    ASSERT_EQ(context.StartFailure(), "");
    // The account is loaded by a later step of the start-up chain, which goes on a frame after the
    // start. Without this frame the chain would still stand at its third step and the lookup below
    // would find no account.
    NextFrame();
    const auto account = core::Service::Get<userdata::UserData>();
    ASSERT_NE(account, nullptr);
    // A raw pointer into the account, which stays its owner. The account was fetched as a shared
    // holder above and is kept to the end of the test, so the hero remains valid while the timer
    // counts it down.
    userdata::MainCharacterData* hero = account->GetCurrentCharacterData();
    ASSERT_NE(hero, nullptr);
    // The wait is set by hand so that the outcome does not depend on what a new hero starts with.
    // It must be well above the time that the loop lets pass, or the timer could run out in the
    // middle of the check.
    hero->GetXmasOnlineData().timeToClaim = 10.0f;
    // Until it is activated for a hero the timer has nothing to count down, so this call has to
    // come before the steps below. It takes the hero by reference, so the change shows up in the
    // same record that is read at the end.
    core::Service::Get<features::XmasOnlineTimer>()->Activate(*hero);
    // Five fixed steps of the loop, 20 ms each.
    for (int step = 0; step < 5; ++step) {
        // Five steps of 0.02 seconds let 0.1 seconds pass. The step goes through the fixed update
        // and not through the frame as in NextFrame, since it is the simulation's step that drives
        // this timer.
        time.Advance(0.02);
        core::KRELCoroutiner::Host().ResumeFixedUpdate();
    }
    // Checks just that the wait has become shorter, not that it stands at 9.9. The test thus holds
    // no matter how many of the five steps reach the timer, provided that one does.
    EXPECT_LT(hero->GetXmasOnlineData().timeToClaim, 10.0f);
}

TEST_F(EntryContextTest, AChildSeesOnlyTheCrossContextBindings) {
    app::EntryContext context(Sources());
    context.Start();
    // The parent is passed by address, and the child looks there for what it does not bind itself.
    // It is declared after the context, so it is destroyed first and never points at a parent that
    // is gone.
    platform::inject::Context child(&core::DLog::LogException, &context);
    const auto& parent = context.Injection();
    const auto& seen = child.Injection();
    // Equality with the parent's instance is the point. A child that made a second metric would
    // also find one, but its events would go somewhere else.
    EXPECT_EQ(seen.Get<services::Metric>(), parent.Get<services::Metric>());
    EXPECT_EQ(seen.Get<core::DefaultSystem>(app::EntryInjectionName::ENTRY_DEFAULT_SYSTEM),
              parent.Get<core::DefaultSystem>(app::EntryInjectionName::ENTRY_DEFAULT_SYSTEM));
    EXPECT_EQ(seen.Get<core::SignalManager>(app::EntryInjectionName::ENTRY_SIGNAL_MANAGER),
              parent.Get<core::SignalManager>(app::EntryInjectionName::ENTRY_SIGNAL_MANAGER));
    // These unnamed bindings carry the cross-context mark as well. Through them a battle's context
    // runs its routines and reads its tables on the application's sub-systems.
    EXPECT_EQ(seen.Get<core::RoutineRunner>(), parent.Get<core::RoutineRunner>());
    EXPECT_EQ(seen.Get<config::ConfigManager>(), parent.Get<config::ConfigManager>());
    // A signal bound to commands here is the one a child dispatches.
    EXPECT_EQ(seen.Get<dungeon::LoadDungeonSignal>(), parent.Get<dungeon::LoadDungeonSignal>());
    // Plain bindings stay in the application's context.
    EXPECT_FALSE(seen.HasBinding<features::ReshowWorldMapSignal>());
    // The control for the check before it: the signal is bound in the parent, so the child's
    // failure to find it comes from the scope and not from a binding that is missing altogether.
    EXPECT_TRUE(parent.HasBinding<features::ReshowWorldMapSignal>());
    // The sources and the start signal serve the application's own start. A child that could fetch
    // the start signal would be able to dispatch the application's start once more.
    EXPECT_FALSE(seen.HasBinding<app::SubSystemSources>());
    EXPECT_FALSE(seen.HasBinding<core::StartSignal>());
}

// A newer configuration manager bound in the old one's place reaches later
// injections; whoever holds the old one keeps it.
TEST_F(EntryContextTest, RebindingTheConfigurationManagerReachesLaterInjectionsOnly) {
    app::EntryContext context(Sources());
    context.Start();
    platform::inject::Context child(&core::DLog::LogException, &context);
    // A shared pointer taken before the exchange. It stands for an object that was injected
    // earlier and goes on using what it was given.
    const auto held = child.Injection().Get<config::ConfigManager>();
    // An empty loader is enough here, because the test compares which manager is handed out and
    // never reads a table from it.
    auto newer = std::make_shared<config::ConfigManager>(config::GameTableTypes(), config::TextAssetLoader{}, "2.0.0");
    // The exchange takes two steps: the old binding is removed and a new one is made. The new
    // binding gets the cross-context mark again, since a mark belongs to its binding; without it
    // the child below would no longer find a manager.
    context.Injection().Unbind<config::ConfigManager>();
    context.Injection().Bind<config::ConfigManager>().ToValue(newer).CrossContext();
    // The child existed before the exchange and still gets the newer manager, which shows that it
    // asks its parent at the time of the request and keeps no copy from an earlier one.
    EXPECT_EQ(child.Injection().Get<config::ConfigManager>(), newer);
    EXPECT_NE(held, newer);
    EXPECT_NE(held, nullptr);
}

// The play state serves the configuration sub-system's manager, the newer
// one once the sub-system swaps it in, and none once the context has gone;
// the battle reads that same play state.
TEST_F(EntryContextTest, ThePlayStateReadsTheConfigurationSubSystem) {
    // Held by a pointer so that the context can be ended in the middle of the test. The last
    // checks are about what is left once it has gone.
    auto context = std::make_unique<app::EntryContext>(Sources());
    context->Start();
    const std::shared_ptr<app::GameStaticData> playState = app::PlayState();
    const auto system = core::Service::Get<core::DefaultSystem>();
    auto& configs = system->GetSubSystem<config::ConfigSubSystem>();
    // Kept as a shared pointer, not a reference, because the sub-system lets go of this manager at
    // the swap below and the test still reads from it afterwards.
    const auto first = configs.GetConfigManager();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(playState->GetConfigManager(), first);
    platform::inject::Context child(&core::DLog::LogException, context.get());
    // Both sides are brought to the battle's interface before the addresses are compared. The
    // child gets the application's play state itself, so a swapped configuration reaches a battle
    // without a further step.
    EXPECT_EQ(child.Injection().Get<dungeon::GameStaticData>().get(), static_cast<dungeon::GameStaticData*>(playState.get()));

    // This manager is given the real built-in texts, unlike the empty one in the rebinding test,
    // since here it takes the place of the running configuration. The loader reads through the
    // resources sub-system, which therefore has to be started already.
    auto newer = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), config::BuiltInTextLoader(system->GetSubSystem<core::ResourcesSubSystem>().Assets()),
        "2.0.0");
    // The swap is made in the sub-system, and nothing is told to the play state. That the next
    // check sees the newer manager shows that the play state asks the sub-system at each request.
    configs.ReloadWithNewConfigManager(newer);
    EXPECT_EQ(playState->GetConfigManager(), newer);
    // Whoever fetched the old manager earlier can go on reading its tables. A swap in the middle
    // of someone's work does not take the data away from them.
    EXPECT_NE(first->GetConfig<config::DungeonConfig>(), nullptr);

    // The child is a local object and would live to the end of the test, past the parent it points
    // to. It is therefore taken out of the tree before the context is destroyed in the next step.
    platform::inject::Context::RemoveThroughRoot(child);
    context.reset();
    // With the context gone there is no configuration to read and the play state answers with
    // null. Code that may run during or after the shut-down has to be ready for that answer.
    EXPECT_EQ(playState->GetConfigManager(), nullptr);
    EXPECT_EQ(app::PlayState(), playState);
}

// A start is a one-time event, whether it is asked for through the context or through its signal.
// Both ways are tried after a completed start, and the counts at the end must be those of a single
// one.
TEST_F(EntryContextTest, ASecondStartOrStartSignalRunsNothing) {
    app::EntryContext context(Sources());
    context.Start();
    context.Start();
    EXPECT_TRUE(context.Commands().Census().front().signal != std::type_index(typeid(core::StartSignal)));
    // The signal can still be fetched, because its injection binding stays. What has gone is the
    // command that was bound to it for one run, so the dispatch finds nobody to run.
    context.Injection().Get<core::StartSignal>()->Dispatch();
    EXPECT_EQ(log.Count("StartCommand::Execute"), 1);
    // A start command that ran twice on the same container would leave ten sub-systems in it, or a
    // new container under the same name. The count of five speaks against the first; the log count
    // above covers both.
    EXPECT_EQ(context.Injection().Get<core::DefaultSystem>(app::EntryInjectionName::ENTRY_DEFAULT_SYSTEM)->Count(), 5u);
}

TEST_F(EntryContextTest, ACommandNotBuiltYetSaysSoOnceAndFinishes) {
    app::EntryContext context(Sources());
    context.Start();
    const auto blur = context.Injection().Get<features::TutorialCameraBlurSignal>();
    // Two dispatches with different arguments, so that the single log line expected below shows
    // the message being given once per command and not once per run.
    blur->Dispatch(true);
    blur->Dispatch(false);
    EXPECT_EQ(log.Count("TutorialCameraBlurCmd is not built yet"), 1);
    // A command that stands in for a part still to come must finish by itself. If it held itself
    // open, the runs would pile up here, and in a chain it would stop the steps behind it.
    EXPECT_EQ(blur->BoundCommands().WaitingRuns(), 0u);
}

// Removing a child leaves the sub-systems running; removing the root
// shuts them down and takes them out of the services.
TEST_F(EntryContextTest, RemovalOfAChildAndOfTheRoot) {
    app::EntryContext context(Sources());
    context.Start();
    platform::inject::Context child(&core::DLog::LogException, &context);
    const auto system = core::Service::Get<core::DefaultSystem>();
    ASSERT_NE(system, nullptr);
    // The removal of the child is done by way of the root, and the two checks after it make sure
    // that only the child went: the container is still the same object and the metric is still
    // registered.
    platform::inject::Context::RemoveThroughRoot(child);
    EXPECT_EQ(core::Service::Get<core::DefaultSystem>(), system);
    EXPECT_TRUE(core::Service::IsSet<services::Metric>());

    // The same call made on the root itself ends the application: the entries leave the locator.
    // The context object is still on the stack and its destructor runs later, on a context that
    // has already been removed.
    platform::inject::Context::RemoveThroughRoot(context);
    EXPECT_FALSE(core::Service::IsSet<core::DefaultSystem>());
    EXPECT_FALSE(core::Service::IsSet<services::Metric>());
}

TEST_F(EntryContextTest, ASubSystemThatThrowsStopsTheStartAndTheChain) {
    // The flag makes the scene loader throw during its start-up. The exception does not reach this
    // test: Start returns normally and the reason has to be read from StartFailure.
    app::EntryContext context(Sources(true));
    context.Start();
    // The text is put together from the sub-system's name and the exception's own message. The
    // same text goes to the error log, so the cause can be found without asking the context.
    EXPECT_EQ(context.StartFailure(), "SceneLoaderSubSystem failed to start: asked to fail");
    EXPECT_TRUE(log.HasError("SceneLoaderSubSystem failed to start: asked to fail"));
    // A half-started container is not left in the locator. Code that asks for it after a failed
    // start finds nothing, instead of a container whose parts are partly running.
    EXPECT_FALSE(core::Service::IsSet<core::DefaultSystem>());
    EXPECT_FALSE(context.Injection().HasBinding<core::RoutineRunner>());
}

// What the application's bindings ran, in order. The watch can hold one
// step open as an asynchronous step does (released later by the test), let
// one step release itself while it runs, or make one step fail.
class StepWatch {
public:
    // What to do when the chosen step comes up. Hold keeps it open until ReleaseHeld is called, as
    // an answer that arrives later would. ReleaseWhileRunning retains and releases it at once, as
    // an answer that is already there would. Fail throws in its place.
    enum class Does { Hold, ReleaseWhileRunning, Fail };

    // The callback captures the address of this object, so a StepWatch must stay where it was
    // made. A test that needs a second one therefore keeps it behind a unique_ptr and replaces the
    // whole object instead of assigning to it.
    StepWatch() : watch([this](platform::inject::CommandBase& command) { Saw(command); }) {}

    // Chooses one step and what happens to it; a second call replaces the first choice. If it is
    // never called, the watch merely records.
    void At(std::type_index step, Does does) {
        target = step;
        action = does;
    }
    // Releases the held step; a second call does nothing.
    void ReleaseHeld() {
        // The lock gives nothing when no step was held or when the held command has been destroyed
        // since, and in both cases the call has no effect.
        if (const auto command = held.lock()) command->Release();
    }

    // Public, because tests edit it: they clear it between two dispatches or take off the start
    // command to compare the rest with a row of the table.
    std::vector<std::type_index> ran;

private:
    // Runs for each command before the command's own work. The order of the records shows this: a
    // step that dispatches another signal from inside itself stands before the commands of that
    // signal.
    void Saw(platform::inject::CommandBase& command) {
        // Applied to a reference to a polymorphic base, typeid gives the type of the actual
        // command and not CommandBase. This is what makes the records comparable with the types in
        // the table.
        const std::type_index step = typeid(command);
        // Recorded before the step is acted on, so a step that is held or fails is part of the
        // list. That is why a hold at the third step is checked against three commands and a
        // failure at the fourth against four.
        ran.push_back(step);
        if (step != target) return;
        switch (action) {
            case Does::Hold:
                // The step is retained before it is remembered, so it is already open when the
                // watch returns and the chain looks whether it may go on.
                command.Retain();
                held = command.weak_from_this();
                break;
            case Does::ReleaseWhileRunning:
                command.Retain();
                // Both calls happen before the step's own code has run. The chain must not go on
                // from inside this release, but only when the step returns, and then once.
                command.Release();
                break;
            // Thrown from the watch, which counts as a failure of the step itself. The text is
            // what the test on failing steps looks for in the log.
            case Does::Fail: throw std::runtime_error("the step failed");
        }
    }

    // No command has the type void, so this start value matches none and a new watch leaves the
    // steps alone until At is called.
    std::type_index target = typeid(void);
    Does action = Does::Hold;
    // A weak pointer, so that the watch does not keep a finished command alive and change how long
    // it lives. It also makes a late release harmless to a command that has already gone.
    std::weak_ptr<platform::inject::CommandBase> held;
    // Declared last, so it is constructed after the fields that the callback uses and destroyed
    // before them. With another order, a command could be reported to a watch whose list does not
    // exist.
    platform::inject::CommandWatch watch;
};

// Stands for an answer that arrives on a later tick. The routine keeps a reference to the watch
// across its wait, so the watch must still exist when the frame that wakes it is resumed.
core::Routine ReleaseNextFrame(StepWatch& steps) {
    co_await core::WaitFrames{1};
    steps.ReleaseHeld();
}

// The first n commands of a row.
std::vector<std::type_index> FirstOf(const std::vector<std::type_index>& commands, std::size_t n) {
    // n must not exceed the number of commands, since the end is reached by plain iterator
    // arithmetic. It is cast because iterator offsets are signed while the count is not. For the
    // start-up row and n = 3 the result ends with the cloud database's start.
    return {commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(n)};
}

// The row of nine commands bound to the signal that the finished sub-system set-up sends. It
// refers into the shared table, so a change to that row changes what the chain tests expect as
// well.
const std::vector<std::type_index>& StartUpChain() { return CommandRows()[0].commands; }
// What the chain after the configuration check runs: its row, with the
// dynamic-assets step's finish right after that step, which dispatches it
// from inside itself when every asset is built in.
std::vector<std::type_index> AfterConfigCheckRun() {
    // A copy, because the row in the shared table must not be altered. The row has eight commands,
    // and with the one inserted below the expected run has nine.
    std::vector<std::type_index> run = CommandRows()[2].commands;
    // Put at position 1, right behind the dynamic-assets step at position 0. The inserted command
    // belongs to another signal and so is not part of the row, but the watch sees it run in
    // between.
    run.insert(run.begin() + 1, typeid(app::FinishDownloadDynamicAssetCmd));
    return run;
}

// The start-up chain on the context's own row: a step that holds itself
// open (the cloud database's start, the third) stops the chain there; its
// release a tick later runs the rest, each step once, and a second release
// runs nothing.
TEST_F(EntryContextTest, TheStartUpChainWaitsOnAStepHeldOpenUntilItReleases) {
    app::EntryContext context(Sources());
    context.Start();
    // Lets the chain that the start itself dispatched run to its end before the watch is made.
    // Otherwise the rest of that first run would be mixed into the list of the run under test.
    NextFrame();
    StepWatch steps;
    steps.At(typeid(app::InitFirebaseDatabaseCommand), StepWatch::Does::Hold);
    const auto chain = context.Injection().Get<app::FinishSetupSubSystemsSignal>();
    // As in a new process: the managers the start made are not there.
    app::InitDataManagerCmd::ReleaseManagers();
    chain->Dispatch();
    EXPECT_EQ(steps.ran, FirstOf(StartUpChain(), 3));
    // One run is counted as waiting: the chain that stands at its third step. The count is per run
    // and not per command, so the six commands still to come do not show up in it.
    EXPECT_EQ(chain->BoundCommands().WaitingRuns(), 1u);

    // The step's answer comes a tick later.
    context.Injection().Get<core::RoutineRunner>()->StartRoutine(ReleaseNextFrame(steps), false);
    // Starting the routine must not release the step yet, since it first waits for a frame. Had
    // the chain gone on here, the check after the frame would prove nothing about waiting.
    EXPECT_EQ(steps.ran, FirstOf(StartUpChain(), 3));
    // One tick passes, which both wakes the waiting routine and, through its release, lets the
    // chain finish in the same frame.
    time.Advance(0.02);
    core::KRELCoroutiner::Host().ResumeFrame();
    EXPECT_EQ(steps.ran, StartUpChain());
    EXPECT_EQ(chain->BoundCommands().WaitingRuns(), 0u);
    // The command was released already, so nothing may be added to the list. A chain that reacted
    // to a second release would run its last six steps twice.
    steps.ReleaseHeld();
    EXPECT_EQ(steps.ran, StartUpChain());
}

// The application's start-up with the cloud and without it: the cloud
// database's start publishes whether the cloud can be used, and the account
// load is reached only a frame later.
TEST_F(EntryContextTest, TheStartUpReachesTheAccountLoadAFrameAfterTheCloudIsChecked) {
    // Both rounds expect the same path through the chain. What differs is the published
    // availability, so later steps can rely on being reached whether or not there is a cloud.
    for (const bool withCloud : {true, false}) {
        SCOPED_TRACE(withCloud ? "with the cloud" : "without the cloud");
        // The cloud's own folder, separate from the one that holds the account. It hides the
        // fixture's member of the same name inside this loop; Sources still uses the member. As it
        // is declared before the context, it is destroyed after it.
        test_support::TempFolder folder;
        auto sources = Sources();
        if (withCloud) {
            auto cloud = std::make_shared<app::CloudPlatform>();
            // A local cloud service that works in the folder above and shares the fixture's queue.
            // It is opened for this round alone and then moved into the sources, which keep it
            // alive as long as the context needs it.
            auto opened = platform::cloud::CloudService::Open({folder.Path(), &queue, platform::cloud::DatabaseRules{"device0", true}});
            ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
            cloud->service = std::move(opened).Value();
            cloud->dependencies = std::make_shared<platform::cloud::LocalDependencyCheck>(queue);
            // In the round without the cloud this line is not reached and the sources go to the
            // context just as Sources built them. The context must then report the cloud as not
            // available instead of failing to start.
            sources->cloud = cloud;
        }
        // The last case's shut-down took the routines' host with it.
        core::KRELCoroutiner::UseTime(time);
        // Made before the context, unlike in the other chain tests, because here the run to be
        // watched is the one that the start itself sets off.
        StepWatch steps;
        app::EntryContext context(sources);
        context.Start();
        ASSERT_EQ(context.StartFailure(), "");
        // Guards the two accesses that follow: front and erase on an empty vector would be
        // undefined behaviour.
        ASSERT_FALSE(steps.ran.empty());
        EXPECT_EQ(steps.ran.front(), std::type_index(typeid(app::StartCommand)));
        // The start command belongs to the start signal's row. It is taken off so that the
        // remaining list can be compared directly with the start-up chain.
        steps.ran.erase(steps.ran.begin());
        // The chain stands at its third step although the watch holds nothing here. It is the
        // cloud database's start itself that waits for the next frame.
        EXPECT_EQ(steps.ran, FirstOf(StartUpChain(), 3));
        // Already published while the chain still waits, as the value is there before any frame
        // has passed. TryGet gives a null pointer for a missing binding, which the next line
        // tests.
        const auto availability = context.Injection().TryGet<app::CirrusAvailability>();
        ASSERT_NE(availability, nullptr);
        EXPECT_EQ(availability->IsAvailable(), withCloud);
        // One frame is enough for the remaining six steps, the account load among them. A step
        // that began to wait for a frame of its own would show here as a shorter list.
        NextFrame();
        EXPECT_EQ(steps.ran, StartUpChain());
        // The sign-in state is reached through a static call and so does not go with the context.
        // It is cleared here so that the second round does not begin with what the first one left
        // behind.
        userdata::cloud::CirrusAuth::ClearAuth();
    }
}

// A step that releases itself before it has finished running lets the chain
// go on as soon as it returns, in the same dispatch, and only once.
TEST_F(EntryContextTest, AStepReleasedWhileItRunsLetsItsChainGoOnAtOnceAndOnce) {
    app::EntryContext context(Sources());
    context.Start();
    StepWatch steps;
    // The chosen step is the second command of its row, so there are steps both before and behind
    // it. A chain that stalled would end early in the list, and one that went on twice would
    // repeat the later steps.
    steps.At(typeid(features::InitCrossPromotionCmd), StepWatch::Does::ReleaseWhileRunning);
    const auto chain = context.Injection().Get<app::OnFinishCheckConfigSignal>();
    chain->Dispatch();
    // Compared straight after the dispatch, with no frame in between. This is the difference from
    // the held step: a release that comes before the step returns must not cost a tick.
    EXPECT_EQ(steps.ran, AfterConfigCheckRun());
    EXPECT_EQ(chain->BoundCommands().WaitingRuns(), 0u);
}

// A failing step is logged with its trace and ends its own chain only: the
// next chain runs whole, and so does the same chain dispatched again.
TEST_F(EntryContextTest, AFailingStepEndsOnlyItsOwnChain) {
    app::EntryContext context(Sources());
    context.Start();
    NextFrame();
    // Behind a pointer, because the test needs a second watch later that neither fails a step nor
    // carries the old records.
    auto steps = std::make_unique<StepWatch>();
    steps->At(typeid(app::InitCloudDataControllerCmd), StepWatch::Does::Fail);
    const auto startUp = context.Injection().Get<app::FinishSetupSubSystemsSignal>();
    // As in a new process: the managers the start made are not there.
    app::InitDataManagerCmd::ReleaseManagers();
    startUp->Dispatch();
    // The third step of the chain waits for a frame, so the failing fourth is reached only after
    // this one. Without it the list would end at three and the failure would not have happened
    // yet.
    NextFrame();
    EXPECT_EQ(steps->ran, FirstOf(StartUpChain(), 4));
    // A failed chain is given up and not left waiting. Otherwise the count would stay at 1 and a
    // later release could set the broken run going again.
    EXPECT_EQ(startUp->BoundCommands().WaitingRuns(), 0u);
    // The line break after the text is part of the search: it shows that more, the trace, follows
    // the message in the same entry. The whole log is printed if the count is not one.
    EXPECT_EQ(log.CountErrors("the step failed\n"), 1) << log.Text();

    steps->ran.clear();
    // The watch is still set to fail its step, but that step is not in this row, so the chain runs
    // undisturbed. It begins from a cleared list to keep the two runs apart.
    context.Injection().Get<app::OnFinishCheckConfigSignal>()->Dispatch();
    EXPECT_EQ(steps->ran, AfterConfigCheckRun());

    // The old watch is destroyed before the new one is made. Assigning the new one directly would
    // construct it while the old one still stood, and for a moment there would be two watches.
    steps.reset();
    steps = std::make_unique<StepWatch>();
    // The failed run got past its first step, which set the managers up again. They are released
    // once more so that the repeated chain finds the same state as the first one did.
    app::InitDataManagerCmd::ReleaseManagers();
    startUp->Dispatch();
    NextFrame();
    EXPECT_EQ(steps->ran, StartUpChain());
}

// The application context's edge cases, each on a context of its own.
TEST_F(EntryContextTest, EdgeCasesOfTheApplicationContext) {
    using Check = std::function<void(app::EntryContext&)>;
    // How often the start command had run once the case's context started.
    int startsSoFar = 0;
    // Pairs of a description and a check; the loop below gives each check a context that has just
    // been started. New cases are added here and need no start or clean-up of their own. The
    // checks may end the context themselves, as the last one does.
    const std::pair<const char*, Check> cases[] = {
        {"the instances a child context sees",
         [](app::EntryContext& context) {
             platform::inject::Context child(&core::DLog::LogException, &context);
             const auto& seen = child.Injection();
             EXPECT_EQ(seen.Get<services::Metric>(), core::Service::Get<services::Metric>());
             EXPECT_EQ(seen.Get<core::DefaultSystem>(app::EntryInjectionName::ENTRY_DEFAULT_SYSTEM),
                       core::Service::Get<core::DefaultSystem>());
             EXPECT_EQ(seen.Get<core::SignalManager>(app::EntryInjectionName::ENTRY_SIGNAL_MANAGER),
                       context.Injection().Get<core::SignalManager>(app::EntryInjectionName::ENTRY_SIGNAL_MANAGER));
             // Unnamed, the named singletons are not there.
             EXPECT_FALSE(seen.HasBinding<core::DefaultSystem>());
             EXPECT_FALSE(seen.HasBinding<app::OnFinishCheckConfigSignal>());
         }},
        {"a repeated start",
         [this, &startsSoFar](app::EntryContext& context) {
             // Both ways to start are tried on the running context. The expected count is not 1,
             // because the log belongs to the fixture: this is the second case, so two contexts
             // have started by now and the count has to stay at 2.
             context.Start();
             context.Injection().Get<core::StartSignal>()->Dispatch();
             EXPECT_EQ(log.Count("StartCommand::Execute"), startsSoFar);
             EXPECT_EQ(core::Service::Get<core::DefaultSystem>()->Count(), 5u);
         }},
        {"row 2 while one of its commands waits",
         [](app::EntryContext& context) {
             // The configuration check itself finishes at once without a
             // server status, its finish signal running in between, so the
             // step held is the one after it.
             StepWatch steps;
             // The second of the row's two commands is held. Everything that the first one sets
             // off has run by then, so the list up to the hold shows the complete nesting.
             steps.At(typeid(app::ValidateConfigCmd), StepWatch::Does::Hold);
             const auto check = context.Injection().Get<features::CheckRemoteConfigVersionSignal>();
             check->Dispatch();
             // The finish runs the chain after the check within itself.
             std::vector<std::type_index> ran = {typeid(app::CheckRemoteConfigVersionCommand), typeid(app::FinishCheckConfigCmd)};
             // The signals are dispatched from inside commands, so their runs are nested and
             // appear in the flat list where they happened. Two commands come first, then the nine
             // of the chain after the check, then the ads adjustment, and last the held step:
             // thirteen in all.
             for (const std::type_index& step : AfterConfigCheckRun()) ran.push_back(step);
             ran.push_back(typeid(features::AdjustAdsControllerConfigCommand));
             ran.push_back(typeid(app::ValidateConfigCmd));
             EXPECT_EQ(steps.ran, ran);
             EXPECT_EQ(check->BoundCommands().WaitingRuns(), 1u);
             // The held command is the last of its row, so its release closes the run and starts
             // nothing. The waiting count drops to zero while the list stays as it was.
             steps.ReleaseHeld();
             EXPECT_EQ(check->BoundCommands().WaitingRuns(), 0u);
             EXPECT_EQ(steps.ran, ran);
         }},
        {"row 2 when its first command fails",
         [](app::EntryContext& context) {
             StepWatch steps;
             steps.At(typeid(app::CheckRemoteConfigVersionCommand), StepWatch::Does::Fail);
             context.Injection().Get<features::CheckRemoteConfigVersionSignal>()->Dispatch();
             // Two things show in this list. The second command ran although the first had failed,
             // because the row is not in sequence. And the finish command is absent, since the
             // failure came before the check could send its finish signal.
             EXPECT_EQ(steps.ran, CommandRows()[1].commands) << "no finish from a check that failed";
         }},
        {"the removal of a child",
         [](app::EntryContext& context) {
             const auto system = core::Service::Get<core::DefaultSystem>();
             {
                 // The inner block makes the child go completely, first by its removal and then by
                 // its destructor. The checks after the block therefore cover both ways in which a
                 // child could disturb its parent.
                 platform::inject::Context child(&core::DLog::LogException, &context);
                 platform::inject::Context::RemoveThroughRoot(child);
             }
             EXPECT_EQ(core::Service::Get<core::DefaultSystem>(), system);
             EXPECT_EQ(system->Count(), 5u);
             EXPECT_TRUE(core::Service::IsSet<services::Metric>());
             // The application's context must still be the root. If the child's end had cleared
             // it, a later removal through the root would no longer reach this context.
             EXPECT_EQ(platform::inject::Context::Root(), &context);
         }},
        {"the removal of the root",
         [](app::EntryContext& context) {
             // After this call the loop's own context object is still there and is destroyed at
             // the end of the round, so its destructor must cope with a context that was removed
             // before.
             platform::inject::Context::RemoveThroughRoot(context);
             EXPECT_FALSE(core::Service::IsSet<core::DefaultSystem>());
             EXPECT_FALSE(core::Service::IsSet<services::Metric>());
             // A second removal finds nothing left to shut down.
             platform::inject::Context::RemoveThroughRoot(context);
             EXPECT_FALSE(core::Service::IsSet<core::DefaultSystem>());
         }},
    };
    for (const auto& [what, check] : cases) {
        SCOPED_TRACE(what);
        // The last case's shut-down took the routines' host with it.
        core::KRELCoroutiner::UseTime(time);
        // Each case has its own context, which is destroyed at the end of the round. The next
        // round can then begin with an empty locator and no root.
        app::EntryContext context(Sources());
        context.Start();
        ASSERT_EQ(context.StartFailure(), "");
        // Read after the start and before the check, so it includes the start of this round's
        // context. The check that uses it captures the variable by reference and sees the value of
        // its own round.
        startsSoFar = log.Count("StartCommand::Execute");
        check(context);
    }
}

// The name of a class that stands in a row until its part is built.
template <class T>
std::string NameOf() {
    // Depends on the template parameter and is therefore tested for each class the function is
    // used with. When a class is built and its mark is dropped or turned off, the list below no
    // longer compiles, which forces the entry to be removed in the same change.
    static_assert(T::kNotBuilt, "the class is built: take it off the list");
    return std::string(T::kClassName);
}

// The commands, mediators and feature configurations of the tables that
// are not built yet; each later part takes its own off the list.
TEST(EntryRowsNotBuilt, AreTheseClasses) {
    // The names are gathered by instantiating the function per class, so the real check on the
    // list happens at compile time. It does not search for unbuilt classes: a new placeholder has
    // to be entered by hand.
    const std::vector<std::string> notBuilt = {
        NameOf<features::TutorialCameraBlurCmd>(),
        NameOf<features::StreamVideoMediator>(),
    };
    // Has to be lowered together with the list when a class is taken off it.
    EXPECT_EQ(notBuilt.size(), 2u);
    for (const std::string& name : notBuilt) EXPECT_FALSE(name.empty());
}

// The features not built yet bind nothing: the feature configurations
// bind only what the built ones bind.
TEST_F(EntryContextTest, TheFeatureConfigurationsNotBuiltYetBindNothing) {
    // Two contexts without a parent that are never started. One gets its bindings from the
    // application's own mapping, the other from the calls written out below, and neither needs
    // sub-systems or data for that.
    platform::inject::Context scratch(&core::DLog::LogException);
    app::MapEntryFeatureConfigs(scratch.Injection(), scratch.Commands(), scratch.Mediation());
    platform::inject::Context built(&core::DLog::LogException);
    // The configuration object is a temporary and is gone at the end of the statement, so what it
    // binds cannot rely on it afterwards. The same holds for the calls that follow.
    features::EquipmentBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::SkillBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::RaidBossBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::DailyChallengeBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
#ifdef GAME_DEVELOPER_TOOLS
    // Bound under the same condition as in the application, so that both sides of the comparison
    // grow by the same amount in a developer build and neither does in a release build.
    features::LevelDesignTestBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
#endif
    features::MemoryShardBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::RuneBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::CraftingBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::EventWarBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::EventLoginBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::EventShopBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::EventPopupBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::FirstAnniversaryBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::XmasBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::DemonInvasionBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::ArenaBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::PetBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::MasteryBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::AncientBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::SoulLinkBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::ShopBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    features::FacebookBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    dailyquest::DailyQuestBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    dailylogin::DailyLoginBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    dailylogin::DailyRewardBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    achievement::AchievementBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    campaign::CampaignBindingConfig().MapBindings(built.Injection(), built.Commands(), built.Mediation());
    // Totals are compared, not contents, so the order of the calls above is of no weight here; the
    // census tests check the order. A feature added to the application's mapping but not to the
    // calls above makes one of these three sums differ.
    EXPECT_EQ(scratch.Injection().Census().size(), built.Injection().Census().size());
    EXPECT_EQ(scratch.Commands().Census().size(), built.Commands().Census().size());
    EXPECT_EQ(scratch.Mediation().Census().size(), built.Mediation().Census().size());
}

// The game-init object's view starts the context once and removes it,
// shutting the sub-systems down, when the object goes.
TEST_F(EntryContextTest, TheContextViewStartsTheContextAndRemovesItWithItsObject) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene(registry);
    platform::engine::SceneObject& init = scene.CreateObject("GameInit");
    auto& view = init.AddComponent<app::EntryContextView>();
    view.StartContext(Sources());
    // A plain pointer to a context that the view owns. It serves for comparisons while the object
    // lives and must not be followed once the object has been destroyed.
    app::EntryContext* context = view.GetContext();
    ASSERT_NE(context, nullptr);
    // A second start with a new set of sources. The pointer must not change: the running context
    // is kept and the new sources are not used.
    view.StartContext(Sources());
    EXPECT_EQ(view.GetContext(), context);
    EXPECT_EQ(platform::inject::Context::Root(), context);
    EXPECT_TRUE(core::Service::IsSet<core::DefaultSystem>());

    // Destroying the object marks it, and the flush after it is what carries the removal out. The
    // checks on the locator and on the root therefore come after both calls.
    platform::engine::SceneObject::Destroy(init);
    scene.FlushDestroyed();
    EXPECT_FALSE(core::Service::IsSet<core::DefaultSystem>());
    // Checked against null and not against the pointer kept above, because that context no longer
    // exists. With the root cleared, another context can take its place.
    EXPECT_EQ(platform::inject::Context::Root(), nullptr);
}

}  // namespace GAME_FILE_LOCAL
