#pragma once

#include <cstdint>
#include <string>

#include "config/enums/BattleMode.h"
#include "config/enums/ScenarioDifficulty.h"
#include "helpers/EnumNames.h"

namespace config {
class DungeonConfig;
class EntityAbilities;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The hero and world-map node the player-progression events describe: the
// hero's record and the dungeon table, which the analytics read when they
// send (both outlive the battle), the hero's kind, the node (-1 for none)
// and, when the dungeon table has the node, its map.
struct DefaultPlayerProgressionData {
    DefaultPlayerProgressionData(const userdata::MainCharacterData& mainCharacterData, int32_t nodeId,
                                 const config::DungeonConfig& dungeonConfig);

    const userdata::MainCharacterData* hero = nullptr;
    const config::DungeonConfig* dungeons = nullptr;
    int32_t heroGroupId = 0;
    int32_t heroSubId = 0;
    int32_t nodeId = -1;
    // 0 when the table has no such node.
    int32_t mapId = 0;
};

// A relic slot as the analytics tell it: its index (1 or 2), the relic
// skill's name and id; an empty slot has the empty name and id -1.
struct AncientEquipmentMetric {
    int32_t index = 0;
    std::string visualName;
    int32_t skillId = -1;
};

// Where a game start came from.
enum class StartGameSources : int32_t { Icon = 0, Notification = 1 };

constexpr auto EnumNames(StartGameSources) {
    using E = StartGameSources;
    return helpers::MakeEnumNames<E>("StartGameSources", {
        {E::Icon, "Icon"},
        {E::Notification, "Notification"},
    });
}

// The screens the screen analytics tell apart; the member names are sent.
enum class SceneLocation : int32_t {
    title = 0,
    main = 1,
    skills = 2,
    pet = 3,
    rune = 4,
    craft = 5,
    card = 6,
    store = 7,
    secret_vendor = 8,
    gallery = 9,
    mastery = 10,
    mission = 11,
    challenge = 12,
    adventure = 13,
    blood_tower = 14,
    duel_arena = 15,
    raid_bos = 16,
    switch_character = 17,
    mission_login = 18,
    mission_quest = 19,
    mission_achievement = 20,
    event_7day = 21,
    black_friday_sale = 22,
};

constexpr auto EnumNames(SceneLocation) {
    using E = SceneLocation;
    return helpers::MakeEnumNames<E>("SceneLocation", {
        {E::title, "title"},
        {E::main, "main"},
        {E::skills, "skills"},
        {E::pet, "pet"},
        {E::rune, "rune"},
        {E::craft, "craft"},
        {E::card, "card"},
        {E::store, "store"},
        {E::secret_vendor, "secret_vendor"},
        {E::gallery, "gallery"},
        {E::mastery, "mastery"},
        {E::mission, "mission"},
        {E::challenge, "challenge"},
        {E::adventure, "adventure"},
        {E::blood_tower, "blood_tower"},
        {E::duel_arena, "duel_arena"},
        {E::raid_bos, "raid_bos"},
        {E::switch_character, "switch_character"},
        {E::mission_login, "mission_login"},
        {E::mission_quest, "mission_quest"},
        {E::mission_achievement, "mission_achievement"},
        {E::event_7day, "event_7day"},
        {E::black_friday_sale, "black_friday_sale"},
    });
}

// The analytics facade as the battle and the menus use it; every operation logs its own
// errors and never throws.
class Metric {
public:
    virtual ~Metric() = default;

    // The battle-loading duration is measured from now, seconds of the
    // engine's clock (a node's entry starts it). A facade without loading
    // times ignores it.
    virtual void StartTrackEnterDungeonMode(double /*currentTime*/) {}
    // Whether the battle-loading duration is measured and not yet ended.
    virtual bool IsTrackingEnterDungeonMode() { return false; }
    // Seconds of the engine's clock.
    virtual void EndTrackEnterDungeonMode(double /*currentTime*/) {}
    // Sends "General.EnterDungeonMode".
    virtual void SendEnterDungeonMode() {}

