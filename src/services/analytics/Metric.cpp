/*
 * Builds the game's analytics events and passes them to one Sender with two targets, doing nearly
 * all of this inside Try so that a failed report ends in the log and not in the caller. Immediate
 * events are built and sent in one call from the hero data of that moment. Timed events live in a
 * tracker member: a start call replaces the tracker, later calls fill and end it, and a send call
 * reports it. Starting a match also restarts the frame-rate meter, which the end of a match
 * consults to decide whether to switch off some battle effects.
 */
#include "services/analytics/Metric.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/DLog.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/Service.h"
#include "config/stats/EntityAbilities.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "helpers/EnumNames.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/cloud/AnalyticsSink.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/EventData.h"
#include "services/analytics/FrameRateMeter.h"
#include "services/analytics/GeneralEvents.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/MarketingEvents.h"
#include "services/analytics/MetricValues.h"
#include "services/analytics/coreloop/AncientEvents.h"
#include "services/analytics/coreloop/ArenaEvents.h"
#include "services/analytics/coreloop/CoreloopData.h"
#include "services/analytics/coreloop/CurrencyEvents.h"
#include "services/analytics/coreloop/CurrencyListeners.h"
#include "services/analytics/coreloop/EconomyEvents.h"
#include "services/analytics/coreloop/RaidEvents.h"
#include "services/analytics/progression/MatchEvents.h"
#include "services/analytics/progression/PlayerProgressionData.h"
#include "services/analytics/progression/RunEvents.h"
#include "services/analytics/features/EventWarEvents.h"
#include "services/analytics/features/FeatureEvents.h"
#include "services/analytics/features/RequestEvents.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/analytics/social/SocialEvents.h"
#include "services/analytics/tutorial/TutorialEvents.h"
#include "services/analytics/Sender.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace services {

namespace {

// The hero the account plays now; an error without one.
userdata::MainCharacterData& CurrentHero() {
    const auto account = core::Service::Get<userdata::UserData>();
    userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    // The callers run inside Try, so this throw drops the event with a log entry instead of
    // sending one that describes nobody.
    if (!hero) throw std::logic_error("Analytics has no current hero to report");
    return *hero;
}

// The node value of the hero's highest unlocked world-map node; "null" for
// none and without the running game's dungeon table.
std::string HighestNodeOf(userdata::MainCharacterData& hero) {
    // Each link of this chain can be absent, so every step passes a null on instead of
    // dereferencing it. The test below then covers the whole chain at once.
    const auto playState = app::PlayState();
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    const userdata::WorldMapData* worldMap = hero.GetWorldMapData();
    // A missing table or map gives the text "null" and not an exception, so the screen event still
    // goes out. The test also has to stand before the lookup, which dereferences both pointers.
    if (!dungeons || !worldMap) return "null";
    const userdata::NodeProgress* highest =
        config::WorldMapUtils::GetHighestNodeWithHigherOrSameStatus(*worldMap, *dungeons, userdata::NodeStatus::UNLOCKED);
    return highest ? metric_values::NodeValue(highest->nodeId, dungeons.get()).Value() : "null";
}

// The node text is worked out at the moment of the call. A scene tracker built with it therefore
// carries the highest node as it stood when the scene started, even if another node is unlocked
// before the scene is reported.
ScreenHeroData ScreenHeroDataOf(userdata::MainCharacterData& hero) {
    return ScreenHeroData(BaseData::OfRunningGame(hero), HighestNodeOf(hero));
}

// The days claimed in the hero's current daily-login sheet.
int32_t DailyLoginCountOf(userdata::MainCharacterData& hero) {
    const userdata::DailyLoginData* sheet = hero.GetDailyLoginData();
    // A hero without a sheet counts as zero days. Otherwise the number of entries is the answer,
    // so a sheet holding three claimed rewards gives 3.
    return sheet ? static_cast<int32_t>(sheet->dayClaimReward.size()) : 0;
}

// Throws, as an absent tracker does, when the timing was never started.
template <typename Tracker>
Tracker& Started(const std::unique_ptr<Tracker>& tracker, std::string_view name) {
    // Turns a call made out of order into a logged error, such as "WinDungeonMode was never
    // started". Only the existence of the tracker is checked: one that has already ended passes,
    // so callers that care about a running timing ask IsTracking instead.
    if (!tracker) throw std::logic_error(fmt::format("{0} was never started", name));
    return *tracker;
}

}  // namespace

// One shop screen's timing over the shop data as they were at its start.
struct Metric::ShopVisit {
    // Declared before the timing because the timing is built from this snapshot. Members are
    // destroyed in reverse order, so the data outlives the timing; swapping the two members would
    // break that.
    ShopAndIapSnapshot data;
    // The card shop's timing type serves as the common base: the timings of the resource shop and
    // the costume gallery are stored through this pointer too.
    std::unique_ptr<PlayCardShop> timing;
};

// The listeners receive this object while it is still being built, when the sender has no targets
// yet, so their constructor must not report anything. The clock is not owned: it has to outlive
// this object, or be null, which CountFrame allows for.
Metric::Metric(std::shared_ptr<platform::cloud::AnalyticsSink> events, const platform::engine::TimeSource* clock)
    : sender_(std::make_unique<Sender>()), currencyListeners_(std::make_unique<CurrencyListeners>(*this)),
      frameRate_(std::make_unique<FrameRateMeter>()), clock_(clock) {
    // Both targets share one sink. The first takes a copy of the pointer and the second takes the
    // parameter itself by move, so the moving line has to stay last.
    sender_->AddTarget(std::make_unique<CloudAnalyticsTarget>(events));
    sender_->AddTarget(std::make_unique<EngineAnalyticsTarget>(std::move(events)));
}

// Defaulted here and not in the class, because destroying a unique_ptr needs the complete type and
// ShopVisit is completed only above.
Metric::~Metric() = default;

void Metric::CountFrame(float scaledDeltaTime) {
    // Without a clock the time scale counts as 1, which means the frame time is taken as if the
    // game ran at normal speed.
    frameRate_->Frame(scaledDeltaTime, clock_ ? clock_->TimeScale() : 1.0f);
}

void Metric::StartTrackFps() { frameRate_->StartTrackFps(); }

void Metric::StopTrackFps() { frameRate_->StopTrackFps(); }

// Runs the action at once, which is why the lambdas may capture their surroundings by reference.
// Nothing is returned, so a caller cannot tell that an event was lost, and whatever the action
// changed before it threw stays changed. Calls may nest: the inner one absorbs the error and the
// outer action carries on after it.
void Metric::Try(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // A standard exception is logged with its own details. Anything else that is thrown has no
        // message to read, so the next handler writes a fixed text.
        core::DLog::LogException(error);
    } catch (...) {
        core::DLog::LogError("Analytics failed with an unknown error");
    }
}

void Metric::SendStartGameMetric(const userdata::MainCharacterData& hero, dungeon::StartGameSources source) {
    Try([&] {
        const BaseData baseData = BaseData::OfRunningGame(hero);
        const GeneralData generalData(baseData);
        // The general data goes out by address and is a local of this lambda, so the pointer is
        // good for the duration of this call and must not be kept by the receiver.
        SendStartGame(*sender_, &generalData, source, baseData.CharacterName());
    });
}

void Metric::SendGeneralLoadingScene() {
    Try([&] {
        userdata::MainCharacterData& hero = CurrentHero();
        SendLoadingScene(*sender_, ScreenHeroDataOf(hero), DailyLoginCountOf(hero));
    });
}

void Metric::StartTrackGeneralScene(dungeon::SceneLocation location, double currentTime) {
    Try([&] {
        // The new tracker is complete before it is assigned. If there is no current hero, the
        // throw leaves the previous scene's tracker in place; otherwise the old one is dropped,
        // together with any timing it had not reported.
        generalScene = std::make_unique<GeneralScene>(*sender_, ScreenHeroDataOf(CurrentHero()),
                                                      helpers::EnumToString(location));
        generalScene->StartTrack(currentTime);
    });
}

void Metric::SendGeneralScene(dungeon::SceneLocation location, double currentTime) {
    Try([&] {
        // A missing or stopped tracker is passed over quietly here, whereas Started would log an
        // error. A scene can thus be reported without asking first whether its timing runs.
        if (!generalScene || !generalScene->IsTracking()) return;
        // Send takes no arguments, so the end time and the location must both have reached the
        // tracker before it is called.
        generalScene->EndTrack(currentTime);
        generalScene->SetLocation(helpers::EnumToString(location));
        generalScene->Send();
    });
}

// Answers from the scene tracker, which stays in its member after it has been sent, so the answer
// remains available until the next scene starts. Before the first scene the title screen's name
// stands in. The rating events use this as their location.
std::string Metric::GetCurrentSceneLocation() const {
    return generalScene ? generalScene->PreviousLocation() : helpers::EnumToString(dungeon::SceneLocation::title);
}

void Metric::SendGeneralInitData(const std::string& version) {
    Try([&] { SendInitData(*sender_, metric_values::Version(version).Value()); });
}

// Shared by the loading timings of the main scene, the world map and the dungeon mode. Ending one
// that was never started logs an error whose text is the same for all three, and changes nothing.
void Metric::EndTrack(std::unique_ptr<LoadingTimeMetric>& tracker, double currentTime) {
    Try([&] { Started(tracker, "The loading timing").EndTrack(currentTime); });
}

void Metric::SendTracked(std::unique_ptr<LoadingTimeMetric>& tracker) {
    Try([&] {
        LoadingTimeMetric& started = Started(tracker, "The loading timing");
        // The hero is read now and not at the start, so a loading timing can begin before there is
        // a current hero. The event describes whoever is current at sending, and without a hero
        // nothing is sent.
        started.SetGeneralData(GeneralData(BaseData::OfRunningGame(CurrentHero())));
        started.Send();
    });
}

