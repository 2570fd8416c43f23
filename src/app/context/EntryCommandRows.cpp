/*
 * Declares which command answers which signal. The one function fills the binder it is given and
 * runs none of the commands itself. Four start-up rows are marked InSequence, and their To calls
 * give the order of the steps; the others, but for one, pair a signal with a single command.
 * Signal and command often come from different namespaces, so a sender needs to know only the
 * signal, and the two meet here. Some rows for developer scenes are bound only when
 * GAME_DEVELOPER_TOOLS is defined.
 */
#include "app/context/EntryRows.h"

#include "app/assets/dynamic/InitDynamicAssetsCmd.h"
#include "app/boot/FinishSetupSubSystemsCmd.h"
#include "app/config/CheckRemoteConfigVersionCommand.h"
#include "app/config/LoadCachedFirebaseGameConfigCmd.h"
#include "app/config/LoadFirebaseGameConfigCmd.h"
#include "app/currency/CurrencyCommands.h"
#include "app/daily/OnThroughNewDayCmd.h"
#ifdef GAME_DEVELOPER_TOOLS
#include "app/devtools/LoadSkillPreviewSceneCmd.h"
#include "app/devtools/LoadTestAISceneCmds.h"
#include "app/devtools/LoadTestBehaviourSceneCmd.h"
#include "app/devtools/LoadTestDungeonSceneCmd.h"
#include "app/devtools/LoadTestDailyChallengeSceneCmd.h"
#include "app/devtools/LoadTestRaidSceneCmd.h"
#include "app/devtools/LoadTestPvpSceneCmd.h"
#include "features/arena/ArenaSignals.h"
#include "features/dailychallenge/DailyChallengeSignals.h"
#include "features/raidboss/RaidBossSignals.h"
#endif
#include "app/hub/MainSceneCommands.h"
#include "app/hub/challengemap/ChallengeMapPopup.h"
#include "app/levelup/CharacterLevelUpCmd.h"
#include "app/levelup/CharacterLevelUpPopup.h"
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
#include "core/loop/ScaleGameTimeSignal.h"
#include "dungeon/commands/CheckEnterBloodyTowerFloorCmd.h"
#include "dungeon/modes/tower/EnterBloodyTowerCmd.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/setup/LoadDungeonCmd.h"
#include "dungeon/signals/TowerSignals.h"
#include "dungeon/ui/hud/UpdateDisplayDamageTextCmd.h"
#include "dungeon/ui/popup/ShowBlackMaskPopup.h"
#include "features/arena/ui/ArenaRankRewardsPopup.h"
#include "features/configuration/ConfigurationSignals.h"
#include "features/crafting/ui/ChestPopup.h"
#include "features/crafting/CraftingSignals.h"
#include "features/devtools/DevToolsSignals.h"
#include "features/equipment/ui/EquipmentSkillInfoPopup.h"
#include "features/heroroster/LoadCharacterSelectionScreenCmd.h"
#include "features/heroroster/RosterCommands.h"
#include "features/heroroster/RosterSignals.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "features/achievement/InitAchievementLogicCmd.h"
#include "features/campaign/CampaignCommands.h"
#include "features/dailyquest/InitDailyQuestLogicCommand.h"
#include "features/notification/InitNotificationSystemCmd.h"
#include "features/media/MediaNotBuilt.h"
#include "features/online/AdsCommands.h"
#include "features/online/GiftCodeCommands.h"
#include "features/online/crosspromotion/CrossPromotionCommands.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "features/shop/purchase/InitIapCommand.h"
#include "features/shop/purchase/OnPurchaseResultCommand.h"
#include "features/tower/BloodyTowerPopup.h"
#include "features/tutorial/TutorialCommands.h"
#include "features/tutorial/TutorialNotBuilt.h"
#include "features/worldmap/BoostItemCmds.h"
#include "features/worldmap/CheckEnterNodeCmd.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "features/worldmap/EnterAdventureDungeonCmd.h"
#include "features/worldmap/StarChests.h"
#include "features/worldmap/WorldMapScreenCmds.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/inject/CommandBinder.h"
#include "services/analytics/StartUpMetricCommands.h"
#include "services/currency/CurrencySignals.h"
#include "services/dungeonui/DungeonUiSignals.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "services/levelup/LevelUpSignals.h"
#include "services/online/OnlineSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/startup/StartUpSignals.h"
#include "ui/account/AccountCommands.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/prompts/PromptCommands.h"
#include "ui/rewards/RewardCommands.h"
#include "ui/settings/InitSettingCmd.h"
#include "ui/settings/ShowSettingPopupCmd.h"
#include "ui/videoads/ViewVideoAdsPopup.h"
#include "userdata/CheckNewDayManager.h"

