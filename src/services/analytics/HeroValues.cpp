/*
 * Reads a hero's record together with the running game's config tables and fills the value structs
 * that the general events carry. LevelOf and HighestNodeOf both reach the tables through Configs
 * and fall back to a fixed value when one is missing, so the public functions still return a
 * filled struct before the tables exist.
 */
#include "services/analytics/HeroValues.h"

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/win/ExpProgress.h"
#include "services/analytics/MetricValues.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace services {

namespace {

// Null when there is no play state, so callers test the result before asking for a table.
std::shared_ptr<config::ConfigManager> Configs() {
    const auto playState = app::PlayState();
    return playState ? playState->GetConfigManager() : nullptr;
}

// The level is worked out from the hero's experience and its group and sub ids against the hero
// table.
int32_t LevelOf(const userdata::MainCharacterData& hero) {
    const auto configs = Configs();
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    if (!heroes) return 1;
    return static_cast<int32_t>(dungeon::GetExpProgress(hero.GetExp(), hero.groupId, hero.subId, *heroes));
}

std::string HighestNodeOf(userdata::MainCharacterData& hero) {
    const auto configs = Configs();
    const auto dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    const userdata::WorldMapData* worldMap = hero.GetWorldMapData();
    if (!dungeons || !worldMap) return "null";
    // Asks for nodes at UNLOCKED or a higher status, so a node that has moved past UNLOCKED still
    // counts. A null result means there is none.
    const userdata::NodeProgress* highest =
        config::WorldMapUtils::GetHighestNodeWithHigherOrSameStatus(*worldMap, *dungeons, userdata::NodeStatus::UNLOCKED);
    return highest ? metric_values::NodeValue(highest->nodeId, dungeons.get()).Value() : "null";
}

}  // namespace

GeneralData GeneralDataOf(const userdata::MainCharacterData& hero) {
    return GeneralData{config::CharacterNameMethods::ParseFromIntValue(hero.groupId),
                       metric_values::Level(LevelOf(hero)).Value(), static_cast<float>(hero.GetTotalTimePlayed())};
}

ScreenHeroData ScreenHeroDataOf(userdata::MainCharacterData& hero) {
    ScreenHeroData data;
    data.characterName = config::CharacterNameMethods::ParseFromIntValue(hero.groupId);
    data.level = LevelOf(hero);
    data.playingTime = static_cast<float>(hero.GetTotalTimePlayed());
    data.realMoneySpent = hero.GetRealMoneySpent();
    data.highestNode = HighestNodeOf(hero);
    // The arena is not filled here and keeps its "null" default; a caller that knows the standing
    // sets it afterwards.
    return data;
}

int32_t DailyLoginCountOf(userdata::MainCharacterData& hero) {
    const userdata::DailyLoginData* sheet = hero.GetDailyLoginData();
    // Counts the entries of the sheet's claim list; a hero without a sheet gives 0.
    return sheet ? static_cast<int32_t>(sheet->dayClaimReward.size()) : 0;
}

}  // namespace services