// Opens the sequence that each loading timing follows: start, end, send. A second start builds a
// fresh tracker and discards the former one, sent or not.
void Metric::StartTrackEnterMainScene(double currentTime) {
    Try([&] {
        enterMainScene = std::make_unique<LoadingTimeMetric>(LoadingTimeMetric::Kind::EnterMainScene, *sender_);
        enterMainScene->StartTrack(currentTime);
    });
}

void Metric::EndTrackEnterMainScene(double currentTime) { EndTrack(enterMainScene, currentTime); }

// False both before the first start and whenever the tracker itself says it is not running, so
// callers need no separate check for a tracker that does not exist.
bool Metric::IsTrackingOfEnterMainScene() const { return enterMainScene && enterMainScene->IsTracking(); }

void Metric::SendEnterMainScene() { SendTracked(enterMainScene); }

// Follows the same sequence as the main scene's timing but in a member of its own, so the two
// loadings can overlap without overwriting each other.
void Metric::StartTrackEnterWorldMap(double currentTime) {
    Try([&] {
        enterWorldMap = std::make_unique<LoadingTimeMetric>(LoadingTimeMetric::Kind::EnterWorldMap, *sender_);
        enterWorldMap->StartTrack(currentTime);
    });
}

bool Metric::IsTrackingEnterWorldMap() { return enterWorldMap && enterWorldMap->IsTracking(); }

void Metric::EndTrackEnterWorldMap(double currentTime) { EndTrack(enterWorldMap, currentTime); }

void Metric::SendEnterWorldMap() { SendTracked(enterWorldMap); }

// The third loading timing, again with its own member. Only the kind given to the tracker tells
// its event apart from the other two.
void Metric::StartTrackEnterDungeonMode(double currentTime) {
    Try([&] {
        enterDungeonMode = std::make_unique<LoadingTimeMetric>(LoadingTimeMetric::Kind::EnterDungeonMode, *sender_);
        enterDungeonMode->StartTrack(currentTime);
    });
}

bool Metric::IsTrackingEnterDungeonMode() { return enterDungeonMode && enterDungeonMode->IsTracking(); }

void Metric::EndTrackEnterDungeonMode(double currentTime) { EndTrack(enterDungeonMode, currentTime); }

void Metric::SendEnterDungeonMode() { SendTracked(enterDungeonMode); }

// Needs no hero data at the start. The hero and the chosen name are handed over when the event is
// sent.
void Metric::StartTrackSetCharacterName(double currentTime) {
    Try([&] {
        setCharacterName = std::make_unique<SetCharacterName>(*sender_);
        setCharacterName->StartTrack(currentTime);
    });
}

void Metric::EndTrackSetCharacterName(double currentTime) {
    Try([&] { Started(setCharacterName, "The naming timing").EndTrack(currentTime); });
}

bool Metric::IsTrackingSetCharacterName() const { return setCharacterName && setCharacterName->IsTracking(); }

void Metric::SendGeneralSetCharacterName(const userdata::MainCharacterData& hero, const std::string& name) {
    Try([&] {
        // The hero described is the one the caller passes, not the account's current one. Both the
        // general data and the name have to be set before Send, which takes nothing itself.
        SetCharacterName& tracker = Started(setCharacterName, "The naming timing");
        tracker.SetGeneralData(GeneralData(BaseData::OfRunningGame(hero)));
        tracker.SetName(name);
        tracker.Send();
    });
}

// The event is a temporary that lives until the end of the full expression, so it can refer to the
// caller's data while it is being sent. The same holds for the other one-line events in this
// class.
void Metric::SendFeatureDailyMissionShow(const FeatureData& featureData) {
    Try([&] { DailyMissionShow(featureData).Send(*sender_); });
}

void Metric::SendFeatureDailyMissionMasterQuestCompleted(const FeatureData& featureData) {
    Try([&] { DailyMissionMasterQuestCompleted(featureData).Send(*sender_); });
}

void Metric::SendFeatureDailyMissionMinorQuestCompleted(const FeatureData& featureData) {
    Try([&] { DailyMissionMinorQuestCompleted(featureData).Send(*sender_); });
}

// The metric name is passed through unchecked, because one event class serves several anniversary
// metrics. The caller has to choose a name that fits; the Christmas events below work the same
// way.
void Metric::SendFeatureAnni(MetricName metricName, int32_t level, int32_t continuousDayCount) {
    Try([&] { Anniversary(metricName, level, continuousDayCount).Send(*sender_); });
}

void Metric::SendFeatureXmas(MetricName metricName, int32_t level, int32_t mile) {
    Try([&] { Xmas(metricName, level, mile).Send(*sender_); });
}

void Metric::SendFeatureXmasLogin(MetricName metricName, int32_t level, int32_t mile, int32_t dayLeft) {
    Try([&] { XmasLogin(metricName, level, mile, dayLeft).Send(*sender_); });
}

void Metric::SendCampaignClaim(const BaseData& baseData, int32_t questId, int32_t mile) {
    Try([&] { CampaignClaim(baseData, questId, mile).Send(*sender_); });
}

void Metric::SendCampaignClaimMaster(const BaseData& baseData, int32_t questId, const std::string& visualName) {
    Try([&] { CampaignMasterClaim(baseData, questId, visualName).Send(*sender_); });
}

namespace {

// The current hero over the running game's dungeon table.
template <class Event>
Event OfCurrentHero() {
    const auto account = core::Service::Get<userdata::UserData>();
    const userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
    // A missing hero ends the event, while a missing dungeon table does not.
    if (hero == nullptr) throw std::runtime_error("No current hero for the live event's analytics");
    const auto playState = app::PlayState();
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    // Without configs the constructor receives a null table, so an event type used with this
    // template has to accept a hero together with a null DungeonConfig.
    return Event(*hero, configs ? configs->GetConfig<config::DungeonConfig>() : nullptr);
}

}  // namespace

// The event is created inside the lambda on purpose of order: OfCurrentHero throws without a hero,
// and only within Try does that end as a log entry. The other live events that use this template
// rely on the same placement.
void Metric::SendDoravRequestAwareness() {
    Try([&] { OfCurrentHero<DoravRequestEvent>().SendDoravRequestAwareness(*sender_); });
}

void Metric::SendDoravRequestComplete(int32_t questId, int32_t coinValue) {
    Try([&] { OfCurrentHero<DoravRequestEvent>().SendDoravRequestComplete(*sender_, questId, coinValue); });
}

void Metric::SendDoravRequestExchange(int32_t giftId, int32_t coinValue) {
    Try([&] { OfCurrentHero<DoravRequestEvent>().SendDoravRequestExchange(*sender_, giftId, coinValue); });
}

void Metric::SendDoravRequestPreviousCoins() {
    Try([&] { OfCurrentHero<DoravRequestEvent>().SendDoravRequestPreviousCoins(*sender_); });
}

void Metric::SendMoreThanCrystalsAwareness() {
    Try([&] { OfCurrentHero<MoreThanCrystalEvent>().SendMoreThanCrystalsAwareness(*sender_); });
}

void Metric::SendMoreThanCrystalsExchange(int32_t value) {
    Try([&] { OfCurrentHero<MoreThanCrystalEvent>().SendMoreThanCrystalsExchange(*sender_, value); });
}

void Metric::SendMoreThanSoulsAwareness() {
    Try([&] { OfCurrentHero<MoreThanSoulEvent>().SendMoreThanSoulsAwareness(*sender_); });
}

void Metric::SendMoreThanSoulsExchange(int32_t value) {
    Try([&] { OfCurrentHero<MoreThanSoulEvent>().SendMoreThanSoulsExchange(*sender_, value); });
}

// Takes base data that the caller has already prepared, so the event describes that hero whether
// or not it is the current one.
void Metric::SendEventWarClaim(const BaseData& baseData, int32_t rewardId, int32_t token) {
    Try([&] { EventWarClaim(baseData, rewardId, token).Send(*sender_); });
}

void Metric::SendEventWarTokenIn(const BaseData& baseData, int32_t token, int32_t quantity, const std::string& source) {
    Try([&] { EventWarTokenIn(baseData, token, quantity, source).Send(*sender_); });
}

void Metric::SendEventWarStartChallenge(const BaseData& baseData, config::ScenarioDifficulty difficulty,
                                        int32_t battleCount) {
    Try([&] { EventWarStartChallenge(baseData, difficulty, battleCount).Send(*sender_); });
}

void Metric::SendEventWarEndChallenge(const BaseData& baseData, config::ScenarioDifficulty difficulty, bool isWin,
                                      int32_t battleCount, const userdata::DailyChallengeRecord& record) {
    Try([&] { EventWarEndChallenge(baseData, difficulty, isWin, battleCount, record).Send(*sender_); });
}

void Metric::SendEventWarStartRound(const BaseData& baseData, config::ScenarioDifficulty difficulty, int32_t round) {
    // Starting and passing a round share one event class and differ by the metric name alone, so a
    // change to EventWarRound affects both reports.
    Try([&] { EventWarRound(MetricName::FeatureEventWarStartRound, baseData, difficulty, round).Send(*sender_); });
}

void Metric::SendEventWarPassRound(const BaseData& baseData, config::ScenarioDifficulty difficulty, int32_t round) {
    Try([&] { EventWarRound(MetricName::FeatureEventWarPassRound, baseData, difficulty, round).Send(*sender_); });
}

void Metric::SendEventWarStartRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                    int32_t stageOrder) {
    // OfRunningGame is evaluated before the other overload is entered, outside that overload's own
    // Try. The Try here is what catches a failure to describe the hero. The stage order goes out
    // unchanged as the round number.
    Try([&] { SendEventWarStartRound(BaseData::OfRunningGame(hero), difficulty, stageOrder); });
}

void Metric::SendEventWarPassRound(const userdata::MainCharacterData& hero, config::ScenarioDifficulty difficulty,
                                   int32_t stageOrder) {
    Try([&] { SendEventWarPassRound(BaseData::OfRunningGame(hero), difficulty, stageOrder); });
}

