/*
 * Stands in for analytics, hero progress, the experience buff and the equipment looks. An
 * analytics method that reports something formats one line and hands it to Send, which logs and
 * keeps it. Some tracking methods only store a time that a later event subtracts, so they must be
 * called before that event. The visual classes put nothing on the model, yet still call back where
 * a callback is given.
 */
#include "app/standins/StandInServices.h"

#include <fmt/format.h>

#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopUtils.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "userdata/MainCharacterData.h"

namespace app {

// Moves only the start; endTime keeps the value of the earlier track until this one ends.
void StandInMetric::StartTrackEnterDungeonMode(double currentTime) {
    tracking = true;
    startTime = currentTime;
}

// Fixes the end of the span here, so a delay before the event is sent does not count as loading
// time.
void StandInMetric::EndTrackEnterDungeonMode(double currentTime) {
    tracking = false;
    endTime = currentTime;
}

// A start at 12.5 and an end at 15.0 give "General.EnterDungeonMode 2.500". The end must already
// be stored, as this method takes no time of its own.
void StandInMetric::SendEnterDungeonMode() { Send(fmt::format("General.EnterDungeonMode {0:.3f}", endTime - startTime)); }

void StandInMetric::SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData& shopData,
                                           const std::string& heroName) {
    // The tested hero is given by name, while the ids after "by hero" come from shopData: group 2
    // and sub 1 read "2_1".
    Send(fmt::format("Shop.TestHero {0} by hero {1}_{2}", heroName, shopData.heroGroupId, shopData.heroSubId));
}

void StandInMetric::SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                                  float currentHp, float maxHp) {
    Send(fmt::format("PlayerProgression.UseHpPotionInDungeonMode hero {0}_{1} node {2} map {3} hp {4}/{5}",
                     data.heroGroupId, data.heroSubId, data.nodeId, data.mapId, currentHp, maxHp));
}

// The time after "at" is the caller's clock as passed in, while events worded "after" carry a
// length. No Start call is needed for this one.
void StandInMetric::SendPlayerProgressionEndMatch(config::BattleMode battleMode, bool isLose, double currentTime) {
    Send(fmt::format("progress_end_match {0} {1} at {2:.3f}", helpers::EnumToString(battleMode),
                     isLose ? "lost" : "won", currentTime));
}

void StandInMetric::SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData& data, int32_t exp) {
    Send(fmt::format("PlayerProgression.LevelUp hero {0}_{1} node {2} map {3} exp {4}", data.heroGroupId,
                     data.heroSubId, data.nodeId, data.mapId, exp));
}

// A first win with 3 stars at 90.5 reads "PlayerProgression.WinInTowerMode first star 3 at
// 90.500".
void StandInMetric::SendWinPlayerProgressionWinInTowerMode(double currentTime, bool isFirstWin, int32_t star) {
    Send(fmt::format("PlayerProgression.WinInTowerMode {0} star {1} at {2:.3f}", isFirstWin ? "first" : "again", star,
                     currentTime));
}

// Stores the end without sending anything. It must come before
// SendPlayerProgressionDieInDungeonMode, which would otherwise subtract from an older end.
void StandInMetric::EndTrackPlayerProgressionDieInDungeonMode(double currentTime) {
    trackingDeath = false;
    deathTrackEnd = currentTime;
}

// Uses the stored pair of times: a start at 100 and an end at 130.25 give "after 30.250".
void StandInMetric::SendPlayerProgressionDieInDungeonMode(const std::string& lastAttacker) {
    Send(fmt::format("PlayerProgression.DieInDungeonMode after {0:.3f} by {1}", deathTrackEnd - deathTrackStart,
                     lastAttacker));
}

// No start is stored for tower deaths, so the clock is printed as it is.
void StandInMetric::SendPlayerProgressionDieInTowerMode(double currentTime, const std::string& lastAttacker) {
    Send(fmt::format("PlayerProgression.DieInTowerMode at {0:.3f} by {1}", currentTime, lastAttacker));
}

// Only sends the event; the death and loss clocks move when their own Start methods are called.
void StandInMetric::SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData& data) {
    Send(fmt::format("PlayerProgression.RessurectInDungeonMode hero {0}_{1} node {2} map {3}", data.heroGroupId,
                     data.heroSubId, data.nodeId, data.mapId));
}

// A repeated call moves the start, so the next death is measured from the latest one.
void StandInMetric::StartTrackPlayerProgressionDieInDungeonMode(double currentTime) {
    trackingDeath = true;
    deathTrackStart = currentTime;
}