    // A daily-challenge round of that stage order (from 1) started or passed
    // by the player's own hero at the run's difficulty. A facade without the
    // event war's events ignores them.
    virtual void SendEventWarStartRound(const userdata::MainCharacterData& /*hero*/,
                                        config::ScenarioDifficulty /*difficulty*/, int32_t /*stageOrder*/) {}
    virtual void SendEventWarPassRound(const userdata::MainCharacterData& /*hero*/,
                                       config::ScenarioDifficulty /*difficulty*/, int32_t /*stageOrder*/) {}

    // The player-progression events of a run. A facade without them ignores
    // them and tracks nothing.
    //
    // An adventure node's entry, in this order: the times to a loss, to a
    // death and to the win are tracked from now (seconds of the engine's
    // clock); the win's relic slots and the hero's stats; the entry itself
    // with the boosts used; then the match.
    virtual void StartTrackPlayerProgressionLoseDungeonMode(const DefaultPlayerProgressionData& /*data*/,
                                                            double /*currentTime*/) {}
    virtual void StartTrackPlayerProgressionDieInDungeonMode(const DefaultPlayerProgressionData& /*data*/,
                                                             double /*currentTime*/) {}
    virtual void StartTrackPlayerProgressionWinDungeonMode(const DefaultPlayerProgressionData& /*data*/,
                                                           double /*startTime*/) {}
    virtual void SetAncientOfPlayerProgressionWinDungeonMode(const AncientEquipmentMetric& /*ancient1*/,
                                                             const AncientEquipmentMetric& /*ancient2*/) {}
    virtual void SetEntityAbilitiesOfPlayerProgressionWinDungeonMode(const config::EntityAbilities& /*entity*/) {}
    virtual void SendPlayerProgressionEnterDungeonMode(const DefaultPlayerProgressionData& /*data*/,
                                                       bool /*expBoosterUsed*/, bool /*soulBoosterUsed*/,
                                                       bool /*hpPotionUsed*/, const AncientEquipmentMetric& /*ancient1*/,
                                                       const AncientEquipmentMetric& /*ancient2*/) {}
    // The won run's rewards, when its win popup opens: the experience and
    // souls with their bonuses, one item a reward (its rarity's name); then
    // the win's time ends and it is sent.
    virtual bool IsTrackingPlayerProgressionWinDungeonMode() { return false; }
    virtual void SetGainedExpOfPlayerProgressionWinDungeonMode(int32_t /*exp*/) {}
    virtual void SetGainedSoulOfPlayerProgressionWinDungeonMode(int32_t /*soul*/) {}
    virtual void GainedItemOfPlayerProgressionWinDungeonMode(const std::string& /*rarity*/) {}
    virtual void EndTrackPlayerProgressionWinDungeonMode(double /*currentTime*/) {}
    virtual void SendPlayerProgressionWinDungeonMode() {}
    // The frame-rate records of a battle: restarted at its start, kept at its
    // end, and sent with the adventure node entered last.
    virtual void StartTrackFps() {}
    virtual void StopTrackFps() {}
    virtual void SendFpsTracking() {}
    // A match of any mode starts; its end is tracked from now. `arena` is
    // the arena label ("null" outside the arena), `season` the arena season
    // (-1 outside it).
    virtual void SendPlayerProgressionStartMatch(const DefaultPlayerProgressionData& /*data*/,
                                                 config::BattleMode /*battleMode*/, const std::string& /*arena*/,
                                                 int32_t /*season*/) {}
    virtual void StartTrackPlayerProgressionEndMatch(const DefaultPlayerProgressionData& /*data*/,
                                                     config::BattleMode /*battleMode*/, const std::string& /*arena*/,
                                                     int32_t /*season*/, double /*currentTime*/) {}
    // The relics the hero takes into a battle against the dungeon.
    virtual void SendAncientEnterPvE(int32_t /*heroGroupId*/, int32_t /*heroSubId*/,
                                     const AncientEquipmentMetric& /*ancient1*/,
                                     const AncientEquipmentMetric& /*ancient2*/) {}