// Stores a provider and not the object itself. Describe calls it anew for each description, so a
// hero progress that is replaced later is picked up without registering again.
void Metric::SetHeroProgress(std::function<std::shared_ptr<dungeon::HeroProgress>()> heroProgress) {
    heroProgress_ = std::move(heroProgress);
}

std::shared_ptr<const DefaultPlayerProgressionData> Metric::Describe(
    const dungeon::DefaultPlayerProgressionData& where) const {
    // The hero is dereferenced on the next line, so a null one has to stop here. The logged
    // message reads "mainCharacterData is null".
    if (!where.hero) throw std::invalid_argument(fmt::format("{0} is null", "mainCharacterData"));
    BaseData baseData = BaseData::OfRunningGame(*where.hero);
    const std::shared_ptr<dungeon::HeroProgress> heroes = heroProgress_ ? heroProgress_() : nullptr;
    // Without a provider, or when it returns null, the hero data stays null and the description is
    // still made. Code that reads the hero data out of a description has to be ready for that.
    std::shared_ptr<config::HeroData> heroData =
        heroes ? heroes->GenerateHeroData(*where.hero, heroes->Level(*where.hero)) : nullptr;
    // The result is shared and read-only. That allows a tracker and lastAdventure to hold the same
    // description without either one changing it under the other.
    return std::make_shared<DefaultPlayerProgressionData>(where.hero, where.nodeId, where.dungeons,
                                                          std::move(baseData), std::move(heroData));
}

// Wraps the plain description of the same progression and adds the tower and the floor. A missing
// hero therefore throws here as well, from the inner call.
std::shared_ptr<const PlayerProgressionData> Metric::Describe(const dungeon::TowerPlayerProgressionData& where) const {
    return std::make_shared<TowerPlayerProgressionData>(Describe(where.progression), where.tower, where.floorId);
}

namespace {

// The hero's stats as the tower trackers send them; none without its
// fighter data.
PlayerProgressions::HeroPower PowerOf(const DefaultPlayerProgressionData& data) {
    const std::unique_ptr<config::EntityAbilities> stats = data.TotalStats();
    // Missing stats are an error here, so a tower timing without them is never started and its
    // member keeps whatever it held before.
    if (!stats) throw std::logic_error("The tower run has no stats of the hero");
    // The stats object is destroyed when this function returns, so the power values must be taken
    // out of it here and may not point back into it.
    return PlayerProgressions::HeroPower::Of(*stats);
}

PlayerProgressions::TowerRun TowerRunOf(const DefaultPlayerProgressionData& data,
                                        const dungeon::AncientEquipmentMetric& ancient1,
                                        const dungeon::AncientEquipmentMetric& ancient2, const std::string& floor,
                                        const std::string& highest) {
    // The power is computed when the run is assembled. The tower reports thus carry the hero's
    // strength at the start of the run, not at its end.
    return PlayerProgressions::TowerRun{ancient1, ancient2, PowerOf(data), floor, highest};
}

// The quiet counterpart of Started: a tracker that does not exist simply counts as not running,
// and nothing is thrown.
template <typename Tracker>
bool Tracking(const std::unique_ptr<Tracker>& tracker) {
    return tracker && tracker->IsTracking();
}

// The minimum and maximum rates as whole numbers within 32 bits (the
// untouched minimum is infinite).
int32_t WholeRate(float rate) {
    // Must come first: clamp lets a value that is not a number through, and converting that to an
    // integer is undefined.
    if (std::isnan(rate)) return 0;
    // The limits are doubles because a float cannot hold 2147483647 exactly. It would round up to
    // 2147483648, and a rate clamped to that would no longer fit the result.
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    // The fraction is cut off, not rounded: 59.9 gives 59 and 0.5 gives 0. An infinite rate is
    // clamped and comes out as 2147483647.
    return static_cast<int32_t>(std::clamp(std::trunc(static_cast<double>(rate)), kLow, kHigh));
}

}  // namespace

// The adventure timings for losing, dying and winning sit in separate members, so all of them can
// run during one battle and the outcome decides which is sent. Starting one again replaces it.
void Metric::StartTrackPlayerProgressionLoseDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                        double currentTime) {
    Try([&] {
        loseDungeonMode = std::make_unique<PlayerProgressions::LoseDungeonMode>(*sender_, Describe(data));
        loseDungeonMode->StartTrack(currentTime);
    });
}

void Metric::StartTrackPlayerProgressionDieInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                         double currentTime) {
    Try([&] {
        dieInDungeonMode = std::make_unique<PlayerProgressions::DieInDungeonMode>(*sender_, Describe(data));
        dieInDungeonMode->StartTrack(currentTime);
    });
}

void Metric::StartTrackPlayerProgressionWinDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                       double startTime) {
    Try([&] {
        auto description = Describe(data);
        // Kept apart from the tracker because SendFpsTracking needs to know the adventure later
        // on. This is a copy of the shared pointer and has to be made before the description is
        // moved into the tracker below.
        lastAdventure = description;
        winDungeonMode = std::make_unique<PlayerProgressions::WinDungeonMode>(*sender_, std::move(description));
        winDungeonMode->StartTrack(startTime);
    });
}

// Adds details to a running win report and has to be called between its start and its sending. If
// no win timing was started, the call logs an error and the details are lost. The other setters
// for this report follow the same rule.
void Metric::SetAncientOfPlayerProgressionWinDungeonMode(const dungeon::AncientEquipmentMetric& ancient1,
                                                         const dungeon::AncientEquipmentMetric& ancient2) {
    Try([&] { Started(winDungeonMode, "WinDungeonMode").SetAncient(ancient1, ancient2); });
}

void Metric::SetEntityAbilitiesOfPlayerProgressionWinDungeonMode(const config::EntityAbilities& entity) {
    Try([&] { Started(winDungeonMode, "WinDungeonMode").SetEntity(entity); });
}

void Metric::SendPlayerProgressionEnterDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                   bool expBoosterUsed, bool soulBoosterUsed, bool hpPotionUsed,
                                                   const dungeon::AncientEquipmentMetric& ancient1,
                                                   const dungeon::AncientEquipmentMetric& ancient2) {
    Try([&] {
        // The shared pointer that Describe returns lives until the end of this statement, so the
        // description is valid during the send but not after it. The braced values are matched by
        // position as experience booster, soul booster and potion; they are all bool, so a mix-up
        // would still compile.
        PlayerProgressions::SendEnterDungeonMode(*sender_, *Describe(data),
                                                 {expBoosterUsed, soulBoosterUsed, hpPotionUsed}, ancient1, ancient2);
    });
}

void Metric::SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                           float currentHp, float maxHp) {
    Try([&] {
        // Health is cut to whole points: 99.9 is reported as 99, and a hero with 0.4 left is
        // reported with 0.
        PlayerProgressions::SendUseHpPotionInDungeonMode(*sender_, *Describe(data), static_cast<int32_t>(currentHp),
                                                         static_cast<int32_t>(maxHp));
    });
}

bool Metric::IsTrackingPlayerProgressionDieInDungeonMode() { return Tracking(dieInDungeonMode); }

// A potion drunk in battle is noted on both the dying and the losing timing, since it is not yet
// known which outcome will be reported. A timing that was not started is skipped without an error,
// and the win timing is not told.
void Metric::UseHpPotionOfPlayerProgressionInDungeonMode() {
    if (dieInDungeonMode) dieInDungeonMode->UseHpPotion();
    if (loseDungeonMode) loseDungeonMode->UseHpPotion();
}

// Dying is reported in two calls. This one fixes the end time, and
// SendPlayerProgressionDieInDungeonMode later adds the attacker and sends, so the order between
// the two is up to the caller.
void Metric::EndTrackPlayerProgressionDieInDungeonMode(double currentTime) {
    Try([&] { Started(dieInDungeonMode, "DieInDungeonMode").EndTrack(currentTime); });
}

void Metric::SendPlayerProgressionDieInDungeonMode(const std::string& lastAttacker) {
    Try([&] {
        PlayerProgressions::DieInDungeonMode& tracker = Started(dieInDungeonMode, "DieInDungeonMode");
        // The attacker's name is passed as the reason of the report and has to be set before Send.
        tracker.Reason(lastAttacker);
        tracker.Send();
    });
}

void Metric::SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData& data) {
    // Sent at once and independent of the dying timing, which is neither read nor changed here.
    Try([&] { PlayerProgressions::SendRessurectInDungeonMode(*sender_, *Describe(data)); });
}

bool Metric::IsTrackingPlayerProgressionLoseInDungeonMode() { return Tracking(loseDungeonMode); }

void Metric::SendPlayerProgressionLoseDungeonMode(double currentTime, const std::string& reason, int32_t tryCount) {
    Try([&] {
        // Returns quietly when no losing timing runs, so callers may report a loss without asking
        // first.
        if (!Tracking(loseDungeonMode)) return;
        loseDungeonMode->Reason(reason);
        loseDungeonMode->TryCount(tryCount);
        // Losing is ended and sent in one call, unlike dying. The reason, the number of tries and
        // the end time must all be in place before Send.
        loseDungeonMode->EndTrack(currentTime);
        loseDungeonMode->Send();
    });
}

bool Metric::IsTrackingPlayerProgressionWinDungeonMode() { return Tracking(winDungeonMode); }

void Metric::SetGainedExpOfPlayerProgressionWinDungeonMode(int32_t exp) {
    Try([&] { Started(winDungeonMode, "WinDungeonMode").GainedExp(exp); });
}

void Metric::SetGainedSoulOfPlayerProgressionWinDungeonMode(int32_t soul) {
    Try([&] { Started(winDungeonMode, "WinDungeonMode").GainedSoul(soul); });
}

void Metric::GainedItemOfPlayerProgressionWinDungeonMode(const std::string& rarity) {
    Try([&] { Started(winDungeonMode, "WinDungeonMode").GainItem(rarity); });
}