void StandInMetric::StartTrackPlayerProgressionLoseDungeonMode(double currentTime) {
    trackingLoss = true;
    lossTrackStart = currentTime;
}

// Unlike the death track, this closes the loss track itself and takes the end from its argument: a
// start at 40 and a call at 100 give "after 60.000". The start is not reset, so a second send
// without a new Start counts from the same moment.
void StandInMetric::SendPlayerProgressionLoseDungeonMode(double currentTime, const std::string& reason,
                                                         int32_t tryCount) {
    trackingLoss = false;
    Send(fmt::format("PlayerProgression.LoseDungeonMode after {0:.3f} reason '{1}' try {2}",
                     currentTime - lossTrackStart, reason, tryCount));
}

// Leaves the adventure's loss track alone, so a tower loss neither ends it nor reads its start.
void StandInMetric::SendPlayerProgressionLoseTowerMode(double currentTime, const std::string& reason,
                                                       int32_t tryCount) {
    Send(fmt::format("PlayerProgression.LoseTowerMode at {0:.3f} reason '{1}' try {2}", currentTime, reason, tryCount));
}

void StandInMetric::SendGeneralScene(dungeon::SceneLocation location, double currentTime) {
    // The location goes out as its enum number, so renumbering the enum would change the meaning
    // of the event.
    Send(fmt::format("General.Screen {0} at {1:.2f}", static_cast<int32_t>(location), currentTime));
}

// Sends at once and keeps no time, so there is no track to end afterwards.
void StandInMetric::StartTrackGeneralScene(dungeon::SceneLocation location, double currentTime) {
    Send(fmt::format("General.StartTrackScreen {0} at {1:.2f}", static_cast<int32_t>(location), currentTime));
}

void StandInMetric::SendGeneralInitData(const std::string& version) { Send(fmt::format("General.InitData {0}", version)); }

void StandInMetric::SendGeneralLoadingScene() { Send("General.LoadingScene"); }

void StandInMetric::SendPlayerProgressionUnlockDungeonNode(const dungeon::DefaultPlayerProgressionData& data) {
    // As the world map's own analytics word it.
    Send(fmt::format("PlayerProgression.UnlockDungeonNode node {0}", data.nodeId));
}

// Only the source and the quantity reach the event. The direction is told by the event's name and
// by "from" or "to", not by a sign on the quantity.
void StandInMetric::SendCoreLoopSoulIn(const userdata::MainCharacterData&, const std::string& source, int32_t quantity) {
    Send(fmt::format("Coreloop.SoulIn {0} from '{1}'", quantity, source));
}

void StandInMetric::SendCoreLoopSoulOut(const userdata::MainCharacterData&, const std::string& source, int32_t quantity) {
    Send(fmt::format("Coreloop.SoulOut {0} to '{1}'", quantity, source));
}

void StandInMetric::SendCoreLoopCrystalIn(const userdata::MainCharacterData&, const std::string& source, int32_t quantity) {
    Send(fmt::format("Coreloop.CrystalIn {0} from '{1}'", quantity, source));
}

void StandInMetric::SendCoreLoopCrystalOut(const userdata::MainCharacterData&, const std::string& source, int32_t quantity) {
    Send(fmt::format("Coreloop.CrystalOut {0} to '{1}'", quantity, source));
}

void StandInMetric::SendStartGameMetric(const userdata::MainCharacterData& hero, dungeon::StartGameSources source) {
    // Any source other than Icon is reported as "Notification".
    Send(fmt::format("General.StartGame hero {0} from {1}", hero.groupId,
                     source == dungeon::StartGameSources::Icon ? "Icon" : "Notification"));
}

// Like StartTrackGeneralScene, this is an event of its own and stores no start.
void StandInMetric::StartTrackEnterMainScene(double currentTime) {
    Send(fmt::format("General.StartTrackEnterMainScene at {0:.2f}", currentTime));
}

void StandInMetric::StartTrackEnterWorldMap(double currentTime) {
    Send(fmt::format("General.StartTrackEnterWorldMap at {0:.2f}", currentTime));
}

int64_t StandInDoubleExpBuff::GetDoubleExpBuffTimeRemaining(const userdata::MainCharacterData& mainCharacterData) {
    // Nothing is cached: the purchase time and the duration are read from the hero's record on
    // each call.
    const userdata::DoubleExpBoughtData& buff = mainCharacterData.GetDoubleExpBoughtData();
    return config::ShopUtils::GetDoubleExpBuffTimeRemaining(buff.timePurchased, buff.duration);
}

