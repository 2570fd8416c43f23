#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/economy/WorldMapUtils.h"
#include "config/heroes/CharacterName.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/RaidMetric.h"
#include "dungeon/ports/TowerEntryMetric.h"
#include "services/analytics/MetricNames.h"

namespace dungeon {
class HeroProgress;
}

namespace userdata {
struct DailyChallengeRecord;
}

namespace platform::cloud {
class AnalyticsSink;
}

namespace platform::engine {
class TimeSource;
}

namespace platform::inject {
class InjectionBinder;
}

namespace services {

class BaseData;
class CombatTutorialData;
class CoreloopData;
class CurrencyListeners;
class EndPvp;
struct PvpFighter;
class DefaultPlayerProgressionData;
struct FeatureData;
class FrameRateMeter;
class GeneralScene;
class LoadingTimeMetric;
class PlayerProgressionData;
class Sender;
class SetCharacterName;
class ShopAndIapData;
class PlayCardShop;
class SocialData;
enum class CharacterCreationSource : int32_t;
namespace PlayerProgressions {
class DieInDungeonMode;
class DieInTowerMode;
class EndMatch;
class LoseDungeonMode;
class LoseTowerMode;
class WinDungeonMode;
class WinTowerMode;
struct WornRarities;
}  // namespace PlayerProgressions

// The game's analytics facade, one per process (registered in core::Service
// by the application context). Its events go through its Sender to the
// hosted-service target and then the engine-service target, both over the
// analytics sink it is given. Every operation runs its body guarded: an
// exception is logged with its stack trace and the call returns, so
// analytics never changes the game nor fails a caller. It serves the
// battle's Metric port, the tower entry's, the raid's and the world map's
// clear step.
//
// The progression events describe the hero from its record and the tables
// when they send; its fighter data come from the hero progress it is given
// (SetHeroProgress), without which those events are logged and not sent.
class Metric final : public dungeon::Metric,
                     public dungeon::TowerEntryMetric,
                     public dungeon::RaidMetric,
                     public config::WorldMapClearMetric {
public:
    // The tutorial key of the equip-item lesson.
    static constexpr std::string_view EQUIP_ITEM_TUT = "equipItemTut";

    // clock: the game's clock, whose time scale the frame-rate meter undoes
    // (none: time runs at scale 1).
    explicit Metric(std::shared_ptr<platform::cloud::AnalyticsSink> events = nullptr,
                    const platform::engine::TimeSource* clock = nullptr);
    ~Metric() override;
    Metric(const Metric&) = delete;
    Metric& operator=(const Metric&) = delete;

    // The fan-out; a test may clear its targets or add its own.
    Sender& GetSender() { return *sender_; }
    // Where the hero's fighter data come from, asked at every event.
    void SetHeroProgress(std::function<std::shared_ptr<dungeon::HeroProgress>()> heroProgress);

    // The frame-rate meter, fed every frame by the frame-rate label's
    // object (kept from the title on, shown or not). Tracking restarts its
    // records of a match.
    const FrameRateMeter& FrameRate() const { return *frameRate_; }
    // One frame of `scaledDeltaTime` seconds of game time.
    void CountFrame(float scaledDeltaTime);
    void StartTrackFps() override;
    void StopTrackFps() override;
    // "general_fps_tracking" with the meter's records and the adventure node
    // entered last (its minimum and maximum made whole, within 32 bits).
    void SendFpsTracking() override;
    void SendFpsTracking(const PlayerProgressionData& playerData, int32_t minFps, int32_t maxFps, int32_t below10Fps,
                         int32_t below20Fps);

    // "General.StartGame" of the hero, from that source.
    void SendStartGameMetric(const userdata::MainCharacterData& hero, dungeon::StartGameSources source) override;
    // "general_loading_screen" of the current hero.
    void SendGeneralLoadingScene() override;
    // Starts timing the screen now shown; a screen timed before is dropped.
    void StartTrackGeneralScene(dungeon::SceneLocation location, double currentTime) override;
    // Ends and sends the timing of the screen left for `location`; nothing
    // when no screen is timed.
    void SendGeneralScene(dungeon::SceneLocation location, double currentTime) override;
    // The screen being timed; "title" before any.
    std::string GetCurrentSceneLocation() const;
    // "General.InitData" with the version text of `version`.
    void SendGeneralInitData(const std::string& version) override;

    // The times from the game start to the first showing of the main scene
    // and of the world map, and from a dungeon's entry to the end of its
    // set-up. A start replaces a running timing; the queries answer false
    // before any start; a send goes out with the current hero's values.
    void StartTrackEnterMainScene(double currentTime) override;
    void EndTrackEnterMainScene(double currentTime);
    bool IsTrackingOfEnterMainScene() const;
    void SendEnterMainScene();
    void StartTrackEnterWorldMap(double currentTime) override;
    bool IsTrackingEnterWorldMap() override;
    void EndTrackEnterWorldMap(double currentTime) override;
    void SendEnterWorldMap() override;
    void StartTrackEnterDungeonMode(double currentTime) override;
    bool IsTrackingEnterDungeonMode() override;
    void EndTrackEnterDungeonMode(double currentTime) override;
    void SendEnterDungeonMode() override;

    // The time from showing the name popup to confirming a name.
    void StartTrackSetCharacterName(double currentTime);
    void EndTrackSetCharacterName(double currentTime);
    bool IsTrackingSetCharacterName() const;
    void SendGeneralSetCharacterName(const userdata::MainCharacterData& hero, const std::string& name);

    // The daily missions, the anniversary and winter events and the
    // seven-day campaign. `metricName`: the anniversary's login-day or
    // quest name (Anniversary's tables), or the winter event's; `level`:
    // the hero's whole level.
    void SendFeatureDailyMissionShow(const FeatureData& featureData);
    void SendFeatureDailyMissionMasterQuestCompleted(const FeatureData& featureData);
    void SendFeatureDailyMissionMinorQuestCompleted(const FeatureData& featureData);
    void SendFeatureAnni(MetricName metricName, int32_t level, int32_t continuousDayCount);
    void SendFeatureXmas(MetricName metricName, int32_t level, int32_t mile);
    void SendFeatureXmasLogin(MetricName metricName, int32_t level, int32_t mile, int32_t dayLeft);
    // An ordinary campaign quest (mile: the master progress) and the master
    // quest (visualName: its localisation key).
    void SendCampaignClaim(const BaseData& baseData, int32_t questId, int32_t mile);
    void SendCampaignClaimMaster(const BaseData& baseData, int32_t questId, const std::string& visualName);

    // The request event and the spend-more events of the current hero,
    // from its event records as they are now: a tab shown (after its own
    // counting), a quest's coins credited, a pack bought, a new day's
    // quests made; a spend-more tab shown and one reward claimed (`value`:
    // its price). Without a current hero the call is logged.
    void SendDoravRequestAwareness();
    void SendDoravRequestComplete(int32_t questId, int32_t coinValue);
    void SendDoravRequestExchange(int32_t giftId, int32_t coinValue);
    void SendDoravRequestPreviousCoins();
    void SendMoreThanCrystalsAwareness();
    void SendMoreThanCrystalsExchange(int32_t value);
    void SendMoreThanSoulsAwareness();
    void SendMoreThanSoulsExchange(int32_t value);

    // The event war's and the daily challenge's events. The battle's round
    // calls name the hero by its record.
    void SendEventWarClaim(const BaseData& baseData, int32_t rewardId, int32_t token);
    // No feature sends it: the token command that would does nothing.
    void SendEventWarTokenIn(const BaseData& baseData, int32_t token, int32_t quantity, const std::string& source);
    void SendEventWarStartChallenge(const BaseData& baseData, config::ScenarioDifficulty difficulty, int32_t battleCount);
    void SendEventWarEndChallenge(const BaseData& baseData, config::ScenarioDifficulty difficulty, bool isWin,
                                  int32_t battleCount, const userdata::DailyChallengeRecord& record);
    void SendEventWarStartRound(const BaseData& baseData, config::ScenarioDifficulty difficulty, int32_t round);
    void SendEventWarPassRound(const BaseData& baseData, config::ScenarioDifficulty difficulty, int32_t round);
    void SendEventWarStartRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                int32_t stageOrder) override;
    void SendEventWarPassRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                               int32_t stageOrder) override;

    // The adventure run's events.
    void StartTrackPlayerProgressionLoseDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                    double currentTime) override;
    void StartTrackPlayerProgressionDieInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                     double currentTime) override;
    void StartTrackPlayerProgressionWinDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                   double startTime) override;
    void SetAncientOfPlayerProgressionWinDungeonMode(const dungeon::AncientEquipmentMetric& ancient1,
                                                     const dungeon::AncientEquipmentMetric& ancient2) override;
    void SetEntityAbilitiesOfPlayerProgressionWinDungeonMode(const config::EntityAbilities& entity) override;
    void SendPlayerProgressionEnterDungeonMode(const dungeon::DefaultPlayerProgressionData& data, bool expBoosterUsed,
                                               bool soulBoosterUsed, bool hpPotionUsed,
                                               const dungeon::AncientEquipmentMetric& ancient1,
                                               const dungeon::AncientEquipmentMetric& ancient2) override;
    void SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                       float currentHp, float maxHp) override;
    bool IsTrackingPlayerProgressionDieInDungeonMode() override;
    void UseHpPotionOfPlayerProgressionInDungeonMode() override;
    void EndTrackPlayerProgressionDieInDungeonMode(double currentTime) override;
    void SendPlayerProgressionDieInDungeonMode(const std::string& lastAttacker) override;
    void SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData& data) override;
    bool IsTrackingPlayerProgressionLoseInDungeonMode() override;
    void SendPlayerProgressionLoseDungeonMode(double currentTime, const std::string& reason, int32_t tryCount) override;
    bool IsTrackingPlayerProgressionWinDungeonMode() override;
    void SetGainedExpOfPlayerProgressionWinDungeonMode(int32_t exp) override;
    void SetGainedSoulOfPlayerProgressionWinDungeonMode(int32_t soul) override;
    void GainedItemOfPlayerProgressionWinDungeonMode(const std::string& rarity) override;
    void EndTrackPlayerProgressionWinDungeonMode(double currentTime) override;
    void SendPlayerProgressionWinDungeonMode() override;
    void SendPlayerProgressionUnlockDungeonNode(const dungeon::DefaultPlayerProgressionData& data) override;
    // No feature sends it.
    void SendPlayerProgressionFirstTimeClearDungeon(const dungeon::DefaultPlayerProgressionData& data, int32_t failCount);

    // The world map's clear step: the run's first clear, its losses before
    // it, and a node unlocked for the current hero.
    void SetFirstWinOfPlayerProgressionWinDungeonMode(bool firstTime) override;
    void SetLoseBeforeClearOfPlayerProgressionWinDungeonMode(int32_t loseBeforeClear) override;
    void SendPlayerProgressionUnlockDungeonNode(int32_t nodeId) override;

    // The tower run's events. The trackers take the hero's stats from its
    // fighter data when they start.
    void SendPlayerProgressionEnterTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                             const dungeon::TowerEntryBoosts& boosts,
                                             const dungeon::AncientEquipmentMetric& ancient1,
                                             const dungeon::AncientEquipmentMetric& ancient2, const std::string& floor,
                                             const std::string& highest) override;
    void StartTrackPlayerProgressionWinInTowerMode(double now, const dungeon::TowerPlayerProgressionData& data,
                                                   const dungeon::AncientEquipmentMetric& ancient1,
                                                   const dungeon::AncientEquipmentMetric& ancient2,
                                                   const std::string& floor, const std::string& highest) override;
    void StartTrackPlayerProgressionDieInTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                                   const dungeon::AncientEquipmentMetric& ancient1,
                                                   const dungeon::AncientEquipmentMetric& ancient2, double now,
                                                   const std::string& floor, const std::string& highest) override;
    void StartTrackPlayerProgressionLoseTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                                  const dungeon::AncientEquipmentMetric& ancient1,
                                                  const dungeon::AncientEquipmentMetric& ancient2,
                                                  const std::string& losingReason, double now,
                                                  const std::string& floor, const std::string& highest) override;
    bool IsTrackingPlayerProgressionDieInTowerMode() override;
    void UseHpPotionOfPlayerProgressionInTowerMode() override;
    void SendPlayerProgressionDieInTowerMode(double currentTime, const std::string& lastAttacker) override;
    bool IsTrackingPlayerProgressionLoseInTowerMode() const;
    void SendPlayerProgressionLoseTowerMode(double currentTime, const std::string& reason, int32_t tryCount) override;
    bool IsTrackPlayerProgressionWinInTower() const;
    void SendWinPlayerProgressionWinInTowerMode(double currentTime, bool isFirstWin, int32_t star) override;

    // The matches of every mode; the costume test, the daily challenge and
    // the AI mode track none. The end runs the slow-device check in every
    // mode: more than 5 windows below 10 frames a second since the meter's
    // last start switch damage texts and death effects off for good.
    void SendPlayerProgressionStartMatch(const dungeon::DefaultPlayerProgressionData& data,
                                         config::BattleMode battleMode, const std::string& arena,
                                         int32_t season) override;
    void SendPlayerProgressionStartMatch(const dungeon::TowerPlayerProgressionData& data, config::BattleMode battleMode,
                                         const std::string& arena, int32_t season) override;
    void StartTrackPlayerProgressionEndMatch(const dungeon::DefaultPlayerProgressionData& data,
                                             config::BattleMode battleMode, const std::string& arena, int32_t season,
                                             double currentTime) override;
    void StartTrackPlayerProgressionEndMatch(const dungeon::TowerPlayerProgressionData& data,
                                             config::BattleMode battleMode, const std::string& arena, int32_t season,
                                             double now) override;
    void SendPlayerProgressionEndMatch(config::BattleMode battleMode, bool isLose, double currentTime) override;

    // The hero's growth.
    void SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData& data, int32_t exp) override;
    // No feature sends it.
    void SendPlayerProgressionLevelUpDetail(const BaseData& baseData, const PlayerProgressions::WornRarities& rarities);
    // `count`: the heroes the account holds with the new one.
    void SendPlayerProgressionCreateHero(config::CharacterName characterName, int32_t count,
                                         CharacterCreationSource characterCreationSource);

    // The social actions, first generation only, and the rating prompt:
    // shown or rated five stars at the adventure node entered last, then
    // answered; the rating events name the screen being timed.
    void SendSocialLogin(const SocialData& socialData);
    void SendSocialLike(const SocialData& socialData);
    void SendSocialInvite(const SocialData& socialData);
    void SendSocialJoinGroup(const SocialData& socialData);
    void SendSocialShare(const SocialData& socialData, SharingSource sharingSource);
    void SendSocialAskForRateShow(const SocialData& socialData, int32_t dungeonId);
    void SendSocialAskForRateRate5Star(const SocialData& socialData, int32_t dungeonId);
    void SendSocialAskForRateRateComplete(const SocialData& socialData, VoteResult result);

    // The first battle's lessons, each step with the hero as the caller took
    // it then: "Tutorial.Combat2", then "progress_tutorial". When the first
    // event fails (a node the dungeon table lacks) the second is not sent.
    void SendTutorialCombatStartCombatTut(const CombatTutorialData& ctd);
    void SendTutorialCompleteStepFirstDialog(const CombatTutorialData& ctd);
    void SendTutorialCompleteStepMove(const CombatTutorialData& ctd);
    void SendTutorialCompleteStepAttack(const CombatTutorialData& ctd);
    void SendTutorialCompleteJumpAttack(const CombatTutorialData& ctd);
    void SendTutorialCompleteStepDash(const CombatTutorialData& ctd);
    void SendTutorialCompleteCastSkill(const CombatTutorialData& ctd);
    void SendTutorialCompleteBossAppear(const CombatTutorialData& ctd);
    void SendTutorialCompleteShowUltimate(const CombatTutorialData& ctd);
    void SendTutorialCompleteCastUltimate(const CombatTutorialData& ctd);
    void SendTutorialCompleteBattle(const CombatTutorialData& ctd);
    // The hub's lessons (first weapon, enhancing, a skill upgrade) and the
    // opening cinematic, step by step, for the current hero's kind.
    void SendTutorialHubLevelMainSceneStart(config::CharacterName characterName);
    void SendTutorialHubLevelEquipItemTutStart(config::CharacterName characterName);
    void SendTutorialHubLevelEquipItemTutSelectWeapon(config::CharacterName characterName);
    void SendTutorialHubLevelEquipItemTutEquip(config::CharacterName characterName);
    void SendTutorialHubLevelEquipItemTutReward(config::CharacterName characterName);
    void SendTutorialHubLevelEquipItemTutMainScene(config::CharacterName characterName);
    void SendTutorialHubLevelEquipItemTutWorldMap(config::CharacterName characterName);
    void SendTutorialHubLevelEquipItemTutNode(config::CharacterName characterName);
    void SendTutorialHubLevelEquipItemTutStartBattle(config::CharacterName characterName);
    void SendTutorialHubLevelEnhanceItemStart(config::CharacterName characterName);
    void SendTutorialHubLevelEnhanceItemUpgrade(config::CharacterName characterName);
    void SendTutorialHubLevelEnhanceItemReward(config::CharacterName characterName);
    void SendTutorialHubLevelUpgradeSkillStart(config::CharacterName characterName);
    void SendTutorialHubLevelUpgradeSkillUpgrade(config::CharacterName characterName);
    void SendTutorialHubLevelUpgradeSkillReward(config::CharacterName characterName);
    void SendTutorialCinematicIntroStart(config::CharacterName characterName);
    void SendTutorialCinematicIntroEnd(config::CharacterName characterName);

    // The marketing milestones: the hero's arena battles, its claimed
    // login days and its level, each as its event's name ends.
    void SendMarketingPvPBattle(const BaseData& baseData, int32_t battleCount);
    void SendMarketingDailyLoginClaimed(const BaseData& baseData, int32_t dayCount);
    void SendMarketingLevelUp(const BaseData& baseData);

    // The relic events: a relic crafted or enhanced (to that level), and a
    // battle entered with both worn relics. The port's adventure and tower
    // entry names the account's hero by group and sub-id.
    void SendAncientCraft(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient);
    void SendAncientEnhance(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient,
                            int32_t targetLevel);
    void SendAncientEnterPvE(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient1,
                             const dungeon::AncientEquipmentMetric& ancient2);
    void SendAncientEnterPvE(int32_t heroGroupId, int32_t heroSubId, const dungeon::AncientEquipmentMetric& ancient1,
                             const dungeon::AncientEquipmentMetric& ancient2) override;
    void SendAncientEnterPvP(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient1,
                             const dungeon::AncientEquipmentMetric& ancient2);
    void SendAncientEnterRaid(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient1,
                              const dungeon::AncientEquipmentMetric& ancient2);

    // The shop's events, each about the hero the shop data describe.
    void SendShopAndIapBuyResource(const ShopAndIapData& shopAndIapData, const std::string& goodName,
                                   const std::string& sku);
    // With the postfix the sku sent ends in "." and the hero class.
    void SendShopAndIapBuyPackageBundle(const ShopAndIapData& shopAndIapData, const std::string& goodName,
                                        const std::string& sku, bool shouldAppendCharacterPostfix);
    void SendShopAndIapBuyCard(const ShopAndIapData& shopAndIapData, const std::string& goodName, const std::string& sku);
    void SendShopAndIapBuyFromVendor(const ShopAndIapData& shopAndIapData, const std::string& goodName,
                                     const std::string& sku);
    void SendShopAndIapResetVendor(const ShopAndIapData& shopAndIapData);
    void SendShopAndIapBuyHero(const ShopAndIapData& said, const std::string& goodName, const std::string& sku);
    // `purchasedCount`: the item's view count with this view.
    void SendShopCheckout(const ShopAndIapData& said, const std::string& itemCategory, const std::string& itemName,
                          const std::string& itemId, const std::string& currentType, double money,
                          int32_t purchasedCount);
    // Arms the first battle after a purchase on the current hero, then sends.
    void SendShopPurchased(const ShopAndIapData& said, const std::string& itemCategory, const std::string& itemName,
                           const std::string& itemId, const std::string& currencyType, int32_t purchasedItemCount,
                           int32_t purchasedCount, double price, int32_t viewCount);
    void SendShopViewStore(const ShopAndIapData& shopAndIapData);
    // About the current hero.
    void SendShopViewItem(const std::string& itemCategory, const std::string& itemName, const std::string& itemId,
                          double money, const std::string& currentType, int32_t itemViewCount);
    void SendShopAndIapShowPackageBundle(const ShopAndIapData& shopAndIapData, const std::string& goodName,
                                         const std::string& sku);
    void SendShopAndIapClickFirstTimePurchase(const ShopAndIapData& shopAndIapData);
    void SendShopAndIapClickHotDeal(const ShopAndIapData& shopAndIapData);
    void SendShopClickIconInMainScene(const ShopAndIapData& shopAndIapData, const std::string& itemCategory,
                                      int32_t clickToFeature);
    // A video-point purchase's video started, and rewarded (or paid with a
    // ticket); `source`: the purchase's reason.
    void SendShopAndIapWatchVod(const ShopAndIapData& shopAndIapData, const std::string& source);
    void SendShopAndIapRewardVod(const ShopAndIapData& shopAndIapData, const std::string& source);
    void SendShopAndIapIntersAdsShow(const ShopAndIapData& said);
    void SendShopAndIapTestHero(const ShopAndIapData& said, const std::string& heroName);
    void SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData, const std::string& heroName) override;
    // The time in the card shop, the resource shop and the costume gallery
    // (seconds of the engine clock): a start replaces the one before; an
    // end or a send without a start, or a send before the end, is logged
    // and sends nothing.
    void StartTrackShopAndIapPlayCardShop(const ShopAndIapData& shopAndIapData, double currentTime);
    void EndTrackShopAndIapPlayCardShop(double currentTime);
    void SendShopAndIapPlayCardShop();
    void StartTrackShopAndIapPlayResourceShop(const ShopAndIapData& shopAndIapData, double currentTime);
    void EndTrackShopAndIapPlayResourceShop(double currentTime);
    void SendShopAndIapPlayResourceShop();
    void StartTrackShopAndIapPlayCostumeGallery(const ShopAndIapData& shopAndIapData, double currentTime);
    void EndTrackShopAndIapPlayCostumeGallery(double currentTime);
    void SendShopAndIapPlayCostumeGallery();

    // The arena's season milestones, first generation: "Coreloop.JoinArena",
    // "Coreloop.ClaimSeasonalReward" and the match names; and the claimed
    // end-of-season reward, second generation.
    void SendCoreLoopArena(const CoreloopData& coreloopData, MetricName metricName, int32_t seasonalCode);
    void SendCoreLoopClaimRewardPvp(const CoreloopData& coreloopData, int32_t seasonalCode);
    // A won duel that set a new highest rank; the arena rune chosen; the
    // pairing of hero classes of a finished duel and its winner.
    void SendCoreLoopArenaRankup(const CoreloopData& coreloopData);
    void SendCoreLoopChooseRune(const std::string& runeName, int32_t seasonalCode);
    void SendCoreLoopMatchup(MetricName metricName, const std::string& winnerName, int32_t seasonalCode);
    // A duel entered: its start, then the timing of its end from
    // `currentTime` (seconds of the engine clock), which replaces any duel
    // timed before. The end goes out once, only while a duel is timed.
    void SendCoreLoopStartPvp(const CoreloopData& coreloopData, int32_t seasonalCode, const std::string& arena,
                              const dungeon::AncientEquipmentMetric& ancient1,
                              const dungeon::AncientEquipmentMetric& ancient2, const PvpFighter& hero,
                              int32_t rivalPower);
    void StartTrackCoreLoopEndPvp(double currentTime, int32_t rivalPower);
    void SendCoreLoopEndPvp(double timeCurrent, const CoreloopData& coreloopData, int32_t seasonalCode,
                            const std::string& arena, bool isLose, const PvpFighter& hero);
    bool IsTrackingCoreLoopEndPvp() const;

    // The raid's events.
    void SendCoreLoopJoinRaid(const userdata::MainCharacterData& hero, int32_t seasonalCode) override;
    void SendCoreLoopClaimRaidSeasonalReward(const userdata::MainCharacterData& hero, int32_t seasonalCode) override;
    void SendCoreLoopEnterRaid(const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle,
                               const std::string& rank, const dungeon::AncientEquipmentMetric& ancient1,
                               const dungeon::AncientEquipmentMetric& ancient2) override;
    void SendCoreLoopWinRaid(const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle,
                             int32_t battleDurationInMinutes) override;
    void SendCoreLoopLoseRaid(const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle,
                              int32_t loseReason, int32_t battleDurationInMinutes) override;

    // Reports every soul and crystal change of the hero from now on, and no
    // longer those of the hero followed before; the same hero again changes
    // nothing.
    void ListenToCurrencyChanges(userdata::MainCharacterData& hero);
    bool ListensToCurrencyChanges(const userdata::MainCharacterData& hero) const;

    // The economy events of the hero, each described as saved now. A
    // currency change of zero sends nothing.
    void SendCoreLoopSoulIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreLoopSoulOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreLoopCrystalIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreLoopCrystalOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) override;
    void SendCoreloopUpgradeItem(const userdata::MainCharacterData& hero, const std::string& itemType,
                                 const std::string& rarity, int32_t currentEnhanceLevel, int32_t visualId,
                                 int32_t enhancePrice) override;
    void SendCoreLoopUpgradePet(const userdata::MainCharacterData& hero, const std::string& petName,
                                const std::string& petRarity, int32_t currentEnhanceLevel) override;
    void SendCoreLoopAwakenPet(const userdata::MainCharacterData& hero, const std::string& petName,
                               const std::string& petRarity) override;
    void SendCoreloopExpandInventoryCapacity(const userdata::MainCharacterData& hero, int32_t quantity, int32_t cost,
                                             const std::string& currency) override;
    void SendCoreloopSellItem(const userdata::MainCharacterData& hero, const std::string& itemType,
                              const std::string& rarity, int32_t price) override;
    void SendCoreLoopSellPet(const userdata::MainCharacterData& hero, const std::string& petName,
                             const std::string& petRarity) override;
    void SendCoreloopInvestSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                      int32_t pointsBought, const std::string& skillId,
                                      const std::string& runeId) override;
    void SendCoreloopUninvestSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                        int32_t pointsBought, const std::string& skillId,
                                        const std::string& runeId) override;
    void SendCoreloopPurchaseSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                        int32_t pointsBought, int32_t pointsAsked) override;
    // An achievement ("achievement") or daily quest ("questItem") claimed.
    void SendCoreloopReceivedAchievement(const userdata::MainCharacterData& hero, int32_t achievementId,
                                         const std::string& achievementName, int32_t rewardValue,
                                         const std::string& typeReceived);
    // A daily-login reward claimed; dailyCount is the claimed day minus 1.
    void SendCoreloopReceivedDailyLogin(const userdata::MainCharacterData& hero, int32_t dailyCount, int32_t eventId,
                                        const std::string& nameReward);
    void SendCoreLoopInvestMastery(const userdata::MainCharacterData& hero, const std::string& masteryName,
                                   int32_t masterySubLevel, int32_t masteryTotalLevel);
    // A reforge with an ore rune, and its result taken ("Take") or not
    // ("Keep").
    void SendCoreLoopReforgeBegin(const userdata::MainCharacterData& hero, const std::string& oreRuneName,
                                  const std::string& itemType, const std::string& itemRarity);
    void SendCoreLoopReforgeEnd(const userdata::MainCharacterData& hero, const std::string& oreRuneName,
                                const std::string& itemType, const std::string& itemRarity, const std::string& action);
    void SendCoreLoopCraft(const userdata::MainCharacterData& hero, const std::string& itemType,
                           const std::string& itemRarity, int32_t soulCost);
    void SendCoreLoopSalvage(const userdata::MainCharacterData& hero, int32_t quantity);