// Fixes the end time only. The remaining setters can still be called before
// SendPlayerProgressionWinDungeonMode, because ending does not remove the tracker.
void Metric::EndTrackPlayerProgressionWinDungeonMode(double currentTime) {
    Try([&] { Started(winDungeonMode, "WinDungeonMode").EndTrack(currentTime); });
}

// Sends whatever the setters have supplied so far. The tracker stays in its member until the next
// start, and this method does not check whether the timing was ended.
void Metric::SendPlayerProgressionWinDungeonMode() {
    Try([&] { Started(winDungeonMode, "WinDungeonMode").Send(); });
}

void Metric::SendPlayerProgressionUnlockDungeonNode(const dungeon::DefaultPlayerProgressionData& data) {
    Try([&] { PlayerProgressions::SendUnlockDungeonNode(*sender_, *Describe(data)); });
}

void Metric::SendPlayerProgressionFirstTimeClearDungeon(const dungeon::DefaultPlayerProgressionData& data,
                                                        int32_t failCount) {
    Try([&] { PlayerProgressions::SendFirstTimeClearDungeon(*sender_, *Describe(data), failCount); });
}

void Metric::SetFirstWinOfPlayerProgressionWinDungeonMode(bool firstTime) {
    Try([&] { Started(winDungeonMode, "WinDungeonMode").IsFirstTime(firstTime); });
}

void Metric::SetLoseBeforeClearOfPlayerProgressionWinDungeonMode(int32_t loseBeforeClear) {
    Try([&] { Started(winDungeonMode, "WinDungeonMode").LoseBeforeClear(loseBeforeClear); });
}

// For callers that know only the node: the current hero and the running game's dungeon table
// complete the description.
void Metric::SendPlayerProgressionUnlockDungeonNode(int32_t nodeId) {
    Try([&] {
        const auto playState = app::PlayState();
        const auto configs = playState ? playState->GetConfigManager() : nullptr;
        // Kept in a local until the event has been sent, because the description below is given
        // the table by dereferencing this pointer.
        const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
        // Adventure data cannot be built without a table to refer to, so the check has to come
        // before the dereference. The event is dropped with a log entry.
        if (!dungeons) throw std::logic_error("Analytics has no dungeon table to name the node");
        PlayerProgressions::SendUnlockDungeonNode(
            *sender_, *Describe(dungeon::DefaultPlayerProgressionData(CurrentHero(), nodeId, *dungeons)));
    });
}

void Metric::SendPlayerProgressionEnterTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                                 const dungeon::TowerEntryBoosts& boosts,
                                                 const dungeon::AncientEquipmentMetric& ancient1,
                                                 const dungeon::AncientEquipmentMetric& ancient2,
                                                 const std::string& floor, const std::string& highest) {
    Try([&] {
        // The boosts are matched by position: experience ticket, soul ticket, potion. This is the
        // same order as in the adventure entry event.
        PlayerProgressions::SendEnterTowerMode(*sender_, *Describe(data),
                                               {boosts.expTicket, boosts.soulTicket, boosts.hpPotion}, ancient1,
                                               ancient2, floor, highest);
    });
}

void Metric::StartTrackPlayerProgressionWinInTowerMode(double now, const dungeon::TowerPlayerProgressionData& data,
                                                       const dungeon::AncientEquipmentMetric& ancient1,
                                                       const dungeon::AncientEquipmentMetric& ancient2,
                                                       const std::string& floor, const std::string& highest) {
    Try([&] {
        // The plain description is made on its own because the stats are read from it, while the
        // tracker gets the full tower description. Both are made before the member is assigned, so
        // a failure leaves the former timing untouched.
        const auto hero = Describe(data.progression);
        winTowerMode = std::make_unique<PlayerProgressions::WinTowerMode>(
            *sender_, Describe(data), TowerRunOf(*hero, ancient1, ancient2, floor, highest));
        winTowerMode->StartTrack(now);
    });
}

// Holds the same run data as the win timing, taken separately, so the two timings do not share any
// state and either can be replaced alone.
void Metric::StartTrackPlayerProgressionDieInTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                                       const dungeon::AncientEquipmentMetric& ancient1,
                                                       const dungeon::AncientEquipmentMetric& ancient2, double now,
                                                       const std::string& floor, const std::string& highest) {
    Try([&] {
        const auto hero = Describe(data.progression);
        dieInTowerMode = std::make_unique<PlayerProgressions::DieInTowerMode>(
            *sender_, Describe(data), TowerRunOf(*hero, ancient1, ancient2, floor, highest));
        dieInTowerMode->StartTrack(now);
    });
}

void Metric::StartTrackPlayerProgressionLoseTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                                      const dungeon::AncientEquipmentMetric& ancient1,
                                                      const dungeon::AncientEquipmentMetric& ancient2,
                                                      const std::string& losingReason, double now,
                                                      const std::string& floor, const std::string& highest) {
    Try([&] {
        const auto hero = Describe(data.progression);
        // The losing reason given here belongs to the start of the run.
        // SendPlayerProgressionLoseTowerMode passes a reason again when the loss is reported.
        loseTowerMode = std::make_unique<PlayerProgressions::LoseTowerMode>(
            *sender_, Describe(data), TowerRunOf(*hero, ancient1, ancient2, floor, highest), losingReason);
        loseTowerMode->StartTrack(now);
    });
}

bool Metric::IsTrackingPlayerProgressionDieInTowerMode() { return Tracking(dieInTowerMode); }

// As in the adventure, both unhappy outcomes take note of the potion and a timing that does not
// exist is skipped.
void Metric::UseHpPotionOfPlayerProgressionInTowerMode() {
    if (dieInTowerMode) dieInTowerMode->UseHpPotion();
    if (loseTowerMode) loseTowerMode->UseHpPotion();
}

void Metric::SendPlayerProgressionDieInTowerMode(double currentTime, const std::string& lastAttacker) {
    Try([&] {
        // Tower deaths are ended and sent in this one call, so no separate end call is needed as
        // it is in the adventure. Without a running timing nothing happens.
        if (!Tracking(dieInTowerMode)) return;
        dieInTowerMode->Reason(lastAttacker);
        dieInTowerMode->EndTrack(currentTime);
        dieInTowerMode->Send();
    });
}

bool Metric::IsTrackingPlayerProgressionLoseInTowerMode() const { return Tracking(loseTowerMode); }

void Metric::SendPlayerProgressionLoseTowerMode(double currentTime, const std::string& reason, int32_t tryCount) {
    Try([&] {
        if (!Tracking(loseTowerMode)) return;
        loseTowerMode->Reason(reason);
        // The number of tries is known only at the end of the run, so it comes in here and not
        // with the start.
        loseTowerMode->TryCount(tryCount);
        loseTowerMode->EndTrack(currentTime);
        loseTowerMode->Send();
    });
}

bool Metric::IsTrackPlayerProgressionWinInTower() const { return Tracking(winTowerMode); }

void Metric::SendWinPlayerProgressionWinInTowerMode(double currentTime, bool isFirstWin, int32_t star) {
    Try([&] {
        if (!Tracking(winTowerMode)) return;
        // Stars, first-win flag and end time are handed over before Send, which reads nothing from
        // the caller.
        winTowerMode->Star(star);
        winTowerMode->IsFirstWin(isFirstWin);
        winTowerMode->EndTrack(currentTime);
        winTowerMode->Send();
    });
}

// Reports a match start and, for the first match after a purchase, a second event. The hero's flag
// decides: SendShopPurchased sets it to false, the next match sends the extra event and sets it to
// true, and the match after that finds true and stops early.
void Metric::StartMatch(std::shared_ptr<const PlayerProgressionData> data, config::BattleMode battleMode,
                        const std::string& arena, int32_t season) {
    // Every match measures its own frame rates, whatever its mode.
    frameRate_->StartTrackFps();
    Try([&] {
        // The description is dereferenced unchecked, so callers must pass one that exists; both
        // callers get it from Describe, which returns an object or throws. If this event throws,
        // the purchase part is skipped as well.
        PlayerProgressions::SendStartMatch(*sender_, *data, battleMode, arena, season);
        // Without an account there is no purchase to follow.
        const auto account = core::Service::Get<userdata::UserData>();
        userdata::MainCharacterData* hero = account ? account->GetCurrentCharacterData() : nullptr;
        if (!hero || hero->fightingAfterBuyWithMoney) return;
        PlayerProgressions::SendFirstMatchAfterPurchased(*sender_, *data, battleMode, arena);
        // Set only after the event went out. If sending throws, the flag stays false and the next
        // match tries again.
        hero->fightingAfterBuyWithMoney = true;
    });
}

void Metric::SendPlayerProgressionStartMatch(const dungeon::DefaultPlayerProgressionData& data,
                                             config::BattleMode battleMode, const std::string& arena, int32_t season) {
    // Describe runs before StartMatch is entered, so it needs this outer Try. The tower overload
    // below differs only in the kind of description it makes.
    Try([&] { StartMatch(Describe(data), battleMode, arena, season); });
}

void Metric::SendPlayerProgressionStartMatch(const dungeon::TowerPlayerProgressionData& data,
                                             config::BattleMode battleMode, const std::string& arena, int32_t season) {
    Try([&] { StartMatch(Describe(data), battleMode, arena, season); });
}

// Maps a battle mode to the member that holds its match timing. Null means that the end of such a
// match is not timed, and the callers test for it. A further mode needs both a member and a case
// here.
std::unique_ptr<PlayerProgressions::EndMatch>* Metric::EndMatchSlot(config::BattleMode battleMode) {
    switch (battleMode) {
        case config::BattleMode::Adventure: return &dungeonEndMatch;
        case config::BattleMode::BloodyTower: return &towerEndMatch;
        case config::BattleMode::Arena: return &arenaEndMatch;
        case config::BattleMode::RaidBoss: return &raidEndMatch;
        default: return nullptr;
    }
}