void StandInMetric::Send(std::string event) {
    // The log line is built before the move, since event must not be relied on afterwards. The
    // kept text has no "Analytics: " prefix, so Sent gives the bare event.
    core::DLog::Log("Analytics: " + event);
    sent.push_back(std::move(event));
}

void StandInCosmeticWeaponPrefabLoadingOperation::Act(OnLoadCompleted onLoadCompleted, int32_t, int32_t,
                                                      const dungeon::CharacterVisualInfo&) {
    // Answers before Act returns, so the caller must be ready for the callback by the time it
    // calls. The callback is not tested first and has to be set.
    onLoadCompleted(false, nullptr, "");
}

void StandInAddWingToCharacterModelAction::Act(platform::engine::SceneObject& model, int32_t groupId, int32_t,
                                               int32_t visualId, int32_t rarity, std::function<void()> done, bool) {
    // Groups 2, 3 and 4 look for "Chest_M"; a group such as 1 or 5 looks for "spine_01".
    const char* joint = groupId >= 2 && groupId <= 4 ? "Chest_M" : "spine_01";
    if (!model.FindDeepChild(joint))
        core::DLog::LogError("Cannot find joint 'spine02_joint' to add wing");
    else
        core::DLog::LogError(fmt::format("Not found equipment visual: wing {0} of rarity {1}", visualId, rarity));
    // Runs whether or not the joint was found, so a caller waiting for the wing goes on either
    // way. An empty callback is allowed here.
    if (done) done();
}

int32_t StandInHeroProgress::Level(const userdata::MainCharacterData& hero) {
    // The source must be set, but it may answer null, and the hero then counts as level 1.
    const auto configs = configManager();
    if (!configs) return 1;
    const auto heroes = configs->GetConfig<config::HeroConfig>();
    int32_t level = 1;
    // Climbs one level at a time and stops at the first level without a row, so the table must
    // have no gaps and its last row caps the answer. If level 2 needs 100 and level 3 needs 250, a
    // hero with 180 passes the first check, breaks at the second and is level 2. Exactly 250
    // reaches level 3, because only a greater need breaks the loop.
    while (const config::HeroLevelStats* next = heroes->FindHeroBasicStats(hero.groupId, hero.subId, level + 1)) {
        if (next->expNeededToReachLevel > hero.GetExp()) break;
        ++level;
    }
    return level;
}

std::shared_ptr<config::HeroData> StandInHeroProgress::GenerateHeroData(const userdata::MainCharacterData& hero,
                                                                        int32_t level) {
    // The level is used as given and not checked against the hero's experience, so data for
    // another level can be built too.
    return std::make_shared<config::HeroData>(hero.groupId, hero.subId, level, configManager());
}

namespace {

void LogLookNotFound(const char* slot, const dungeon::CharacterVisualInfo& worn,
                     const dungeon::CharacterVisualInfo& cosmetic) {
    // An available cosmetic hides the worn piece. When neither is available the slot is empty,
    // which is no error, so nothing is logged.
    const dungeon::CharacterVisualInfo& shown = cosmetic.available ? cosmetic : worn;
    if (shown.available)
        core::DLog::LogError(fmt::format("Not found equipment visual: {0}/{1}_{2}", slot, shown.visualId, shown.Rarity));
}

}  // namespace

std::shared_ptr<const platform::engine::SceneTemplate> StandInHeroEquipmentDresser::ReplaceChestArmor(
    platform::engine::SceneObject&, const dungeon::CharacterVisualInfo& chestArmor,
    const dungeon::CharacterVisualInfo& cosmeticChestArmor) {
    LogLookNotFound("ChestArmor", chestArmor, cosmeticChestArmor);
    // The answer is null for every armour, so callers must cope with getting no template.
    return nullptr;
}

void StandInHeroEquipmentDresser::ReplaceHelmet(platform::engine::SceneObject&, const dungeon::CharacterVisualInfo& helmet,
                                                const dungeon::CharacterVisualInfo& cosmeticHelmet) {
    LogLookNotFound("Helmet", helmet, cosmeticHelmet);
}

void StandInHeroEquipmentDresser::ReplaceWeapon(platform::engine::SceneObject&, const dungeon::CharacterVisualInfo& weapon,
                                                const dungeon::CharacterVisualInfo& cosmeticWeapon) {
    LogLookNotFound("Weapon", weapon, cosmeticWeapon);
}

}  // namespace app