    // A potion drunk in an adventure run, with the hero's health before it.
    virtual void SendPlayerProgressionUseHpPotionInDungeonMode(const DefaultPlayerProgressionData& /*data*/,
                                                               float /*currentHp*/, float /*maxHp*/) {}
    // Whether the time to the hero's next death in an adventure run (a
    // tower run) is being tracked; the potion counts of that run's tracked
    // death and loss.
    virtual bool IsTrackingPlayerProgressionDieInDungeonMode() { return false; }
    virtual void UseHpPotionOfPlayerProgressionInDungeonMode() {}
    virtual bool IsTrackingPlayerProgressionDieInTowerMode() { return false; }
    virtual void UseHpPotionOfPlayerProgressionInTowerMode() {}

    // The end of a match of that mode, won or lost, at seconds of the
    // engine's clock; the slow-device check follows in every mode.
    virtual void SendPlayerProgressionEndMatch(config::BattleMode /*battleMode*/, bool /*isLose*/,
                                               double /*currentTime*/) {}
    // The hero levelled up in an adventure run that gained `exp`.
    virtual void SendPlayerProgressionLevelUp(const DefaultPlayerProgressionData& /*data*/, int32_t /*exp*/) {}
    // A tower floor won with its stars; first: the clear unlocked the next
    // floor.
    virtual void SendWinPlayerProgressionWinInTowerMode(double /*currentTime*/, bool /*isFirstWin*/,
                                                        int32_t /*star*/) {}

    // The hero's death: in an adventure run the tracked time to it ends at
    // seconds of the engine's clock and is sent with the configuration id of
    // the monster that hit the hero last; a tower death is sent at once.
    virtual void EndTrackPlayerProgressionDieInDungeonMode(double /*currentTime*/) {}
    virtual void SendPlayerProgressionDieInDungeonMode(const std::string& /*lastAttacker*/) {}
    virtual void SendPlayerProgressionDieInTowerMode(double /*currentTime*/, const std::string& /*lastAttacker*/) {}
    // A resurrection in an adventure run; the times to the next death and to
    // a loss are then tracked again from it.
    virtual void SendPlayerProgressionRessurectInDungeonMode(const DefaultPlayerProgressionData& /*data*/) {}
    // A lost run: the adventure's while its time to a loss is tracked, with
    // the node's losses before its first clear as the try count; the
    // tower's with the last attacker as the reason.
    virtual bool IsTrackingPlayerProgressionLoseInDungeonMode() { return false; }
    virtual void SendPlayerProgressionLoseDungeonMode(double /*currentTime*/, const std::string& /*reason*/,
                                                      int32_t /*tryCount*/) {}
    virtual void SendPlayerProgressionLoseTowerMode(double /*currentTime*/, const std::string& /*reason*/,
                                                    int32_t /*tryCount*/) {}

    // A hero tried in the trial arena: the shop data of the player's own
    // hero and the tried hero's name.
    virtual void SendShopAndIapTestHero(const DefaultPlayerProgressionData& /*shopData*/,
                                        const std::string& /*heroName*/) {}

    // The time to open the world map, at seconds of the engine's clock:
    // whether it is tracked, its end, and "General.EnterWorldMap" with it. A
    // facade without these times tracks nothing.
    virtual bool IsTrackingEnterWorldMap() { return false; }
    virtual void EndTrackEnterWorldMap(double /*currentTime*/) {}
    virtual void SendEnterWorldMap() {}
    // A menu screen shown at that location, and the time spent on it tracked
    // from now (seconds of the engine's clock).
    virtual void SendGeneralScene(SceneLocation /*location*/, double /*currentTime*/) {}
    virtual void StartTrackGeneralScene(SceneLocation /*location*/, double /*currentTime*/) {}