void Metric::StartTrackEndMatch(std::shared_ptr<const PlayerProgressionData> data, config::BattleMode battleMode,
                                const std::string& arena, int32_t season, double currentTime) {
    std::unique_ptr<PlayerProgressions::EndMatch>* slot = EndMatchSlot(battleMode);
    // The tracker is built from the description by move, so the slot has to be known to exist
    // before that. This method has no Try of its own and relies on its callers for it.
    if (!slot) return;
    *slot = std::make_unique<PlayerProgressions::EndMatch>(*sender_, std::move(data), battleMode, arena, season);
    (*slot)->StartTrack(currentTime);
}

void Metric::StartTrackPlayerProgressionEndMatch(const dungeon::DefaultPlayerProgressionData& data,
                                                 config::BattleMode battleMode, const std::string& arena,
                                                 int32_t season, double currentTime) {
    // Tested before Describe, so a mode without a slot costs no description and cannot log an
    // error about one.
    if (!EndMatchSlot(battleMode)) return;
    Try([&] { StartTrackEndMatch(Describe(data), battleMode, arena, season, currentTime); });
}

void Metric::StartTrackPlayerProgressionEndMatch(const dungeon::TowerPlayerProgressionData& data,
                                                 config::BattleMode battleMode, const std::string& arena,
                                                 int32_t season, double now) {
    // The same early test for the tower data. The mode and not the type of the data picks the
    // slot.
    if (!EndMatchSlot(battleMode)) return;
    Try([&] { StartTrackEndMatch(Describe(data), battleMode, arena, season, now); });
}

void Metric::SendPlayerProgressionEndMatch(config::BattleMode battleMode, bool isLose, double currentTime) {
    // The event needs a slot with a running timing. When either is lacking only the event is left
    // out, and the check for a slow device below still takes place.
    if (std::unique_ptr<PlayerProgressions::EndMatch>* slot = EndMatchSlot(battleMode); slot && Tracking(*slot)) {
        Try([&] {
            PlayerProgressions::EndMatch& endMatch = **slot;
            endMatch.EndTrack(currentTime);
            // The result is a plain public field of the event, so it has to be written before
            // Send.
            endMatch.IsLose = isLose;
            endMatch.Send();
        });
    }
    // Runs after every match end reported here, whatever the mode and even if the event failed,
    // since Try has already absorbed the error.
    CheckSlowDevice();
}

void Metric::CheckSlowDevice() const {
    // Up to five counts below 10 frames per second are tolerated: 5 returns here, 6 goes on and
    // changes the settings.
    if (frameRate_->Below10Fps() <= 5) return;
    // The two settings are only ever switched on here. A later match that runs smoothly returns
    // above and does not switch them off again.
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DISABLE_DAMAGE_TEXT, true);
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::DISABLE_DEATH_EFFECTS, true);
}

void Metric::SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData& data, int32_t exp) {
    Try([&] { PlayerProgressions::SendLevelUp(*sender_, *Describe(data), exp); });
}

// Works on base data and the rarities of the worn items alone, so unlike the plain level-up event
// it needs no description of the adventure.
void Metric::SendPlayerProgressionLevelUpDetail(const BaseData& baseData,
                                                const PlayerProgressions::WornRarities& rarities) {
    Try([&] { PlayerProgressions::SendLevelUpDetail(*sender_, baseData, rarities); });
}

// Takes only the character's name and not a hero object, so it can be sent without any data from
// the account.
void Metric::SendPlayerProgressionCreateHero(config::CharacterName characterName, int32_t count,
                                             CharacterCreationSource characterCreationSource) {
    Try([&] { PlayerProgressions::SendCreateHero(*sender_, characterName, count, characterCreationSource); });
}

// Compares nothing with the milestone thresholds. Whether the count has reached one is for the
// caller to decide before calling, and the same goes for the two marketing events below.
void Metric::SendMarketingPvPBattle(const BaseData& baseData, int32_t battleCount) {
    Try([&] { MarketingPvPBattle(baseData, battleCount).Send(*sender_); });
}

void Metric::SendMarketingDailyLoginClaimed(const BaseData& baseData, int32_t dayCount) {
    Try([&] { MarketingDailyLoginClaimed(baseData, dayCount).Send(*sender_); });
}

void Metric::SendMarketingLevelUp(const BaseData& baseData) {
    Try([&] { MarketingLevelUp(baseData).Send(*sender_); });
}

void Metric::SendFpsTracking() {
    Try([&] {
        // A battle that entered no adventure node (a developer's
        // level-design battle) has none to report them for: a warning, not
        // a fault, which would raise the start-up's error dialog.
        if (!lastAdventure) {
            // Returning after the warning keeps the pointer from being dereferenced below.
            core::DLog::LogWarning("No adventure node was entered to report its frame rates");
            return;
        }
        // The adventure is the last one whose win timing was started, even when that run is over.
        // The rates pass through WholeRate because a meter that has seen no frame still holds an
        // infinite minimum, while the two counts are passed on as they are.
        SendFpsTracking(*lastAdventure, WholeRate(frameRate_->MinFps()), WholeRate(frameRate_->MaxFps()),
                        frameRate_->Below10Fps(), frameRate_->Below20Fps());
    });
}

// Lets a caller supply its own description and numbers. When called from the method above, its Try
// is the inner one.
void Metric::SendFpsTracking(const PlayerProgressionData& playerData, int32_t minFps, int32_t maxFps,
                             int32_t below10Fps, int32_t below20Fps) {
    Try([&] { Generals::SendFpsTracking(*sender_, playerData, minFps, maxFps, below10Fps, below20Fps); });
}

void Metric::SendTutorialCombatStep(const CombatTutorialData& ctd, const char* step, int32_t stepValue,
                                    const char* progress) {
    Try([&] {
        // Step 1 opens the tutorial and uses a different event class; each later step counts as
        // completing something.
        if (stepValue == 1)
            StartCombat(ctd, step, stepValue).Send(*sender_);
        else
            CompleteStep(ctd, step, stepValue).Send(*sender_);
        // Every step sends two events. For "move" that is a completed step with the value 3,
        // followed by the progress name "step_03_move". If the first event throws, the progress
        // event is not sent either.
        ProgressTutorial(ctd, progress).Send(*sender_);
    });
}

// The combat steps run from 1 to 11 across the methods below. A step's number appears twice, as
// the value and as the two digits in its progress name, so inserting a step means changing both in
// each one that follows.
void Metric::SendTutorialCombatStartCombatTut(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "startCombatTut", 1, "step_01_start_combat");
}

void Metric::SendTutorialCompleteStepFirstDialog(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "firstDialog", 2, "step_02_first_dialog");
}

void Metric::SendTutorialCompleteStepMove(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "move", 3, "step_03_move");
}

void Metric::SendTutorialCompleteStepAttack(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "attack", 4, "step_04_attack");
}

void Metric::SendTutorialCompleteJumpAttack(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "jumpAttack", 5, "step_05_jump_attack");
}

void Metric::SendTutorialCompleteStepDash(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "dash", 6, "step_06_dash");
}

void Metric::SendTutorialCompleteCastSkill(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "castSkill", 7, "step_07_cast_skill");
}

void Metric::SendTutorialCompleteBossAppear(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "bossAppear", 8, "step_08_boss_appear");
}

void Metric::SendTutorialCompleteShowUltimate(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "showUltimate", 9, "step_09_show_ultimate");
}

void Metric::SendTutorialCompleteCastUltimate(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "castUltimate", 10, "step_10_cast_ultimate");
}

void Metric::SendTutorialCompleteBattle(const CombatTutorialData& ctd) {
    SendTutorialCombatStep(ctd, "finishBattle", 11, "step_11_finish_battle");
}

// The two node names arrive as views and are copied into strings for the event, so literals and
// constants can be passed directly.
void Metric::SendTutorialHubLevel(config::CharacterName characterName, std::string_view level1Node, std::string_view level2Node) {
    Try([&] { HubLevel(characterName, std::string(level1Node), std::string(level2Node)).Send(*sender_); });
}

void Metric::SendTutorialHubLevelMainSceneStart(config::CharacterName characterName) {
    SendTutorialHubLevel(characterName, "mainScene", "0_start");
}

// The steps of the equipment tutorial carry their position as a prefix, from "0_start" to
// "7_startBattle". The order is expressed by these names alone: nothing checks that an earlier
// step was sent first.
void Metric::SendTutorialHubLevelEquipItemTutStart(config::CharacterName characterName) {
    SendTutorialHubLevel(characterName, EQUIP_ITEM_TUT, "0_start");
}

void Metric::SendTutorialHubLevelEquipItemTutSelectWeapon(config::CharacterName characterName) {
    SendTutorialHubLevel(characterName, EQUIP_ITEM_TUT, "1_selectWeapon");
}

void Metric::SendTutorialHubLevelEquipItemTutEquip(config::CharacterName characterName) {
    SendTutorialHubLevel(characterName, EQUIP_ITEM_TUT, "2_equip");
}

void Metric::SendTutorialHubLevelEquipItemTutReward(config::CharacterName characterName) {
    SendTutorialHubLevel(characterName, EQUIP_ITEM_TUT, "3_reward");
}

void Metric::SendTutorialHubLevelEquipItemTutMainScene(config::CharacterName characterName) {
    SendTutorialHubLevel(characterName, EQUIP_ITEM_TUT, "4_mainScene");
}

void Metric::SendTutorialHubLevelEquipItemTutWorldMap(config::CharacterName characterName) {
    SendTutorialHubLevel(characterName, EQUIP_ITEM_TUT, "5_worldMap");
}

void Metric::SendTutorialHubLevelEquipItemTutNode(config::CharacterName characterName) {
    SendTutorialHubLevel(characterName, EQUIP_ITEM_TUT, "6_node");
}

void Metric::SendTutorialHubLevelEquipItemTutStartBattle(config::CharacterName characterName) {
    SendTutorialHubLevel(characterName, EQUIP_ITEM_TUT, "7_startBattle");
}

// The enhancement and skill tutorials have event classes of their own, so only the second-level
// name is given and the general hub-level method is not involved.
void Metric::SendTutorialHubLevelEnhanceItemStart(config::CharacterName characterName) {
    Try([&] { HubLevelEnhanceItem(characterName, "0_start").Send(*sender_); });
}