private:
    // One shop screen's timing, with the shop data it describes.
    struct ShopVisit;

    // Runs one operation's body; an exception is logged with its stack trace.
    static void Try(const std::function<void()>& action);
    void EndTrack(std::unique_ptr<LoadingTimeMetric>& tracker, double currentTime);
    // One combat lesson step: its first event (the first step's own class
    // for number 1), then its progress text.
    void SendTutorialCombatStep(const CombatTutorialData& ctd, const char* step, int32_t stepValue,
                                const char* progress);
    void SendTutorialHubLevel(config::CharacterName characterName, std::string_view level1Node, std::string_view level2Node);
    // The shop screens' timings.
    template <class Visit>
    void StartShopVisit(std::unique_ptr<ShopVisit>& visit, const ShopAndIapData& data, double currentTime);
    static void EndShopVisit(std::unique_ptr<ShopVisit>& visit, double currentTime);
    static void SendShopVisit(std::unique_ptr<ShopVisit>& visit);
    void SendTracked(std::unique_ptr<LoadingTimeMetric>& tracker);
    // The description of the hero and node the caller names, its fighter
    // data made now.
    std::shared_ptr<const DefaultPlayerProgressionData> Describe(const dungeon::DefaultPlayerProgressionData& where) const;
    std::shared_ptr<const PlayerProgressionData> Describe(const dungeon::TowerPlayerProgressionData& where) const;
    void StartMatch(std::shared_ptr<const PlayerProgressionData> data, config::BattleMode battleMode,
                    const std::string& arena, int32_t season);
    void StartTrackEndMatch(std::shared_ptr<const PlayerProgressionData> data, config::BattleMode battleMode,
                            const std::string& arena, int32_t season, double currentTime);
    // The slot of a mode's match end; none for the modes without one.
    std::unique_ptr<PlayerProgressions::EndMatch>* EndMatchSlot(config::BattleMode battleMode);
    void CheckSlowDevice() const;

    std::unique_ptr<Sender> sender_;
    std::unique_ptr<CurrencyListeners> currencyListeners_;
    std::unique_ptr<FrameRateMeter> frameRate_;
    const platform::engine::TimeSource* clock_;

    // Each absent until its first start.
    std::unique_ptr<GeneralScene> generalScene;
    std::unique_ptr<LoadingTimeMetric> enterMainScene;
    std::unique_ptr<LoadingTimeMetric> enterWorldMap;
    std::unique_ptr<LoadingTimeMetric> enterDungeonMode;
    std::unique_ptr<SetCharacterName> setCharacterName;
    // The time in each shop screen, each the latest of its kind.
    std::unique_ptr<ShopVisit> cardShop;
    std::unique_ptr<ShopVisit> resourceShop;
    std::unique_ptr<ShopVisit> costumeGallery;

    std::function<std::shared_ptr<dungeon::HeroProgress>()> heroProgress_;
    // The outcome trackers of the runs, each the latest of its kind.
    std::unique_ptr<PlayerProgressions::DieInDungeonMode> dieInDungeonMode;
    std::unique_ptr<PlayerProgressions::LoseDungeonMode> loseDungeonMode;
    std::unique_ptr<PlayerProgressions::WinDungeonMode> winDungeonMode;
    std::unique_ptr<PlayerProgressions::DieInTowerMode> dieInTowerMode;
    std::unique_ptr<PlayerProgressions::LoseTowerMode> loseTowerMode;
    std::unique_ptr<PlayerProgressions::WinTowerMode> winTowerMode;
    // The match ends of the adventure, the tower, the arena and the raid.
    std::unique_ptr<PlayerProgressions::EndMatch> dungeonEndMatch;
    std::unique_ptr<PlayerProgressions::EndMatch> towerEndMatch;
    std::unique_ptr<PlayerProgressions::EndMatch> arenaEndMatch;
    std::unique_ptr<PlayerProgressions::EndMatch> raidEndMatch;
    // The duel being timed; absent before the first entry.
    std::unique_ptr<EndPvp> endPvp;
    // The adventure node entered last, which the frame-rate report names.
    std::shared_ptr<const DefaultPlayerProgressionData> lastAdventure;
};

// The binder's facade; a binder without one (a battle played without the
// application context) gets one whose events go nowhere.
std::shared_ptr<Metric> BoundMetric(platform::inject::InjectionBinder& binder);

}  // namespace services
