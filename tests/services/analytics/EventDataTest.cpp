/*
 * Checks the two parameter bags that analytics events are filled from: the first generation,
 * CustomEventData, and NewCustomEventData, which derives from it and replaces many of its keys.
 * One long table runs every listed add operation on an empty bag and compares the key and the kind
 * of value it leaves behind. The other tests cover how entries live together in a bag, namely
 * replacement, removal and order, and how special values are converted, left out or written as
 * JSON. Each check reads the bag back through its entries, so the order of the slots is part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "services/analytics/EventData.h"

namespace GAME_FILE_LOCAL {

using services::CustomEventData;
using services::EventValue;
using services::NewCustomEventData;

// Tells the table's loop which bag to build: First stands for CustomEventData, Second for
// NewCustomEventData. It is unscoped, so the rows can name the two without a prefix.
enum Generation { First, Second };
// The kinds of value a bag entry can have, as far as the tests tell them apart. Float and Double
// are separate because the operations differ: AddCost writes a float, AddMoney a double.
enum class Kind { Int32, Float, Double, Bool, Text };

// Turns the variant of an entry into a plain enumerator, so that the expected type can stand in a
// table row and be compared at run time.
Kind KindOf(const EventValue& value) {
    // holds_alternative asks for the exact type that is stored and converts nothing, so a whole
    // number kept as a float counts as Float. The variant holds one alternative at a time, so the
    // order of these questions does not matter.
    if (std::holds_alternative<int32_t>(value)) return Kind::Int32;
    if (std::holds_alternative<float>(value)) return Kind::Float;
    if (std::holds_alternative<double>(value)) return Kind::Double;
    if (std::holds_alternative<bool>(value)) return Kind::Bool;
    // Whatever none of the questions above matched counts as text. An alternative added to
    // EventValue needs its own question here and its own enumerator, or it would be reported as
    // Text.
    return Kind::Text;
}

// One row of the long table: an operation, the bag it is run on, and the single entry it has to
// leave there.
struct AddCase {
    // Used for the failure trace only. Where an operation has rows with different arguments, the
    // label includes them, as in "AddVisualName(-1)" and "AddVisualName(2)".
    const char* operation;
    // Has to agree with the lambda of the row: one that casts down to the second-generation type
    // may stand only in a row marked Second, since the same cast on a plain first-generation bag
    // is undefined behaviour.
    Generation generation;
    // Compared letter by letter, because the key is what arrives at the service. The same
    // operation can have one key for each generation: AddHpPotionUsageCount writes
    // hpPotionUsageCount in the first and use_hp_count in the second.
    const char* key;
    // Can differ where the key does not: "level" is text in the first generation and a whole
    // number in the second. AddRealMoneySpent goes from Float to Int32 although it is given the
    // same 1.5f.
    Kind kind;
    // Takes the base type so that one signature serves both bags. A call without a cast reaches
    // the second generation by virtual dispatch; operations and overloads that only the second
    // generation has are reached through a static_cast.
    std::function<void(CustomEventData&)> add;
};

// Every add operation of both bags: the key it writes and the kind of value.
// Second-generation overrides are called through the first-generation type,
// so a lost override shows as a camelCase key.
const std::vector<AddCase> kAddCases = {
    {"AddCharacterId", First, "characterId", Kind::Text, [](CustomEventData& b) { b.AddCharacterId("x"); }},
    {"AddQuestId", First, "questId", Kind::Int32, [](CustomEventData& b) { b.AddQuestId(7); }},
    {"AddMile", First, "mile", Kind::Int32, [](CustomEventData& b) { b.AddMile(7); }},
    {"AddHighestRankId", First, "highestRankID", Kind::Text, [](CustomEventData& b) { b.AddHighestRankId("x"); }},
    {"AddRuneName", First, "runeName", Kind::Text, [](CustomEventData& b) { b.AddRuneName("x"); }},
    {"AddRarity", First, "rarity", Kind::Text, [](CustomEventData& b) { b.AddRarity("x"); }},
    {"AddNodeValue", First, "nodeValue", Kind::Text, [](CustomEventData& b) { b.AddNodeValue("x"); }},
    {"AddQuantity", First, "quantity", Kind::Int32, [](CustomEventData& b) { b.AddQuantity(7); }},
    {"AddSource", First, "source", Kind::Text, [](CustomEventData& b) { b.AddSource("x"); }},
    {"AddCost", First, "cost", Kind::Float, [](CustomEventData& b) { b.AddCost(1.5f); }},
    {"AddCurrency", First, "currency", Kind::Text, [](CustomEventData& b) { b.AddCurrency("x"); }},
    {"AddRaidSeasonalCode", First, "raidSeasonalCode", Kind::Int32, [](CustomEventData& b) { b.AddRaidSeasonalCode(7); }},
    {"AddLosingReason", First, "losingReason", Kind::Text, [](CustomEventData& b) { b.AddLosingReason("x"); }},
    {"AddWinner", First, "winner", Kind::Text, [](CustomEventData& b) { b.AddWinner("x"); }},
    {"AddDifficulty", First, "difficulty", Kind::Text, [](CustomEventData& b) { b.AddDifficulty("x"); }},
    {"AddMode", First, "mode", Kind::Text, [](CustomEventData& b) { b.AddMode("x"); }},
    {"AddAchievementId", First, "achievementId", Kind::Text, [](CustomEventData& b) { b.AddAchievementId("x"); }},
    {"AddAchievementName", First, "achievementName", Kind::Text, [](CustomEventData& b) { b.AddAchievementName("x"); }},
    {"AddAction", First, "action", Kind::Text, [](CustomEventData& b) { b.AddAction("x"); }},
    {"AddPetRarity", First, "petRariry", Kind::Text, [](CustomEventData& b) { b.AddPetRarity("x"); }},
    {"AddDuration", First, "duration", Kind::Float, [](CustomEventData& b) { b.AddDuration(1.5f); }},
    {"AddCrossPromotionName", First, "name", Kind::Text, [](CustomEventData& b) { b.AddCrossPromotionName("x"); }},
    {"AddCrossPromotionRewardType", First, "rewardType", Kind::Text, [](CustomEventData& b) { b.AddCrossPromotionRewardType("x"); }},
    {"AddCrossPromotionRewardValue", First, "rewardValue", Kind::Int32, [](CustomEventData& b) { b.AddCrossPromotionRewardValue(7); }},
    {"AddCrossPromotionUrl", First, "url", Kind::Text, [](CustomEventData& b) { b.AddCrossPromotionUrl("x"); }},
    {"AddLevel", First, "level", Kind::Text, [](CustomEventData& b) { b.AddLevel("x"); }},
    {"AddPlayingTime", First, "playingTime", Kind::Float, [](CustomEventData& b) { b.AddPlayingTime(1.5f); }},
    {"AddEnterMainSceneLoadingTime", First, "enterMainSceneLoadingTime", Kind::Float, [](CustomEventData& b) { b.AddEnterMainSceneLoadingTime(1.5f); }},
    {"AddEnterWorldMapLoadingTime", First, "enterWorldMapLoadingTime", Kind::Float, [](CustomEventData& b) { b.AddEnterWorldMapLoadingTime(1.5f); }},
    {"AddEnterDungeonModeLoadingTime", First, "enterDungeonModeLoadingTime", Kind::Float, [](CustomEventData& b) { b.AddEnterDungeonModeLoadingTime(1.5f); }},
    {"AddNodeId", First, "nodeId", Kind::Text, [](CustomEventData& b) { b.AddNodeId("x"); }},
    {"AddCurrentGold", First, "currentGold", Kind::Int32, [](CustomEventData& b) { b.AddCurrentGold(7); }},
    {"AddCurrentExp", First, "currentExp", Kind::Int32, [](CustomEventData& b) { b.AddCurrentExp(7); }},
    {"AddCurrentCrystal", First, "currentCrystal", Kind::Int32, [](CustomEventData& b) { b.AddCurrentCrystal(7); }},
    {"AddCurrentVideoPoint", First, "currentVideoPoint", Kind::Int32, [](CustomEventData& b) { b.AddCurrentVideoPoint(7); }},
    {"AddWeaponRarity", First, "weaponRarity", Kind::Text, [](CustomEventData& b) { b.AddWeaponRarity("x"); }},
    {"AddWeaponTier", First, "weaponTier", Kind::Int32, [](CustomEventData& b) { b.AddWeaponTier(7); }},
    {"AddWeaponEnhanceLevel", First, "weaponEnhanceLevel", Kind::Int32, [](CustomEventData& b) { b.AddWeaponEnhanceLevel(7); }},
    {"AddHelmetRarity", First, "helmetRarity", Kind::Text, [](CustomEventData& b) { b.AddHelmetRarity("x"); }},
    {"AddHelmetTier", First, "helmetTier", Kind::Int32, [](CustomEventData& b) { b.AddHelmetTier(7); }},
    {"AddHelmetEnhanceLevel", First, "helmetEnhanceLevel", Kind::Int32, [](CustomEventData& b) { b.AddHelmetEnhanceLevel(7); }},
    {"AddChestRarity", First, "chestRarity", Kind::Text, [](CustomEventData& b) { b.AddChestRarity("x"); }},
    {"AddChestTier", First, "chestTier", Kind::Int32, [](CustomEventData& b) { b.AddChestTier(7); }},
    {"AddChestEnhanceLevel", First, "chestEnhanceLevel", Kind::Int32, [](CustomEventData& b) { b.AddChestEnhanceLevel(7); }},
    {"AddPantRarity", First, "pantRarity", Kind::Text, [](CustomEventData& b) { b.AddPantRarity("x"); }},
    {"AddPantTier", First, "pantTier", Kind::Int32, [](CustomEventData& b) { b.AddPantTier(7); }},
    {"AddPantEnhanceLevel", First, "pantEnhanceLevel", Kind::Int32, [](CustomEventData& b) { b.AddPantEnhanceLevel(7); }},
    {"AddAmuletRarity", First, "amuletRarity", Kind::Text, [](CustomEventData& b) { b.AddAmuletRarity("x"); }},
    {"AddAmuletTier", First, "amuletTier", Kind::Int32, [](CustomEventData& b) { b.AddAmuletTier(7); }},
    {"AddAmuletEnhanceLevel", First, "amuletEnhanceLevel", Kind::Int32, [](CustomEventData& b) { b.AddAmuletEnhanceLevel(7); }},
    {"AddRingRarity", First, "ringRarity", Kind::Text, [](CustomEventData& b) { b.AddRingRarity("x"); }},
    {"AddRingTier", First, "ringTier", Kind::Int32, [](CustomEventData& b) { b.AddRingTier(7); }},
    {"AddRingEnhanceLevel", First, "ringEnhanceLevel", Kind::Int32, [](CustomEventData& b) { b.AddRingEnhanceLevel(7); }},
    {"AddUseExpBooster", First, "useExpBooster", Kind::Bool, [](CustomEventData& b) { b.AddUseExpBooster(true); }},
    {"AddUseSoulBooster", First, "useSoulBooster", Kind::Bool, [](CustomEventData& b) { b.AddUseSoulBooster(true); }},
    {"AddUseHpPotion", First, "useHpPotion", Kind::Bool, [](CustomEventData& b) { b.AddUseHpPotion(true); }},
    {"AddHpPotionUsageCount", First, "hpPotionUsageCount", Kind::Int32, [](CustomEventData& b) { b.AddHpPotionUsageCount(7); }},
    {"AddCurrentHp", First, "currentHp", Kind::Int32, [](CustomEventData& b) { b.AddCurrentHp(7); }},
    {"AddMaxHp", First, "maxHp", Kind::Int32, [](CustomEventData& b) { b.AddMaxHp(7); }},
    {"AddHpRatio", First, "hpRatio", Kind::Float, [](CustomEventData& b) { b.AddHpRatio(1.5f); }},
    {"AddGainedExp", First, "gainedExp", Kind::Int32, [](CustomEventData& b) { b.AddGainedExp(7); }},
    {"AddSourceUpLevel", First, "source", Kind::Text, [](CustomEventData& b) { b.AddSourceUpLevel("x"); }},
    {"AddGainedSould", First, "gainedSoul", Kind::Int32, [](CustomEventData& b) { b.AddGainedSould(7); }},
    {"AddGainedItemCount", First, "gainedItemCount", Kind::Text, [](CustomEventData& b) { b.AddGainedItemCount("x"); }},
    {"AddGainedItemRarity", First, "gainedItemRariry", Kind::Text, [](CustomEventData& b) { b.AddGainedItemRarity("x"); }},
    {"AddCurrentPlayingTime", First, "currentPlayingTime", Kind::Float, [](CustomEventData& b) { b.AddCurrentPlayingTime(1.5f); }},
    {"AddHighestNodeId", First, "highestNodeId", Kind::Text, [](CustomEventData& b) { b.AddHighestNodeId("x"); }},
    {"AddHighestNodeValue", First, "highestNodeValue", Kind::Text, [](CustomEventData& b) { b.AddHighestNodeValue("x"); }},
    {"AddSkillPoint", First, "skillPoint", Kind::Int32, [](CustomEventData& b) { b.AddSkillPoint(7); }},
    {"AddPurchasedSkillPoint", First, "purchasedSkillPoint", Kind::Int32, [](CustomEventData& b) { b.AddPurchasedSkillPoint(7); }},
    {"AddSkillId", First, "skillId", Kind::Text, [](CustomEventData& b) { b.AddSkillId("x"); }},
    {"AddRuneId", First, "runeId", Kind::Text, [](CustomEventData& b) { b.AddRuneId("x"); }},
    {"AddSkillIdRuneId", First, "skillIdRuneId", Kind::Text, [](CustomEventData& b) { b.AddSkillIdRuneId("x"); }},
    {"AddItemType", First, "itemType", Kind::Text, [](CustomEventData& b) { b.AddItemType("x"); }},
    {"AddTier", First, "tier", Kind::Int32, [](CustomEventData& b) { b.AddTier(7); }},
    {"AddCurrentEnhanceLevel", First, "currentEnhanceLevel", Kind::Int32, [](CustomEventData& b) { b.AddCurrentEnhanceLevel(7); }},
    {"AddDailyCount", First, "dailyCount", Kind::Text, [](CustomEventData& b) { b.AddDailyCount("x"); }},
    {"AddEventId", First, "eventId", Kind::Text, [](CustomEventData& b) { b.AddEventId("x"); }},
    {"AddGoodName", First, "goodName", Kind::Text, [](CustomEventData& b) { b.AddGoodName("x"); }},
    {"AddSku", First, "sku", Kind::Text, [](CustomEventData& b) { b.AddSku("x"); }},
    {"AddRealMoneySpent", First, "realMoneySpent", Kind::Float, [](CustomEventData& b) { b.AddRealMoneySpent(1.5f); }},
    {"AddStepName", First, "step", Kind::Text, [](CustomEventData& b) { b.AddStepName("x"); }},
    {"AddStepValue", First, "step_value", Kind::Text, [](CustomEventData& b) { b.AddStepValue("x"); }},
    {"AddHubLevel1Node", First, "hubLevel1Node", Kind::Text, [](CustomEventData& b) { b.AddHubLevel1Node("x"); }},
    {"AddHubLevel2Node", First, "hubLevel2Node", Kind::Text, [](CustomEventData& b) { b.AddHubLevel2Node("x"); }},
    {"AddHeroName", First, "heroName", Kind::Text, [](CustomEventData& b) { b.AddHeroName("x"); }},
    {"AddHeroId", First, "heroId", Kind::Text, [](CustomEventData& b) { b.AddHeroId("x"); }},
    {"AddVersion", First, "version", Kind::Text, [](CustomEventData& b) { b.AddVersion("x"); }},
    {"AddMasteryName", First, "masteryName", Kind::Text, [](CustomEventData& b) { b.AddMasteryName("x"); }},
    {"AddMasterySubLevel", First, "masterySubLevel", Kind::Int32, [](CustomEventData& b) { b.AddMasterySubLevel(7); }},
    {"AddMasteryTotalLevel", First, "masteryTotalLevel", Kind::Int32, [](CustomEventData& b) { b.AddMasteryTotalLevel(7); }},
    {"AddArenaSeasonalCode", First, "pvpSeasonalCode", Kind::Int32, [](CustomEventData& b) { b.AddArenaSeasonalCode(7); }},
    {"AddPetName", First, "petName", Kind::Text, [](CustomEventData& b) { b.AddPetName("x"); }},
    {"AddOreRuneName", First, "oreRuneName", Kind::Text, [](CustomEventData& b) { b.AddOreRuneName("x"); }},
    {"AddContinuousDayCount", First, "continuousDayCount", Kind::Int32, [](CustomEventData& b) { b.AddContinuousDayCount(7); }},
    {"AddCharacterPower", First, "characterPower", Kind::Int32, [](CustomEventData& b) { b.AddCharacterPower(7); }},
    {"AddBossPower", First, "bossPower", Kind::Int32, [](CustomEventData& b) { b.AddBossPower(7); }},
    {"AddDayLeft", First, "dayLeft", Kind::Int32, [](CustomEventData& b) { b.AddDayLeft(7); }},
    {"AddVisualName(-1)", First, "visualName", Kind::Text, [](CustomEventData& b) { b.AddVisualName("wing", -1); }},
    {"AddVisualName(2)", First, "visualName2", Kind::Text, [](CustomEventData& b) { b.AddVisualName("wing", 2); }},
    {"AddSkillId(310, 1)", First, "skillId1", Kind::Int32, [](CustomEventData& b) { b.AddSkillId(310, 1); }},
    {"AddAncientEnhanceLevel", First, "targetLevel", Kind::Int32, [](CustomEventData& b) { b.AddAncientEnhanceLevel(7); }},
    {"AddFailCount", First, "failCount", Kind::Int32, [](CustomEventData& b) { b.AddFailCount(7); }},
    {"AddRewardId", First, "rewardId", Kind::Int32, [](CustomEventData& b) { b.AddRewardId(7); }},
    {"AddToken", First, "token", Kind::Int32, [](CustomEventData& b) { b.AddToken(7); }},
    {"AddBattleCount", First, "battleCount", Kind::Int32, [](CustomEventData& b) { b.AddBattleCount(7); }},
    {"AddWin", First, "isWin", Kind::Bool, [](CustomEventData& b) { b.AddWin(true); }},
    {"AddRound", First, "round", Kind::Int32, [](CustomEventData& b) { b.AddRound(7); }},
    {"AddKill", First, "kill", Kind::Int32, [](CustomEventData& b) { b.AddKill(7); }},
    {"AddHeroName", Second, "hero_name", Kind::Text, [](CustomEventData& b) { b.AddHeroName("x"); }},
    {"AddLevel", Second, "level", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddLevel(7); }},
    {"AddNode", Second, "node", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddNode("x"); }},
    {"AddMatchName", Second, "match_name", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddMatchName("x"); }},
    {"AddNewPlayingTime", Second, "playing_time", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddNewPlayingTime(7); }},
    {"AddHighestNode", Second, "highest_node", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddHighestNode("x"); }},
    {"AddCurrentGold", Second, "current_gold", Kind::Int32, [](CustomEventData& b) { b.AddCurrentGold(7); }},
    {"AddCurrentCrystal", Second, "current_crystal", Kind::Int32, [](CustomEventData& b) { b.AddCurrentCrystal(7); }},
    {"AddRealMoneySpent", Second, "real_money_spent", Kind::Int32, [](CustomEventData& b) { b.AddRealMoneySpent(1.5f); }},
    {"AddPlayingTime", Second, "playing_time", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddPlayingTime(7); }},
    {"AddEventId", Second, "event_id", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddEventId(7); }},
    {"AddDailyCount", Second, "daily_login_count", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddDailyCount(7); }},
    {"AddNameReward", Second, "reward_name", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddNameReward("x"); }},
    {"AddAncientEnhanceLevel", Second, "target_level", Kind::Int32, [](CustomEventData& b) { b.AddAncientEnhanceLevel(7); }},
    {"AddVisualName(-1)", Second, "visual_name", Kind::Text, [](CustomEventData& b) { b.AddVisualName("wing", -1); }},
    {"AddVisualName(2)", Second, "visual_name_2", Kind::Text, [](CustomEventData& b) { b.AddVisualName("wing", 2); }},
    {"AddSkillId(310, 1)", Second, "skill_id1", Kind::Int32, [](CustomEventData& b) { b.AddSkillId(310, 1); }},
    {"AddSkillPoint", Second, "skill_point", Kind::Int32, [](CustomEventData& b) { b.AddSkillPoint(7); }},
    {"AddSkillIdRuneId", Second, "skill_rune_id", Kind::Text, [](CustomEventData& b) { b.AddSkillIdRuneId("x"); }},
    {"AddPurchasedSkillPoint", Second, "purchased_skill_point", Kind::Int32, [](CustomEventData& b) { b.AddPurchasedSkillPoint(7); }},
    {"AddMasteryName", Second, "mastery_name", Kind::Text, [](CustomEventData& b) { b.AddMasteryName("x"); }},
    {"AddMasterySubLevel", Second, "mastery_sub_level", Kind::Int32, [](CustomEventData& b) { b.AddMasterySubLevel(7); }},
    {"AddMasteryTotalLevel", Second, "mastery_total_level", Kind::Int32, [](CustomEventData& b) { b.AddMasteryTotalLevel(7); }},
    {"AddArenaSeasonalCode", Second, "pvp_season_code", Kind::Int32, [](CustomEventData& b) { b.AddArenaSeasonalCode(7); }},
    {"AddOreRuneName", Second, "ore_rune_name", Kind::Text, [](CustomEventData& b) { b.AddOreRuneName("x"); }},
    {"AddItemType", Second, "item_type", Kind::Text, [](CustomEventData& b) { b.AddItemType("x"); }},
    {"AddPetName", Second, "pet_name", Kind::Text, [](CustomEventData& b) { b.AddPetName("x"); }},
    {"AddCurrentEnhanceLevel", Second, "current_enhance_level", Kind::Int32, [](CustomEventData& b) { b.AddCurrentEnhanceLevel(7); }},
    {"AddCharacterPower", Second, "character_power", Kind::Int32, [](CustomEventData& b) { b.AddCharacterPower(7); }},
    {"AddBossPower", Second, "boss_power", Kind::Int32, [](CustomEventData& b) { b.AddBossPower(7); }},
    {"AddGoodName", Second, "good_name", Kind::Text, [](CustomEventData& b) { b.AddGoodName("x"); }},
    {"AddHpPotionUsageCount", Second, "use_hp_count", Kind::Int32, [](CustomEventData& b) { b.AddHpPotionUsageCount(7); }},
    {"AddTowerNode", Second, "tower_node", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddTowerNode("x"); }},
    {"AddTowerHighestNode", Second, "highest_tower_node", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddTowerHighestNode("x"); }},
    {"AddRaidRank", Second, "raid_rank", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddRaidRank("x"); }},
    {"AddResult", Second, "result", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddResult("x"); }},
    {"AddWinResult", Second, "result", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddWinResult(); }},
    {"AddLoseResult", Second, "result", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddLoseResult(); }},
    {"AddMatchTime", Second, "match_time", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddMatchTime(7); }},
    {"AddLoseReason", Second, "lose_reason", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddLoseReason("x"); }},
    {"AddItemName", Second, "item_name", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddItemName("x"); }},
    {"AddItemId", Second, "item_id", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddItemId("x"); }},
    {"AddValue", Second, "value", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddValue(7); }},
    {"AddType", Second, "type", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddType("x"); }},
    {"AddName", Second, "name", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddName("x"); }},
    {"AddId", Second, "id", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddId(7); }},
    {"AddItemViewCount", Second, "view_count", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddItemViewCount(7); }},
    {"AddCurrencyType", Second, "currency_type", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddCurrencyType("x"); }},
    {"AddSoulType", Second, "currency_type", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddSoulType(); }},
    {"AddCrystalType", Second, "currency_type", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddCrystalType(); }},
    {"AddAttack", Second, "attack", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddAttack(7); }},
    {"AddDef", Second, "defense", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddDef(7); }},
    {"AddHp", Second, "hp", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddHp(7); }},
    {"AddPower", Second, "character_power", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddPower(7); }},
    {"AddRivalCharacterPower", Second, "rival_character_power", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddRivalCharacterPower(7); }},
    {"AddArena", Second, "arena", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddArena("x"); }},
    {"AddBlood", Second, "blood", Kind::Double, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddBlood(2.5); }},
    {"ClickToFeatureInMainSence", Second, "click_icon_count", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).ClickToFeatureInMainSence(7); }},
    {"ClickToCategory", Second, "click_category_count", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).ClickToCategory(7); }},
    {"AddStar", Second, "star", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddStar(7); }},
    {"AddTryCount", Second, "try_count", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddTryCount(7); }},
    {"AddDieReason", Second, "die_reason", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddDieReason("x"); }},
    {"AddSetNameTime", Second, "set_name_time", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddSetNameTime(7); }},
    {"AddMatchTimeUntilDie", Second, "match_time_until_die", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddMatchTimeUntilDie(7); }},
    {"AddDungeonMode", Second, "mode", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddDungeonMode(); }},
    {"AddTowerMode", Second, "mode", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddTowerMode(); }},
    {"AddMatchMode", Second, "match_mode", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddMatchMode("x"); }},
    {"AddPreviousScreenTime", Second, "previous_screen_time", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddPreviousScreenTime(1.5f); }},
    {"AddPreviousLocation", Second, "previous_location", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddPreviousLocation("x"); }},
    {"AddLocation", Second, "location", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddLocation("x"); }},
    {"AddAdsLocation", Second, "ad_location", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddAdsLocation("x"); }},
    {"AddItemCategory", Second, "item_category", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddItemCategory("x"); }},
    {"AddMoney", Second, "money", Kind::Double, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddMoney(2.5); }},
    {"AddPurchasedCount", Second, "purchased_count", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddPurchasedCount(7); }},
    {"AddItemPurchasedCount", Second, "item_purchased_count", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddItemPurchasedCount(7); }},
    {"AddFpsMin", Second, "fps_min", Kind::Float, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddFpsMin(1.5f); }},
    {"AddFpsMax", Second, "fps_max", Kind::Float, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddFpsMax(1.5f); }},
    {"AddFpsBelow10", Second, "fps_below_10", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddFpsBelow10(7); }},
    {"AddFpsBelow20", Second, "fps_below_20", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddFpsBelow20(7); }},
    {"AddWeapon", Second, "weapon", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddWeapon("x"); }},
    {"AddArmor", Second, "armor", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddArmor("x"); }},
    {"AddAccessory", Second, "accessory", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddAccessory("x"); }},
    {"AddCostume", Second, "costume", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddCostume("x"); }},
    {"AddAncient", Second, "ancient", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddAncient("x"); }},
    {"AddCurrentCoins", Second, "current_coins", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddCurrentCoins(7); }},
    {"AddTotalFreeCoins", Second, "total_free_coins", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddTotalFreeCoins(7); }},
    {"AddTotalExchangeTimes", Second, "total_exchange_times", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddTotalExchangeTimes(7); }},
    {"AddDaily", Second, "daily_count", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddDaily(7); }},
    {"AddCoinsValue", Second, "coins_value", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddCoinsValue(7); }},
    {"AddTotalQuest", Second, "total_quest", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddTotalQuest(7); }},
    {"AddTotalDailyQuest", Second, "total_daily_quest", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddTotalDailyQuest(7); }},
    {"AddGiftId", Second, "gift_id", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddGiftId(7); }},
    {"AddExchangeTimes", Second, "exchange_times", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddExchangeTimes(7); }},
    {"AddTotalGiftId", Second, "total_gift_id", Kind::Text, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddTotalGiftId("x"); }},
    {"AddPreviousEarnCoins", Second, "previous_earn_coins", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddPreviousEarnCoins(7); }},
    {"AddPreviousSpendCoins", Second, "previous_spend_coins", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddPreviousSpendCoins(7); }},
    {"AddPreviousExchangeTimes", Second, "previous_exchange_times", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddPreviousExchangeTimes(7); }},
    {"AddExchangeValue", Second, "exchange_value", Kind::Int32, [](CustomEventData& b) { static_cast<NewCustomEventData&>(b).AddExchangeValue(7); }},
};

// Walks the whole table with a new bag for each row. An operation added to either bag is covered
// only once it has a row of its own.
TEST(EventData, EveryAddWritesItsOneKeyWithItsKind) {
    for (const AddCase& c : kAddCases) {
        // Puts the operation's name on every failure inside this pass of the loop, the fatal one
        // included. The checks are the same lines for all rows, so without it the failing
        // operation could not be told.
        SCOPED_TRACE(c.operation);
        // Both bags are built on every pass and only one is used. That gives the reference below
        // an object of either type to bind to, with nothing left over from the previous row.
        NewCustomEventData second;
        CustomEventData first;
        // The two branches have different types, and the conditional turns the derived bag into a
        // reference to its base. No copy is made, so the object behind the reference keeps its
        // type and its overrides.
        CustomEventData& bag = c.generation == First ? first : second;
        // The call goes through the base reference. For AddHeroName on the second bag this yields
        // "hero_name" only if the override is virtual and its signature still matches the base;
        // otherwise "heroName" comes out.
        c.add(bag);
        const std::vector<CustomEventData::Entry> entries = bag.Data();
        // Fatal, since the first entry is read next. It also rejects an operation that writes a
        // second key along with its own.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].key, c.key);
        // Only the kind is compared, not the value. The arguments 7, "x" and 1.5f are fillers; the
        // tests further down look at converted values.
        EXPECT_EQ(KindOf(entries[0].value), c.kind);
    }
}

// The first-generation adds that the second bag does not override keep
// their camelCase keys and kinds on it.
TEST(EventData, TheFirstGenerationAddsKeepTheirKeysOnASecondGenerationBag) {
    // Unlike AddCase this needs no generation, because every row runs on a second-generation bag.
    struct Case {
        const char* operation;
        // Takes the derived type on purpose. In C++ an overload declared in a derived class hides
        // the base's functions of the same name, so a call such as AddLevel with text compiles
        // here only as long as the second bag makes the inherited overloads visible again.
        std::function<void(NewCustomEventData&)> add;
        // The key of the first generation, although the bag is of the second. For "level" both
        // generations agree on the key, so there only the kind can show that the text overload was
        // chosen.
        const char* key;
        Kind kind;
    };
    // The argument's type selects the overload. AddPlayingTime(1.5f) has to write playingTime as a
    // float, while AddPlayingTime(7) in the long table writes playing_time as a whole number. The
    // explicit std::string does the same for the text overloads, without leaving the choice to the
    // conversions of a literal.
    const std::vector<Case> cases = {
        {"AddLevel(text)", [](NewCustomEventData& b) { b.AddLevel(std::string("Level_3")); }, "level", Kind::Text},
        {"AddPlayingTime(float)", [](NewCustomEventData& b) { b.AddPlayingTime(1.5f); }, "playingTime", Kind::Float},
        {"AddHighestNodeId", [](NewCustomEventData& b) { b.AddHighestNodeId("1_3"); }, "highestNodeId", Kind::Text},
        {"AddHighestNodeValue", [](NewCustomEventData& b) { b.AddHighestNodeValue("00_01_03"); }, "highestNodeValue",
         Kind::Text},
        {"AddDailyCount(text)", [](NewCustomEventData& b) { b.AddDailyCount(std::string("Day_2")); }, "dailyCount",
         Kind::Text},
        {"AddEventId(text)", [](NewCustomEventData& b) { b.AddEventId(std::string("Id_4")); }, "eventId", Kind::Text},
        {"AddSkillId(text)", [](NewCustomEventData& b) { b.AddSkillId(std::string("310")); }, "skillId", Kind::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // A new bag for each row, so that the count of one below speaks for this operation alone.
        NewCustomEventData bag;
        c.add(bag);
        const auto entries = bag.Data();
        // One entry and no more: the inherited operation must not write the key of the second
        // generation beside its own.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].key, c.key);
        EXPECT_EQ(KindOf(entries[0].value), c.kind);
    }
}

// Covers the constructors that take a hero. They are the only step taken here, so whatever the bag
// contains was written by them.
TEST(EventData, TheHeroConstructionsWriteOnlyTheHeroKey) {
    // The bag is a temporary that ends with this statement. The entries are stored by value
    // through auto, so they can still be read afterwards.
    const auto second = NewCustomEventData(config::CharacterName::Dorav).Data();
    // Nothing but the name may be there; level, currency and the rest have to be added by the
    // caller.
    ASSERT_EQ(second.size(), 1u);
    // The same hero under the key of the second generation. The first-generation bag below writes
    // "heroName" instead, so each constructor has to use the key style of its own class.
    EXPECT_EQ(second[0].key, "hero_name");
    // std::get throws when the entry holds another type, so this line checks the kind as well as
    // the text.
    EXPECT_EQ(std::get<std::string>(second[0].value), "Dorav");
    const auto first = CustomEventData(config::CharacterName::Dorav).Data();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].key, "heroName");
    // A group without a name is written as its number.
    const auto unnamed = CustomEventData(static_cast<config::CharacterName>(5)).Data();
    // The cast makes a group that no name belongs to. The key is still written, with the number 5
    // as its text, so an event never lacks its hero because of an unknown group.
    EXPECT_EQ(std::get<std::string>(unnamed[0].value), "5");
}

// Follows one bag through replacement, removal and reuse. The steps build on each other, so their
// order cannot be changed without changing the expected lists.
TEST(EventData, ARepeatedKeyIsReplacedInPlaceAndAFreedSlotIsReused) {
    CustomEventData bag;
    // Each add returns the bag, which makes the chain possible. Afterwards the slots hold level,
    // playingTime and source, in this order.
    bag.AddLevel("Level_1").AddPlayingTime(3.0f).AddSource("Icon");
    // Writes a key that is already there. The new value takes the place of the old one, so the
    // count stays at three instead of growing to four.
    bag.AddLevel("Level_2");
    // Fatal, because the entries are read by index after it.
    ASSERT_EQ(bag.Count(), 3u);
    // "level" is still at the front. Had the old entry been removed and the new one appended,
    // playingTime would stand here.
    EXPECT_EQ(bag.Data()[0].key, "level");
    EXPECT_EQ(std::get<std::string>(bag.Data()[0].value), "Level_2");

    // Reports whether there was something to remove. The second call finds the key gone, returns
    // false and leaves the bag alone, so a caller may remove without asking first.
    EXPECT_TRUE(bag.RemovePlayingTime());
    EXPECT_FALSE(bag.RemovePlayingTime());
    // The freed slot does not count as an entry, although its place is kept for the next new key.
    EXPECT_EQ(bag.Count(), 2u);
    // A new key goes into the first free slot and not to the end.
    bag.AddVersion("Version_1.0");
    std::vector<std::string> keys;
    // Visits the entries in slot order and hands out key and value. The value has no name here
    // because only the order of the keys is of interest.
    bag.ForEach([&keys](const std::string& key, const EventValue&) { keys.push_back(key); });
    // The slots went from level, playingTime, source to level, free, source and then to level,
    // version, source. After a removal the order is therefore no longer the order of insertion,
    // which matters to anyone comparing ordered key lists.
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "version", "source"}));
    // Two operations that share a key: the later one wins.
    bag.AddSourceUpLevel("LevelUp");
    // AddSource and AddSourceUpLevel both write "source". "Icon" from the start of the test is
    // replaced in its own slot, the third, so an event can carry only one of the two.
    EXPECT_EQ(std::get<std::string>(bag.Data()[2].value), "LevelUp");
}

// Whole units toward zero, and never an undefined cast.
TEST(EventData, TruncatedValuesGoTowardZeroAndStayInRange) {
    // One row is a float given to the bag and the whole number that must come out of it.
    struct Case {
        float argument;
        int32_t sent;
    };
    // The negative row tells cutting from rounding down, which would give -5 for -4.99. The last
    // four rows have no int32_t counterpart, and a plain cast of them is undefined in C++:
    // not-a-number becomes 0, and anything too large or too small stops at the nearest limit, so
    // 1e20 gives the same result as infinity.
    const Case cases[] = {
        {4.99f, 4},
        {-4.99f, -4},
        {0.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
        {1e20f, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        // Prints the argument with a failure, the only thing that tells the rows apart.
        SCOPED_TRACE(c.argument);
        NewCustomEventData bag;
        // Runs two operations with the same argument, since both have to follow the same
        // conversion. The chain also needs AddRealMoneySpent to return the second-generation type:
        // AddPreviousScreenTime is an operation the long table can reach only through a cast to
        // it.
        bag.AddRealMoneySpent(c.argument).AddPreviousScreenTime(c.argument);
        // The first of the two entries, the money. std::get also requires the stored type to be
        // int32_t, so a float left unconverted fails here even when its value is whole.
        EXPECT_EQ(std::get<int32_t>(bag.Data()[0].value), c.sent);
        EXPECT_EQ(std::get<int32_t>(bag.Data()[1].value), c.sent);
    }
    // The contrast: the first generation sends the same amount as a float with its fraction, so
    // cutting belongs to the second generation's override and not to the shared code.
    CustomEventData first;
    first.AddRealMoneySpent(4.99f);
    // Compares with the small tolerance GoogleTest grants to floats, so the check does not depend
    // on the last bits of the value.
    EXPECT_FLOAT_EQ(std::get<float>(first.Data()[0].value), 4.99f);
}

// Checks the overload that takes a battle mode. Another one takes text as it is and appears in the
// long table.
TEST(EventData, TheMatchModeOfABattleModeNamesOnlyTheFourModes) {
    struct Case {
        config::BattleMode mode;
        // A null pointer means that the mode has no name for analytics and nothing may be written.
        const char* sent;
    };
    // Adventure is sent as "dungeon" and BloodyTower as "tower", so the texts are not the
    // enumerators' names and have to be listed one by one. A mode that gets its own name later
    // needs its row changed here from null to that text.
    const Case cases[] = {
        {config::BattleMode::Adventure, "dungeon"},
        {config::BattleMode::BloodyTower, "tower"},
        {config::BattleMode::Arena, "arena"},
        {config::BattleMode::RaidBoss, "raid"},
        {config::BattleMode::CostumeTest, nullptr},
        {config::BattleMode::DailyChallenge, nullptr},
        {config::BattleMode::AI_Mode, nullptr},
    };
    for (const Case& c : cases) {
        // A new bag for every mode; otherwise the name left by an earlier row would hide that a
        // later mode writes nothing.
        NewCustomEventData bag;
        bag.AddMatchMode(c.mode);
        // Separates the modes without a name. They must leave the key out altogether, not send it
        // with some placeholder.
        if (!c.sent) {
            // The mode is printed as its number, since a scoped enum has no stream output of its
            // own.
            EXPECT_EQ(bag.Count(), 0u) << static_cast<int>(c.mode);
            // There is no entry to look at, and comparing a string with a null pointer below would
            // be undefined.
            continue;
        }
        // Fatal, for the entry is read by index next.
        ASSERT_EQ(bag.Count(), 1u);
        // Not to be mixed up with "mode", the key that AddDungeonMode and AddTowerMode write.
        EXPECT_EQ(bag.Data()[0].key, "match_mode");
        // The text is stored as a std::string, so this compares characters and not addresses.
        EXPECT_EQ(std::get<std::string>(bag.Data()[0].value), c.sent);
    }
}

// Covers the text form of a bag, which the sender's log line for a direct send also shows.
TEST(EventData, JsonKeepsTheOrderAndTheKinds) {
    CustomEventData bag;
    // One entry each of text, whole number, bool and float, added in an order that is not
    // alphabetical, so a sorted output would be noticed.
    bag.AddLevel("Level_3").AddCurrentGold(120).AddWin(true).AddDuration(1.5f);
    // Text is quoted while numbers and true stand bare, with no spaces between the parts. The raw
    // string literal saves escaping the quotes. 1.5 has an exact binary form, so the expected
    // digits do not depend on how many places the writer prints.
    EXPECT_EQ(bag.Json(), R"({"level":"Level_3","currentGold":120,"isWin":true,"duration":1.5})");
}

}  // namespace GAME_FILE_LOCAL