void Metric::SendTutorialHubLevelEnhanceItemUpgrade(config::CharacterName characterName) {
    Try([&] { HubLevelEnhanceItem(characterName, "1_upgrade").Send(*sender_); });
}

void Metric::SendTutorialHubLevelEnhanceItemReward(config::CharacterName characterName) {
    Try([&] { HubLevelEnhanceItem(characterName, "2_reward").Send(*sender_); });
}

void Metric::SendTutorialHubLevelUpgradeSkillStart(config::CharacterName characterName) {
    Try([&] { HubLevelUpgradeSkill(characterName, "0_start").Send(*sender_); });
}

void Metric::SendTutorialHubLevelUpgradeSkillUpgrade(config::CharacterName characterName) {
    Try([&] { HubLevelUpgradeSkill(characterName, "1_upgrade").Send(*sender_); });
}

void Metric::SendTutorialHubLevelUpgradeSkillReward(config::CharacterName characterName) {
    Try([&] { HubLevelUpgradeSkill(characterName, "2_reward").Send(*sender_); });
}

// The two ends of the intro are separate immediate events. No time is measured between them here.
void Metric::SendTutorialCinematicIntroStart(config::CharacterName characterName) {
    Try([&] { CinematicIntro(characterName, "start").Send(*sender_); });
}

void Metric::SendTutorialCinematicIntroEnd(config::CharacterName characterName) {
    Try([&] { CinematicIntro(characterName, "end").Send(*sender_); });
}

// Login, like, invite and joining a group use the same event class with different metric names.
// Sharing has its own class, because it also carries where the sharing came from.
void Metric::SendSocialLogin(const SocialData& socialData) {
    Try([&] { SocialMetric(MetricName::SocialLogin, socialData).Send(*sender_); });
}

void Metric::SendSocialLike(const SocialData& socialData) {
    Try([&] { SocialMetric(MetricName::SocialLike, socialData).Send(*sender_); });
}

void Metric::SendSocialInvite(const SocialData& socialData) {
    Try([&] { SocialMetric(MetricName::SocialInvite, socialData).Send(*sender_); });
}

void Metric::SendSocialJoinGroup(const SocialData& socialData) {
    Try([&] { SocialMetric(MetricName::SocialJoinGroup, socialData).Send(*sender_); });
}

void Metric::SendSocialShare(const SocialData& socialData, SharingSource sharingSource) {
    Try([&] { Share(socialData, sharingSource).Send(*sender_); });
}

void Metric::SendSocialAskForRateShow(const SocialData& socialData, int32_t dungeonId) {
    Try([&] {
        // The location comes from the last tracked scene, or is the title screen's name when no
        // scene has been tracked yet.
        RatingMetric(MetricName::SocialAskForRateShow, socialData, dungeonId, GetCurrentSceneLocation()).Send(*sender_);
    });
}

void Metric::SendSocialAskForRateRate5Star(const SocialData& socialData, int32_t dungeonId) {
    Try([&] {
        RatingMetric(MetricName::SocialAskForRateRate5Star, socialData, dungeonId, GetCurrentSceneLocation())
            .Send(*sender_);
    });
}

void Metric::SendSocialAskForRateRateComplete(const SocialData& socialData, VoteResult result) {
    // Carries the player's vote in place of a dungeon, but takes the location from the same source
    // as the two events before it.
    Try([&] { RatingComplete(socialData, result, GetCurrentSceneLocation()).Send(*sender_); });
}

// The relic events take prepared base data, so the caller chooses the hero. Entering a battle is
// reported with two relics, crafting and enhancing with one.
void Metric::SendAncientCraft(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient) {
    Try([&] { AncientCraft(baseData, ancient).Send(*sender_); });
}

void Metric::SendAncientEnhance(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient,
                                int32_t targetLevel) {
    Try([&] { AncientEnhance(baseData, ancient, targetLevel).Send(*sender_); });
}

void Metric::SendAncientEnterPvE(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient1,
                                 const dungeon::AncientEquipmentMetric& ancient2) {
    Try([&] { AncientEnterPvE(baseData, ancient1, ancient2).Send(*sender_); });
}

void Metric::SendAncientEnterPvE(int32_t heroGroupId, int32_t heroSubId,
                                 const dungeon::AncientEquipmentMetric& ancient1,
                                 const dungeon::AncientEquipmentMetric& ancient2) {
    Try([&] {
        const auto account = core::Service::Get<userdata::UserData>();
        // Looks the hero up by its two ids, so the event can describe a hero other than the
        // current one.
        const userdata::MainCharacterData* hero =
            account ? account->FindCharacterWithGroupId(heroGroupId, heroSubId) : nullptr;
        // An unknown hero is named in the log by both ids: group 2 with sub id 1 reads as "hero
        // 2_1".
        if (!hero)
            throw std::logic_error(
                fmt::format("The relics entered a battle for hero {0}_{1}, whom the account lacks", heroGroupId, heroSubId));
        AncientEnterPvE(BaseData::OfRunningGame(*hero), ancient1, ancient2).Send(*sender_);
    });
}

void Metric::SendAncientEnterPvP(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient1,
                                 const dungeon::AncientEquipmentMetric& ancient2) {
    Try([&] { AncientEnterPvP(baseData, ancient1, ancient2).Send(*sender_); });
}

void Metric::SendAncientEnterRaid(const BaseData& baseData, const dungeon::AncientEquipmentMetric& ancient1,
                                  const dungeon::AncientEquipmentMetric& ancient2) {
    Try([&] { AncientEnterRaid(baseData, ancient1, ancient2).Send(*sender_); });
}

namespace {

// The hero of the running game as the account holds it, for its flags;
// none when `hero` is not the account's current one.
userdata::MainCharacterData* CurrentHero(const userdata::MainCharacterData* hero) {
    const auto account = core::Service::Get<userdata::UserData>();
    userdata::MainCharacterData* current = account ? account->GetCurrentCharacterData() : nullptr;
    // With a null argument this gives the account's current hero. Otherwise the addresses must
    // match, so an equal copy of the hero does not count. Unlike the version without a parameter,
    // it returns null and does not throw, so a caller may go on without a hero.
    return current != nullptr && (hero == nullptr || current == hero) ? current : nullptr;
}

}  // namespace

void Metric::SendShopAndIapBuyResource(const ShopAndIapData& shopAndIapData, const std::string& goodName,
                                       const std::string& sku) {
    Try([&] { BuyResource(shopAndIapData, goodName, sku).Send(*sender_); });
}

void Metric::SendShopAndIapBuyPackageBundle(const ShopAndIapData& shopAndIapData, const std::string& goodName,
                                            const std::string& sku, bool shouldAppendCharacterPostfix) {
    // The last argument is handed on to the event, which receives the plain name and the wish for
    // a character postfix separately. The caller should not add the postfix itself.
    Try([&] { BuyPackageBundle(shopAndIapData, goodName, sku, shouldAppendCharacterPostfix).Send(*sender_); });
}

void Metric::SendShopAndIapBuyCard(const ShopAndIapData& shopAndIapData, const std::string& goodName,
                                   const std::string& sku) {
    Try([&] { BuyCard(shopAndIapData, goodName, sku).Send(*sender_); });
}

void Metric::SendShopAndIapBuyFromVendor(const ShopAndIapData& shopAndIapData, const std::string& goodName,
                                         const std::string& sku) {
    Try([&] { BuyFromVendor(shopAndIapData, goodName, sku).Send(*sender_); });
}

void Metric::SendShopAndIapResetVendor(const ShopAndIapData& shopAndIapData) {
    Try([&] { ResetVendor(shopAndIapData).Send(*sender_); });
}

void Metric::SendShopAndIapBuyHero(const ShopAndIapData& said, const std::string& goodName, const std::string& sku) {
    Try([&] { BuyHero(said, goodName, sku).Send(*sender_); });
}

void Metric::SendShopCheckout(const ShopAndIapData& said, const std::string& itemCategory, const std::string& itemName,
                              const std::string& itemId, const std::string& currentType, double money,
                              int32_t purchasedCount) {
    Try([&] { BeginCheckout(said, itemCategory, itemName, itemId, currentType, money, purchasedCount).Send(*sender_); });
}

void Metric::SendShopPurchased(const ShopAndIapData& said, const std::string& itemCategory, const std::string& itemName,
                               const std::string& itemId, const std::string& currencyType, int32_t purchasedItemCount,
                               int32_t purchasedCount, double price, int32_t viewCount) {
    Try([&] {
        // Cleared before the purchase is sent, so the next match counts as the first after a
        // purchase even if this event fails. Without a current hero the flag is skipped, but the
        // purchase is still reported.
        if (userdata::MainCharacterData* hero = CurrentHero(nullptr)) hero->fightingAfterBuyWithMoney = false;
        Purchased(said, itemCategory, itemName, itemId, currencyType, purchasedItemCount, purchasedCount, price, viewCount)
            .Send(*sender_);
    });
}

void Metric::SendShopViewStore(const ShopAndIapData& shopAndIapData) {
    Try([&] { ViewStore(shopAndIapData).Send(*sender_); });
}

void Metric::SendShopViewItem(const std::string& itemCategory, const std::string& itemName, const std::string& itemId,
                              double money, const std::string& currentType, int32_t itemViewCount) {
    Try([&] {
        const userdata::MainCharacterData* hero = CurrentHero(nullptr);
        // Here the hero is required, because the shop data is built from it and the caller passes
        // none.
        if (hero == nullptr) throw std::runtime_error("No current hero to describe the item view");
        const DefaultShopAndIapData data = DefaultShopAndIapData::OfRunningGame(*hero);
        ShopAndIap::ViewItem(data, itemCategory, itemName, itemId, money, currentType, itemViewCount).Send(*sender_);
    });
}