namespace app {

// The rows are written out by type, so a renamed or removed signal or command shows up here as a
// compile error. No signal name is the key of two rows: to give a signal another command, extend
// its row with a further To instead of starting a second Bind. A signal dispatched before this
// function has run finds none of these bindings, so call it first.
void BindEntryCommandRows(platform::inject::CommandBinder& commands) {
    // The order of the To calls is the order of the steps. The data manager and the config
    // validation come first, the database, cloud data and remote config set-ups follow, and
    // CheckInitOrLoadUserDataCmd comes only after them. GetTimeFromServerCmd stands last, behind
    // FinishSetupSubSystemsCmd, so the earlier steps run without anything it brings. When a step
    // is moved, check what it reads against the steps that then come before it.
    commands.Bind<FinishSetupSubSystemsSignal>()
        .To<app::InitDataManagerCmd>()
        .To<app::ValidateConfigCmd>()
        .To<InitFirebaseDatabaseCommand>()
        .To<InitCloudDataControllerCmd>()
        .To<InitFirebaseRemoteConfigCmd>()
        .To<app::ListenExceptionCmd>()
        .To<app::CheckInitOrLoadUserDataCmd>()
        .To<app::FinishSetupSubSystemsCmd>()
        .To<GetTimeFromServerCmd>()
        .InSequence();
    // ValidateConfigCmd is also the second step of the chain above, so a change to it reaches both
    // paths. This pair is not marked InSequence as the start-up chains are, so the row itself
    // promises no waiting between the two commands.
    commands.Bind<features::CheckRemoteConfigVersionSignal>()
        .To<app::CheckRemoteConfigVersionCommand>()
        .To<app::ValidateConfigCmd>();
    // The cached copies go in before the cloud is asked, so a table already has its saved text
    // while the answer is awaited, and keeps it when no answer comes. With configuration 1.4.0, a
    // cached copy 1.4.1 is put back first, and a supported cloud copy 1.5.0 replaces it later.
    // LoadFirebaseGameConfigCmd only starts the reads, so FinishInitGameSystemCmd can run before
    // they are answered and must not count on the cloud copies being in place.
    commands.Bind<app::OnFinishCheckConfigSignal>()
        .To<InitDynamicAssetsCmd>()
        .To<features::InitCrossPromotionCmd>()
        .To<features::InitFirebaseGiftCodeOperationCommand>()
        .To<features::InitNotificationSystemCmd>()
        .To<features::InitInterstitialAdsCommand>()
        .To<app::LoadCachedFirebaseGameConfigCmd>()
        .To<app::LoadFirebaseGameConfigCmd>()
        .To<app::FinishInitGameSystemCmd>()
        .InSequence();
    // With a single command there is nothing to order yet; the mark matters once a second To is
    // added.
    commands.Bind<app::LoadTitleSceneSignal>()
        .To<app::LoadTitleSceneCmd>()
        .InSequence();
    // The user data is validated, and FinishValidateUserDataCmd has its turn, before the
    // achievement, daily quest and campaign logic is set up, so those steps come after the check
    // and not before it. The purchase set-up follows them. InitMetricCommand stands directly ahead
    // of OnGameStartMetricCommand; keep that order, so that the metric set-up has had its turn
    // before the game start is reported.
    commands.Bind<app::ValidateUserDataSignal>()
        .To<app::ValidateUserDataCmd>()
        .To<app::FinishValidateUserDataCmd>()
        .To<achievement::InitAchievementLogicCmd>()
        .To<dailyquest::InitDailyQuestLogicCommand>()
        .To<campaign::InitSevenDaysCampaignLogicCmd>()
        .To<features::InitIapCommand>()
        .To<services::InitMetricCommand>()
        .To<services::OnGameStartMetricCommand>()
        .InSequence();
    // The settings are tied to a signal of their own and are not a step of a start-up chain, so no
    // chain above orders its steps against InitSettingCmd.
    commands.Bind<app::FinishLoadTitleSceneSignal>()
        .To<app::InitSettingCmd>();
    // The same command is the first step of the FinishSetupSubSystemsSignal chain. This row lets
    // it run without the rest of that chain, so the command has to cope with running again when
    // both signals are dispatched.
    commands.Bind<InitDataManagerSignal>()
        .To<app::InitDataManagerCmd>();
    commands.Bind<userdata::OnThroughNewDaySignal>()
        .To<app::OnThroughNewDayCmd>();
    commands.Bind<app::LoadStartSceneSignal>()
        .To<app::LoadStartSceneCmd>();
    commands.Bind<dungeon::LoadDungeonSignal>()
        .To<dungeon::LoadDungeonCmd>();
#ifdef GAME_DEVELOPER_TOOLS
    // The headers of these commands are included under the same macro, so the rows have to stay
    // inside the block. Moved out, they would name types whose headers a build without the macro
    // does not include here.
    commands.Bind<features::LoadTestAISceneSignal>()
        .To<app::LoadTestAISceneCmd>();
    commands.Bind<features::LoadTestAIStandaloneSceneSignal>()
        .To<app::LoadTestAIStandaloneSceneCmd>();
#endif
    commands.Bind<services::ShowErrorPopupSignal>()
        .To<ui::ShowErrorPopupCmd>();
    // The signal belongs to dungeon and the command to features. Dungeon code can ask for the
    // world map this way without depending on the code that shows it; the same split recurs in
    // many rows below.
    commands.Bind<dungeon::ShowWorldmapPopupSignal>()
        .To<features::ShowWorldmapPopupCmd>();
    commands.Bind<dungeon::ShowNodeInfoPopupSignal>()
        .To<features::ShowNodeInfoPopupCmd>();
    // This check and EnterDungeonSignal further down are separate rows with separate commands.
    // Dispatching EnterDungeonSignal directly does not run CheckEnterNodeCmd through this table,
    // so a sender that needs the check has to start with this signal.
    commands.Bind<features::CheckEnterNodeSignal>()
        .To<features::CheckEnterNodeCmd>();
#ifdef GAME_DEVELOPER_TOOLS
    commands.Bind<features::LoadTestDungeonSceneSignal>()
        .To<app::LoadTestDungeonSceneCmd>();
    commands.Bind<features::LoadTestBehaviourSceneSignal>()
        .To<app::LoadTestBehaviourSceneCmd>();
#endif
    // Experience, soul, crystal, stamina, arena keys and video tickets each have an add signal and
    // a command of their own, spread over the list. None of these commands is shared, so a change
    // meant for all of them has to be made in each one.
    commands.Bind<dungeon::AddCharacterExpSignal>()
        .To<app::AddCharacterExpCmd>();
    commands.Bind<dungeon::AddCharacterSoulSignal>()
        .To<app::AddCharacterSoulCmd>();
    // The counterpart, HideBlackMaskPopupSignal, is a ui signal with its row much further down.
    // Showing and hiding are bound to two commands, so look at both when the way the mask is
    // handled changes.
    commands.Bind<dungeon::ShowBlackMaskPopupSignal>()
        .To<ui::ShowBlackMaskPopupCmd>();
    commands.Bind<core::ScaleGameTimeSignal>()
        .To<core::ScaleGameTimeCmd>();
    // Plain confirmation, confirmation with a title and confirmation with soul are three signals
    // with three commands. Changing what one row leads to leaves the other two as they are.
    commands.Bind<dungeon::ShowConfirmPopupSignal>()
        .To<ui::ShowConfirmPopupCmd>();
    commands.Bind<features::ShowArenaRankRewardConfirmPopupSignal>()
        .To<features::ShowArenaRankRewardPopupCmd>();
    // Spending does not go through the add commands: soul and crystal have their own consume rows.
    // There is no such row here for stamina, arena keys or video tickets, so a consume signal for
    // one of those would need a new row.
    commands.Bind<app::ConsumeSoulSignal>()
        .To<app::ConsumeSoulCmd>();
    commands.Bind<app::ConsumeCrystalSignal>()
        .To<app::ConsumeCrystalCmd>();
    commands.Bind<app::CharacterLevelUpSignal>()
        .To<app::CharacterLevelUpCmd>();
    commands.Bind<ui::ShowConfirmWithTitlePopupSignal>()
        .To<ui::ShowConfirmWithTitlePopupCmd>();
    commands.Bind<dungeon::ShowTooltipPopupSignal>()
        .To<ui::ShowTooltipPopupCmd>();
    // HideBlockInputPopupSignal, bound further down, is the other half. Nothing in this table
    // dispatches it after the show command, so whoever blocks the input must see to it that the
    // hide signal follows.
    commands.Bind<ui::ShowBlockInputPopupSignal>()
        .To<ui::ShowBlockInputPopupCmd>();
    commands.Bind<app::AddRewardFromItemInfoSignal>()
        .To<app::AddRewardFromItemInfoCmd>();
    commands.Bind<app::AddCharacterCrystalSignal>()
        .To<app::AddCharacterCrystalCmd>();
    commands.Bind<app::AddCharacterStaminaSignal>()
        .To<app::AddCharacterStaminaCmd>();
    commands.Bind<app::AddCharacterArenaKeySignal>()
        .To<app::AddCharacterArenaKeyCmd>();
    // A single reward and several rewards use different signals; the second is
    // ShowMultiRewardReceivePopupSignal below, with its own command.
    commands.Bind<ui::ShowRewardReceivePopupSignal>()
        .To<ui::ShowRewardReceivePopupCmd>();
    commands.Bind<dungeon::ShowSettingPopupSignal>()
        .To<ui::ShowSettingPopupCmd>();
    commands.Bind<ui::ShowContactUsPopupSignal>()
        .To<ui::ShowContactUsPopupCmd>();
    commands.Bind<ui::ShowCommunityPopupSignal>()
        .To<ui::ShowCommunityPopupCmd>();
    commands.Bind<app::ChangeDisplayNameSignal>()
        .To<app::ChangeDisplayNameCmd>();
    commands.Bind<ui::ShowChangeDisplayNamePopupSignal>()
        .To<ui::ShowChangeDisplayNamePopupCmd>();
    commands.Bind<features::ShowGiftCodePopupSignal>()
        .To<features::ShowGiftCodePopupCmd>();
    commands.Bind<app::OpenRandomEquipmentTicketSignal>()
        .To<app::OpenRandomEquipmentTicketCmd>();
    commands.Bind<ui::ShowMultiRewardReceivePopupSignal>()
        .To<ui::ShowMultiRewardReceivePopupCmd>();
    commands.Bind<features::OpenStarChestSignal>()
        .To<features::OpenStarChestCmd>();
    commands.Bind<ui::ShowWaitingResponsePopupSignal>()
        .To<ui::ShowWaitingResponsePopupCmd>();
    commands.Bind<app::TapToPlaySignal>()
        .To<app::TapToPlayCmd>();
    commands.Bind<ui::HideBlockInputPopupSignal>()
        .To<ui::HideBlockInputPopupCmd>();
    commands.Bind<features::TutorialCameraBlurSignal>()
        .To<features::TutorialCameraBlurCmd>();
    commands.Bind<dungeon::ShowMainScenePopupSignal>()
        .To<ui::ShowMainScenePopupCmd>();
    commands.Bind<dungeon::CheckAndLoadMainSceneSignal>()
        .To<ui::CheckAndLoadMainSceneCmd>();
    commands.Bind<av::ShowStreamVideoPopupSignal>()
        .To<av::ShowStreamVideoPopupCmd>();
    commands.Bind<features::EnterDungeonSignal>()
        .To<features::EnterAdventureDungeonCmd>();
    commands.Bind<dungeon::ShowSkillTreePopupSignal>()
        .To<features::ShowSkillTreePopupCmd>();
    commands.Bind<features::ShowCharacterLevelUpPopupSignal>()
        .To<app::ShowCharacterLevelUpPopupCmd>();
    commands.Bind<app::AddCharacterVideoTicketSignal>()
        .To<app::AddCharacterVideoTicketCmd>();
    commands.Bind<features::UpdateDisplayDamageTextSignal>()
        .To<dungeon::UpdateDisplayDamageTextCmd>();
    // Using a boost item and taking that back are two rows with two commands, so a change to what
    // one of them does usually has to be matched in the other.
    commands.Bind<features::UseBoostItemSignal>()
        .To<features::UseBoostItemCmd>();
    commands.Bind<features::UnUseBoostItemSignal>()
        .To<features::UnUseBoostItemCmd>();
    commands.Bind<features::OnPurchaseResultSignal>()
        .To<features::OnPurchaseResultCommand>();
    commands.Bind<features::ShowStarChestRewardPopupSignal>()
        .To<features::ShowStartChestRewardPopupCmd>();
    commands.Bind<features::ShowDeathPenaltyWarningPopupSignal>()
        .To<features::ShowDeathPenaltyWarningPopupCmd>();
    commands.Bind<dungeon::ShowDungeonDeathPenaltyPopupSignal>()
        .To<features::ShowDungeonDeathPenaltyPopupCmd>();
    // Using a code and handling its result are separate rows and not a chain.
    // UseGiftCodeResultCommand runs when its own signal is dispatched, not merely because
    // UseGiftCodeCommand has ended.
    commands.Bind<features::UseGiftCodeSignal>()
        .To<features::UseGiftCodeCommand>();
    commands.Bind<features::UseGiftCodeResultSignal>()
        .To<features::UseGiftCodeResultCommand>();
    // Completion and reward are bound apart. CompleteTutorialSignal alone does not lead to
    // AddTutorialRewardCmd through this table; that takes AddCompleteTutorialRewardSignal.
    commands.Bind<features::CompleteTutorialSignal>()
        .To<features::CompleteTutorialCmd>();
    commands.Bind<features::AddCompleteTutorialRewardSignal>()
        .To<features::AddTutorialRewardCmd>();
    commands.Bind<ui::ShowFacebookDataSelectionPopupSignal>()
        .To<ui::ShowFacebookDataSelectionPopupCmd>();
    commands.Bind<features::SendTutorialPrepareDataSignal>()
        .To<features::SendTutorialPrepareDataCmd>();
    commands.Bind<av::ShowChangeLanguagePopupSignal>()
        .To<av::ShowChangeLanguagePopupCmd>();
    commands.Bind<ui::HideBlackMaskPopupSignal>()
        .To<ui::HideBlackMaskPopupCmd>();
    commands.Bind<ui::ShowViewVideoAdsPopupSignal>()
        .To<ui::ShowViewVideoAdsPopupCmd>();
    commands.Bind<features::ShowChestPopupSignal>()
        .To<features::ShowChestPopupCmd>();
    commands.Bind<ui::ShowConfirmWithSoulPopupSignal>()
        .To<ui::ShowConfirmWithSoulPopupCmd>();
    commands.Bind<ui::ShowChallengeMapPopupSignal>()
        .To<ui::ShowChallengeMapPopupCmd>();
    commands.Bind<dungeon::ShowBloodyTowerPopupSignal>()
        .To<features::ShowBloodyTowerPopupCmd>();
#ifdef GAME_DEVELOPER_TOOLS
    // As in the earlier blocks, these rows vanish without the macro. A dispatch of one of these
    // signals then finds no command bound by this function.
    commands.Bind<features::LoadTestAIPrepareSceneSignal>()
        .To<app::LoadTestAIPrepareSceneCmd>();
    commands.Bind<features::LoadTestPvpSceneSignal>()
        .To<app::LoadTestPvpSceneCmd>();
    commands.Bind<features::LoadTestDailyChallengeSceneSignal>()
        .To<app::LoadTestDailyChallengeSceneCmd>();
    commands.Bind<features::LoadSkillPreviewSceneSignal>()
        .To<app::LoadSkillPreviewSceneCmd>();
    commands.Bind<features::LoadTestRaidSceneSignal>()
        .To<app::LoadTestRaidSceneCmd>();
#endif
    // The floor check and the entry into the tower are two signals, so EnterBloodyTowerSignal by
    // itself does not pass through CheckEnterBloodyTowerFloorCmd here.
    commands.Bind<dungeon::CheckEnterBloodyTowerFloorSignal>()
        .To<dungeon::CheckEnterBloodyTowerFloorCmd>();
    commands.Bind<dungeon::EnterBloodyTowerSignal>()
        .To<dungeon::EnterBloodyTowerCmd>();
    commands.Bind<ui::ShowNotifyUnlockNewFeatureSignal>()
        .To<ui::ShowNotifyUnlockNewFeatureCmd>();
    commands.Bind<ui::ShowAskForRatePopupSignal>()
        .To<ui::ShowAskForRatePopupCmd>();
    // The signal name exists in both features and dungeon, and each has its own row to the same
    // command. Senders on either side can open the screen with the signal they know, and a change
    // to LoadCharacterSelectionScreenCmd affects both.
    commands.Bind<features::LoadCharacerSelectionScreenSignal>()
        .To<features::LoadCharacterSelectionScreenCmd>();
    commands.Bind<dungeon::LoadCharacerSelectionScreenSignal>()
        .To<features::LoadCharacterSelectionScreenCmd>();
    // Create, select, delete and, further down, buy are independent rows. No row selects a hero
    // after creating or buying one, so that step has to come from the command or the sender.
    commands.Bind<features::CreateCharacterSignal>()
        .To<features::CreateCharacterCmd>();
    commands.Bind<features::SelectCharacterSignal>()
        .To<features::SelectCharacterCmd>();
    commands.Bind<features::DeleteCharacterSignal>()
        .To<features::DeleteCharacterCmd>();
    // Not to be confused with OnFinishCheckConfigSignal near the top, which starts the long chain
    // with the cached and cloud tables. This one is bound to a single command, so swapping the two
    // names still compiles but starts different work.
    commands.Bind<app::FinishCheckConfigSignal>()
        .To<app::FinishCheckConfigCmd>();
    commands.Bind<features::AdjustAdsControllerConfigSignal>()
        .To<features::AdjustAdsControllerConfigCommand>();
    commands.Bind<features::CrossPromotionMetricSignal>()
        .To<features::CrossPromotionMetricCmd>();
    // A ui signal answered by a features command, so the screen that asks for the promotion needs
    // no knowledge of the code behind it.
    commands.Bind<ui::ShowCrossPromotionSignal>()
        .To<features::ShowCrossPromotionCmd>();
    // Names without a prefix are looked up from namespace app outward. For types of app itself the
    // prefix is optional, so rows with and without app:: can refer to the same namespace.
    commands.Bind<LoginGameSignal>()
        .To<LoginGameCmd>();
    commands.Bind<ui::ShowAutoSaveNotifyPopupSignal>()
        .To<ui::ShowAutoSaveNotifyPopupCmd>();
    commands.Bind<features::BuyCharacterSignal>()
        .To<features::BuyCharacterCmd>();
    commands.Bind<ui::ShowLinkAccountPopupSignal>()
        .To<ui::ShowLinkAccountPopupCmd>();
    commands.Bind<ui::ShowAskForSavePopupSignal>()
        .To<ui::ShowAskForSavePopupCmd>();
    commands.Bind<FinishDownloadDynamicAssetSignal>()
        .To<FinishDownloadDynamicAssetCmd>();
    commands.Bind<ui::ShowBackgroundPopupSignal>()
        .To<ui::ShowBackgroundPopupCmd>();
    commands.Bind<av::CheckAndInitLanguageSignal>()
        .To<av::CheckAndInitLanguageCmd>();
    commands.Bind<features::ShowSkillInfoPopupSignal>()
        .To<features::ShowSkillInfoPopupCmd>();
    commands.Bind<ui::ShowMainSceneSubPopupSigal>()
        .To<ui::ShowMainSceneSubPopupCmd>();
    // Rows are found by their signal, so a row's place in the list carries no meaning and new ones
    // can be added here. Only the order of the To calls within a sequence matters.
    commands.Bind<ui::ShowBannerPopupSignal>()
        .To<ui::ShowBannerPopupCmd>();
}

}  // namespace app