    // The start-up's events; a facade without them ignores them. A new
    // account's first data, with the application's version.
    virtual void SendGeneralInitData(const std::string& /*version*/) {}
    // The title screen shown once the start-up is ready for the login.
    virtual void SendGeneralLoadingScene() {}
    // A world-map node open to the hero.
    virtual void SendPlayerProgressionUnlockDungeonNode(const DefaultPlayerProgressionData& /*data*/) {}
    // A change of the hero's souls or crystals by `quantity` (above 0), with
    // the source the changing code named.
    virtual void SendCoreLoopSoulIn(const userdata::MainCharacterData& /*hero*/, const std::string& /*source*/,
                                    int32_t /*quantity*/) {}
    virtual void SendCoreLoopSoulOut(const userdata::MainCharacterData& /*hero*/, const std::string& /*source*/,
                                     int32_t /*quantity*/) {}
    virtual void SendCoreLoopCrystalIn(const userdata::MainCharacterData& /*hero*/, const std::string& /*source*/,
                                       int32_t /*quantity*/) {}
    virtual void SendCoreLoopCrystalOut(const userdata::MainCharacterData& /*hero*/, const std::string& /*source*/,
                                        int32_t /*quantity*/) {}
    // The equipment menus' core-loop events, each with the hero they
    // happened to; a facade without them ignores them. An enhancement names
    // the piece's type, rarity, its level before, its visual id and the souls
    // paid; a sale its type, rarity and the souls it brought; an expansion
    // the levels bought, their price and the currency's text.
    virtual void SendCoreloopUpgradeItem(const userdata::MainCharacterData& /*hero*/, const std::string& /*itemType*/,
                                         const std::string& /*rarity*/, int32_t /*currentEnhanceLevel*/,
                                         int32_t /*visualId*/, int32_t /*enhancePrice*/) {}
    virtual void SendCoreLoopUpgradePet(const userdata::MainCharacterData& /*hero*/, const std::string& /*petName*/,
                                        const std::string& /*petRarity*/, int32_t /*currentEnhanceLevel*/) {}
    virtual void SendCoreLoopAwakenPet(const userdata::MainCharacterData& /*hero*/, const std::string& /*petName*/,
                                       const std::string& /*petRarity*/) {}
    virtual void SendCoreloopExpandInventoryCapacity(const userdata::MainCharacterData& /*hero*/, int32_t /*quantity*/,
                                                     int32_t /*cost*/, const std::string& /*currency*/) {}
    virtual void SendCoreloopSellItem(const userdata::MainCharacterData& /*hero*/, const std::string& /*itemType*/,
                                      const std::string& /*rarity*/, int32_t /*price*/) {}
    virtual void SendCoreLoopSellPet(const userdata::MainCharacterData& /*hero*/, const std::string& /*petName*/,
                                     const std::string& /*petRarity*/) {}
    // Skill points put into a skill (its text form; the rune's name or
    // "none") or taken back, and points bought, with the hero's points not
    // bought and bought at the time.
    virtual void SendCoreloopInvestSkillPoint(const userdata::MainCharacterData& /*hero*/, int32_t /*pointsNotBought*/,
                                              int32_t /*pointsBought*/, const std::string& /*skillId*/,
                                              const std::string& /*runeId*/) {}
    virtual void SendCoreloopUninvestSkillPoint(const userdata::MainCharacterData& /*hero*/,
                                                int32_t /*pointsNotBought*/, int32_t /*pointsBought*/,
                                                const std::string& /*skillId*/, const std::string& /*runeId*/) {}
    virtual void SendCoreloopPurchaseSkillPoint(const userdata::MainCharacterData& /*hero*/,
                                                int32_t /*pointsNotBought*/, int32_t /*pointsBought*/,
                                                int32_t /*pointsAsked*/) {}
    // The game started with the hero; the times to reach the main scene and
    // the world map are measured from now (seconds of the engine's clock).
    virtual void SendStartGameMetric(const userdata::MainCharacterData& /*hero*/, StartGameSources /*source*/) {}
    virtual void StartTrackEnterMainScene(double /*currentTime*/) {}
    virtual void StartTrackEnterWorldMap(double /*currentTime*/) {}
};

}  // namespace dungeon