void Metric::SendShopAndIapShowPackageBundle(const ShopAndIapData& shopAndIapData, const std::string& goodName,
                                             const std::string& sku) {
    Try([&] { ShowPackageBundle(shopAndIapData, goodName, sku).Send(*sender_); });
}

void Metric::SendShopAndIapClickFirstTimePurchase(const ShopAndIapData& shopAndIapData) {
    Try([&] { ClickFirstTimePurchase(shopAndIapData).Send(*sender_); });
}

void Metric::SendShopAndIapClickHotDeal(const ShopAndIapData& shopAndIapData) {
    Try([&] { ClickHotDeal(shopAndIapData).Send(*sender_); });
}

void Metric::SendShopClickIconInMainScene(const ShopAndIapData& shopAndIapData, const std::string& itemCategory,
                                          int32_t clickToFeature) {
    Try([&] { ShopClickIcon(shopAndIapData, itemCategory, clickToFeature).Send(*sender_); });
}

void Metric::SendShopAndIapWatchVod(const ShopAndIapData& shopAndIapData, const std::string& source) {
    Try([&] {
        // One object serves both forms of the report, so they carry the same data and source. If
        // the first form throws, the second is not sent.
        const WatchVod watch(shopAndIapData, source);
        watch.Send(*sender_);
        watch.SendNewMetric(*sender_);
    });
}

void Metric::SendShopAndIapRewardVod(const ShopAndIapData& shopAndIapData, const std::string& source) {
    // The reward goes out only in the newer form, whereas watching is reported in both.
    Try([&] { RewardVod(shopAndIapData, source).SendNewMetric(*sender_); });
}

void Metric::SendShopAndIapIntersAdsShow(const ShopAndIapData& said) {
    Try([&] { IntersAdsShow(said).Send(*sender_); });
}

void Metric::SendShopAndIapTestHero(const ShopAndIapData& said, const std::string& heroName) {
    Try([&] { ShopAndIap::TestHero(said, heroName).Send(*sender_); });
}

void Metric::SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData, const std::string& heroName) {
    Try([&] {
        const userdata::MainCharacterData* hero = shopData.hero;
        // Checked before the hero is dereferenced on the next line. The other overload then sends
        // the event from freshly built shop data.
        if (hero == nullptr) throw std::runtime_error("The hero trial names no hero");
        SendShopAndIapTestHero(DefaultShopAndIapData::OfRunningGame(*hero), heroName);
    });
}

// Visit is the concrete timing of one shop and must derive from PlayCardShop, as ShopVisit stores
// it through that type.
template <class Visit>
void Metric::StartShopVisit(std::unique_ptr<ShopVisit>& visit, const ShopAndIapData& data, double currentTime) {
    Try([&] {
        // Built aside in two steps, because the timing needs the snapshot at its final address.
        // The snapshot is taken from the caller's data so that the visit does not depend on that
        // data staying alive.
        auto started = std::make_unique<ShopVisit>(ShopVisit{ShopAndIapSnapshot(data), nullptr});
        started->timing = std::make_unique<Visit>(started->data, *sender_);
        started->timing->StartTrack(currentTime);
        // Assigned last: if a step above throws, the previous visit stays as it was. Moving the
        // unique_ptr does not move the object it owns, so what the timing was given stays valid.
        visit = std::move(started);
    });
}

void Metric::EndShopVisit(std::unique_ptr<ShopVisit>& visit, double currentTime) {
    Try([&] {
        if (!visit) throw std::runtime_error("No shop visit was started");
        // The timing needs no null check, because StartShopVisit stores a visit only after its
        // timing has been created and started.
        visit->timing->EndTrack(currentTime);
    });
}

// Sends the data from the start of the visit, not the hero's present state. The visit stays in its
// member until another start replaces it, and calling EndShopVisit first is up to the caller.
void Metric::SendShopVisit(std::unique_ptr<ShopVisit>& visit) {
    Try([&] {
        if (!visit) throw std::runtime_error("No shop visit was started");
        visit->timing->Send();
    });
}

// Every shop screen has its own member, so visits to different shops do not disturb each other.
// Each follows the order start, end, send.
void Metric::StartTrackShopAndIapPlayCardShop(const ShopAndIapData& shopAndIapData, double currentTime) {
    StartShopVisit<PlayCardShop>(cardShop, shopAndIapData, currentTime);
}

void Metric::EndTrackShopAndIapPlayCardShop(double currentTime) { EndShopVisit(cardShop, currentTime); }

void Metric::SendShopAndIapPlayCardShop() { SendShopVisit(cardShop); }

void Metric::StartTrackShopAndIapPlayResourceShop(const ShopAndIapData& shopAndIapData, double currentTime) {
    StartShopVisit<PlayResourceShop>(resourceShop, shopAndIapData, currentTime);
}

void Metric::EndTrackShopAndIapPlayResourceShop(double currentTime) { EndShopVisit(resourceShop, currentTime); }

void Metric::SendShopAndIapPlayResourceShop() { SendShopVisit(resourceShop); }

void Metric::StartTrackShopAndIapPlayCostumeGallery(const ShopAndIapData& shopAndIapData, double currentTime) {
    StartShopVisit<PlayCostumeGallery>(costumeGallery, shopAndIapData, currentTime);
}

void Metric::EndTrackShopAndIapPlayCostumeGallery(double currentTime) { EndShopVisit(costumeGallery, currentTime); }

void Metric::SendShopAndIapPlayCostumeGallery() { SendShopVisit(costumeGallery); }

// The metric name comes from the caller, since one event class covers several arena metrics.
void Metric::SendCoreLoopArena(const CoreloopData& coreloopData, MetricName metricName, int32_t seasonalCode) {
    Try([&] { Arena(metricName, coreloopData, seasonalCode).Send(*sender_); });
}

void Metric::SendCoreLoopClaimRewardPvp(const CoreloopData& coreloopData, int32_t seasonalCode) {
    Try([&] { NewClaimRewardPvp(coreloopData, seasonalCode).Send(*sender_); });
}

void Metric::SendCoreLoopArenaRankup(const CoreloopData& coreloopData) {
    Try([&] { ArenaRankup(coreloopData).Send(*sender_); });
}

// Needs no hero data, only the rune and the season, so it can be sent without a current hero. The
// matchup event below is similar.
void Metric::SendCoreLoopChooseRune(const std::string& runeName, int32_t seasonalCode) {
    Try([&] { ChooseRune(runeName, seasonalCode).Send(*sender_); });
}

void Metric::SendCoreLoopMatchup(MetricName metricName, const std::string& winnerName, int32_t seasonalCode) {
    Try([&] { Matchup(metricName, winnerName, seasonalCode).Send(*sender_); });
}

void Metric::SendCoreLoopStartPvp(const CoreloopData& coreloopData, int32_t seasonalCode, const std::string& arena,
                                  const dungeon::AncientEquipmentMetric& ancient1,
                                  const dungeon::AncientEquipmentMetric& ancient2, const PvpFighter& hero,
                                  int32_t rivalPower) {
    Try([&] { StartPvp(coreloopData, seasonalCode, arena, ancient1, ancient2, hero, rivalPower).Send(*sender_); });
}

void Metric::StartTrackCoreLoopEndPvp(double currentTime, int32_t rivalPower) {
    // The rival's power is given at the start and kept by the tracker. Everything about the player
    // arrives later, with SendData.
    endPvp = std::make_unique<EndPvp>(*sender_, rivalPower);
    endPvp->StartTrack(currentTime);
}

bool Metric::IsTrackingCoreLoopEndPvp() const { return endPvp && endPvp->IsTracking(); }

void Metric::SendCoreLoopEndPvp(double timeCurrent, const CoreloopData& coreloopData, int32_t seasonalCode,
                                const std::string& arena, bool isLose, const PvpFighter& hero) {
    Try([&] {
        // A fight whose timing does not run is passed over without a log entry.
        if (!IsTrackingCoreLoopEndPvp()) return;
        // The fight's data and the end time are set first, because Send takes nothing and reports
        // what the tracker holds.
        endPvp->SendData(coreloopData, seasonalCode, arena, isLose, hero);
        endPvp->EndTrack(timeCurrent);
        endPvp->Send();
    });
}

namespace {

RaidBattleMetric::Mode RaidModeOf(const dungeon::RaidBattleFacts& battle) {
    // An online battle is reported as played by several, any other as played alone.
    return battle.online ? RaidBattleMetric::Mode::Multiple : RaidBattleMetric::Mode::Single;
}

}  // namespace

// The raid events take the hero itself and build their data at the moment of sending, inside Try,
// so a hero that cannot be described costs only the event.
void Metric::SendCoreLoopJoinRaid(const userdata::MainCharacterData& hero, int32_t seasonalCode) {
    Try([&] { JoinRaid(DefaultCoreloopData::OfRunningGame(hero), seasonalCode).Send(*sender_); });
}

void Metric::SendCoreLoopClaimRaidSeasonalReward(const userdata::MainCharacterData& hero, int32_t seasonalCode) {
    Try([&] { ClaimRaidSeasonalReward(DefaultCoreloopData::OfRunningGame(hero), seasonalCode).Send(*sender_); });
}

void Metric::SendCoreLoopEnterRaid(const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle,
                                   const std::string& rank, const dungeon::AncientEquipmentMetric& ancient1,
                                   const dungeon::AncientEquipmentMetric& ancient2) {
    Try([&] {
        // The hero's power stands before the boss's. The order matters, and the win and lose
        // events keep to it as well.
        EnterRaid(DefaultCoreloopData::OfRunningGame(hero), battle.characterPower, battle.bossPower,
                  battle.difficulty, RaidModeOf(battle), battle.seasonalCode, rank, ancient1, ancient2)
            .Send(*sender_);
    });
}

void Metric::SendCoreLoopWinRaid(const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle,
                                 int32_t battleDurationInMinutes) {
    Try([&] {
        // The duration is passed on as the caller measured it, in minutes. No tracker is involved
        // in raids.
        WinRaid(DefaultCoreloopData::OfRunningGame(hero), battle.characterPower, battle.bossPower, battle.difficulty,
                RaidModeOf(battle), battle.seasonalCode, battleDurationInMinutes)
            .Send(*sender_);
    });
}

void Metric::SendCoreLoopLoseRaid(const userdata::MainCharacterData& hero, const dungeon::RaidBattleFacts& battle,
                                  int32_t loseReason, int32_t battleDurationInMinutes) {
    Try([&] {
        // Only 0 means that the hero died. Every other number, 1 as well as 7, is reported as
        // running out of time.
        const LoseRaid::Reason reason = loseReason == 0 ? LoseRaid::Reason::Die : LoseRaid::Reason::Timeout;
        LoseRaid(DefaultCoreloopData::OfRunningGame(hero), battle.characterPower, battle.bossPower, battle.difficulty,
                 RaidModeOf(battle), battle.seasonalCode, reason, battleDurationInMinutes)
            .Send(*sender_);
    });
}

// Hands the hero to the listeners, which hold a reference to this object from its construction and
// so can report changes through its methods.
void Metric::ListenToCurrencyChanges(userdata::MainCharacterData& hero) { currencyListeners_->Follow(hero); }

bool Metric::ListensToCurrencyChanges(const userdata::MainCharacterData& hero) const {
    return currencyListeners_->Follows(hero);
}

void Metric::SendCoreLoopSoulIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) {
    // A change of zero is no event, and leaving before Try also saves building the hero's data.
    // Negative amounts are not filtered and go out as given; the other currency methods behave
    // alike.
    if (quantity == 0) return;
    Try([&] { SoulIn(DefaultCoreloopData::OfRunningGame(hero), source, quantity).Send(*sender_); });
}

void Metric::SendCoreLoopSoulOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) {
    if (quantity == 0) return;
    Try([&] { SoulOut(DefaultCoreloopData::OfRunningGame(hero), source, quantity).Send(*sender_); });
}

void Metric::SendCoreLoopCrystalIn(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) {
    if (quantity == 0) return;
    Try([&] { CrystalIn(DefaultCoreloopData::OfRunningGame(hero), source, quantity).Send(*sender_); });
}

void Metric::SendCoreLoopCrystalOut(const userdata::MainCharacterData& hero, const std::string& source, int32_t quantity) {
    if (quantity == 0) return;
    Try([&] {
        // Kept in a local because both the spend event and the possible second event are built
        // from it, so the two agree on the hero's state.
        const DefaultCoreloopData data = DefaultCoreloopData::OfRunningGame(hero);
        const CrystalOut spend(data, source, quantity);
        spend.Send(*sender_);
        // The first crystal spend after a crystal top-up, once per top-up.
        userdata::MainCharacterData* current = CurrentHero(&hero);
        // A hero other than the account's current one gives null here, and then only the spend
        // itself is reported. With the flag false a spend of 50 sends two events and sets the
        // flag; a following spend of 20 finds it set and sends one.
        if (current == nullptr || current->actionAfterBuyCrystal) return;
        ShopFirstActionAfterUpCrystal(data, source, quantity).Send(*sender_);
        // Set after sending, so if the event throws, the next spend gets another chance to report
        // it.
        current->actionAfterBuyCrystal = true;
    });
}

void Metric::SendCoreloopUpgradeItem(const userdata::MainCharacterData& hero, const std::string& itemType,
                                     const std::string& rarity, int32_t currentEnhanceLevel, int32_t visualId,
                                     int32_t enhancePrice) {
    Try([&] {
        CoreloopUpgradeItem(DefaultCoreloopData::OfRunningGame(hero), itemType, rarity, currentEnhanceLevel, visualId,
                            enhancePrice)
            .Send(*sender_);
    });
}

void Metric::SendCoreLoopUpgradePet(const userdata::MainCharacterData& hero, const std::string& petName,
                                    const std::string& petRarity, int32_t currentEnhanceLevel) {
    Try([&] {
        UpgradePet(DefaultCoreloopData::OfRunningGame(hero), petName, petRarity, currentEnhanceLevel).Send(*sender_);
    });
}

void Metric::SendCoreLoopAwakenPet(const userdata::MainCharacterData& hero, const std::string& petName,
                                   const std::string& petRarity) {
    Try([&] { CoreloopAwakenPet(DefaultCoreloopData::OfRunningGame(hero), petName, petRarity).Send(*sender_); });
}

void Metric::SendCoreloopExpandInventoryCapacity(const userdata::MainCharacterData& hero, int32_t quantity,
                                                 int32_t cost, const std::string& currency) {
    Try([&] {
        // The event takes the cost as a float, which is exact for whole numbers up to 16777216;
        // beyond that the reported cost can be slightly off.
        ExpandInventoryCapacity(DefaultCoreloopData::OfRunningGame(hero), quantity, static_cast<float>(cost), currency)
            .Send(*sender_);
    });
}

void Metric::SendCoreloopSellItem(const userdata::MainCharacterData& hero, const std::string& itemType,
                                  const std::string& rarity, int32_t price) {
    Try([&] { CoreloopSellItem(DefaultCoreloopData::OfRunningGame(hero), itemType, rarity, price).Send(*sender_); });
}

void Metric::SendCoreLoopSellPet(const userdata::MainCharacterData& hero, const std::string& petName,
                                 const std::string& petRarity) {
    Try([&] { SellPet(DefaultCoreloopData::OfRunningGame(hero), petName, petRarity).Send(*sender_); });
}

// Points that were not bought come before the bought ones, here and in the two events below. Both
// are plain integers, so swapping them would compile and mix up the reports.
void Metric::SendCoreloopInvestSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                          int32_t pointsBought, const std::string& skillId,
                                          const std::string& runeId) {
    Try([&] {
        CoreloopInvestSkillPoint(DefaultCoreloopData::OfRunningGame(hero), pointsNotBought, pointsBought, skillId,
                                 runeId)
            .Send(*sender_);
    });
}

void Metric::SendCoreloopUninvestSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                            int32_t pointsBought, const std::string& skillId,
                                            const std::string& runeId) {
    Try([&] {
        CoreloopUninvestSkillPoint(DefaultCoreloopData::OfRunningGame(hero), pointsNotBought, pointsBought, skillId,
                                   runeId)
            .Send(*sender_);
    });
}

void Metric::SendCoreloopPurchaseSkillPoint(const userdata::MainCharacterData& hero, int32_t pointsNotBought,
                                            int32_t pointsBought, int32_t pointsAsked) {
    Try([&] {
        // The number of points asked for comes last, after the two counts of the hero's points.
        CoreloopPurchaseSkillPoint(DefaultCoreloopData::OfRunningGame(hero), pointsNotBought, pointsBought,
                                   pointsAsked)
            .Send(*sender_);
    });
}

void Metric::SendCoreloopReceivedAchievement(const userdata::MainCharacterData& hero, int32_t achievementId,
                                             const std::string& achievementName, int32_t rewardValue,
                                             const std::string& typeReceived) {
    Try([&] {
        ReceivedAchievement(DefaultCoreloopData::OfRunningGame(hero), achievementId, achievementName, rewardValue,
                            typeReceived)
            .Send(*sender_);
    });
}

void Metric::SendCoreloopReceivedDailyLogin(const userdata::MainCharacterData& hero, int32_t dailyCount,
                                            int32_t eventId, const std::string& nameReward) {
    // The hero is described when the reward is reported, while the day count is the caller's own
    // number and is not recounted from the login sheet.
    Try([&] {
        ReceivedDailyLogin(DefaultCoreloopData::OfRunningGame(hero), dailyCount, eventId, nameReward).Send(*sender_);
    });
}

void Metric::SendCoreLoopInvestMastery(const userdata::MainCharacterData& hero, const std::string& masteryName,
                                       int32_t masterySubLevel, int32_t masteryTotalLevel) {
    Try([&] {
        InvestMastery(DefaultCoreloopData::OfRunningGame(hero), masteryName, masterySubLevel, masteryTotalLevel)
            .Send(*sender_);
    });
}

// Beginning and ending a reforge are two independent events. The end does not check that a
// beginning was sent, so the caller has to pass the same item details to both.
void Metric::SendCoreLoopReforgeBegin(const userdata::MainCharacterData& hero, const std::string& oreRuneName,
                                      const std::string& itemType, const std::string& itemRarity) {
    Try([&] { ReforgeBegin(DefaultCoreloopData::OfRunningGame(hero), oreRuneName, itemType, itemRarity).Send(*sender_); });
}

void Metric::SendCoreLoopReforgeEnd(const userdata::MainCharacterData& hero, const std::string& oreRuneName,
                                    const std::string& itemType, const std::string& itemRarity,
                                    const std::string& action) {
    Try([&] {
        ReforgeEnd(DefaultCoreloopData::OfRunningGame(hero), oreRuneName, itemType, itemRarity, action).Send(*sender_);
    });
}

void Metric::SendCoreLoopCraft(const userdata::MainCharacterData& hero, const std::string& itemType,
                               const std::string& itemRarity, int32_t soulCost) {
    Try([&] { Craft(DefaultCoreloopData::OfRunningGame(hero), itemType, itemRarity, soulCost).Send(*sender_); });
}

// Only the quantity is reported, without the kind of item. Unlike the currency methods, a quantity
// of zero is sent too.
void Metric::SendCoreLoopSalvage(const userdata::MainCharacterData& hero, int32_t quantity) {
    Try([&] { Salvage(DefaultCoreloopData::OfRunningGame(hero), quantity).Send(*sender_); });
}

std::shared_ptr<Metric> BoundMetric(platform::inject::InjectionBinder& binder) {
    // The instance is created on first use and bound as a value, so later calls find the binding
    // and get the same shared object. A binding made beforehand is kept, because the check comes
    // before the creation.
    if (!binder.HasBinding<Metric>()) binder.Bind<Metric>().ToValue(std::make_shared<Metric>()).CrossContext();
    return binder.Get<Metric>();
}

}  // namespace services
