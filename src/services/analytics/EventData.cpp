/*
 * Collects the key-value parameters of one analytics event and hands them out as a list, through a
 * visitor or as JSON text. The typed adds are thin: they choose a key and pass their argument to
 * Add, which alone decides whether an entry is replaced, put into a freed slot or appended. Data
 * and Json both read through ForEach, so they skip freed slots in the same way. The
 * second-generation bag shares this storage and differs in its keys and, for two adds, in cutting
 * a float to a whole number. Adds that write the same key replace each other's value, so the last
 * call wins.
 */
#include "services/analytics/EventData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "helpers/EnumNames.h"
#include "platform/json/Json.h"

namespace services {

namespace {

// Whole units toward zero; NaN gives 0 and the infinities the int limits,
// so no cast ever sees a value it cannot hold.
int32_t TruncateToInt(double value) {
    // NaN has to leave first: it compares false with both limits, so std::clamp would hand it back
    // unchanged, and casting NaN to an integer is undefined.
    if (std::isnan(value)) return 0;
    // Both limits are exact in a double. In a float the upper one would round to 2147483648, one
    // past the range, and the clamp would let through a value the cast cannot hold.
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    // The cast comes last, once the value is known to fit: 4.99 gives 4, -4.99 gives -4, and
    // 3000000000.0 is clamped to 2147483647.
    return static_cast<int32_t>(std::clamp(std::trunc(value), kLow, kHigh));
}

// Keeps the kind of the held value, so a bool or a number does not reach the JSON constructor as
// text, and an absent value becomes a JSON null instead of dropping its key.
platform::json::Json JsonOf(const EventValue& value) {
    // The lambda spells out its return type because std::visit needs the same one for every
    // alternative; left to deduction, the monostate case would return std::nullptr_t and the
    // others Json.
    return std::visit(
        [](const auto& v) -> platform::json::Json {
            // `v` is a const reference, so its type must be decayed before the comparison or the
            // monostate test would never match. With `if constexpr` the other branch is discarded
            // for monostate, so no Json is ever built from one.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return platform::json::Json(v);
        },
        value);
}

}  // namespace

// Looks the name up by the variant's index, so a float reports "Single" and a bool "Boolean". The
// view points at a string literal and stays valid after the value is gone.
std::string_view EventValueTypeName(const EventValue& value) {
    // The names stand in the order of the alternatives of EventValue: index 0 is monostate, 3 is
    // float, 7 is uint64_t. Adding or moving an alternative there needs the same change here, or
    // values report a wrong name.
    static constexpr std::string_view kNames[] = {"Null", "Int32", "Int64", "Single", "Double", "Boolean", "String", "UInt64"};
    return kNames[value.index()];
}

// AddHeroName is virtual, but during this constructor the object is still a CustomEventData, so
// the call reaches the first-generation version and writes "heroName" whatever the derived type
// is.
CustomEventData::CustomEventData(config::CharacterName heroName) { AddHeroName(helpers::EnumToString(heroName)); }

// Keys are compared exactly, including case, by a linear walk over the slots. The value's type is
// replaced along with the value: a key first written as a string can become an Int32. Returning
// the bag lets calls be chained.
CustomEventData& CustomEventData::Add(std::string key, EventValue value) {
    Slot* freeSlot = nullptr;
    for (Slot& slot : slots_) {
        // The used test matters, since a freed slot holds an empty key and would otherwise match
        // an add with an empty key.
        if (slot.used && slot.entry.key == key) {
            slot.entry.value = std::move(value);
            return *this;
        }
        // The free slot is only remembered here, because the key may still turn up further on.
        // With slots [a, free, b], adding b must replace the third slot; taking the free one at
        // once would store b twice.
        if (!slot.used && !freeSlot) freeSlot = &slot;
    }
    // Reached only when the key is new. With slots [a, free, b], adding c gives [a, c, b], so a
    // new entry can come before older ones; without a free slot it goes to the end.
    if (freeSlot)
        *freeSlot = Slot{Entry{std::move(key), std::move(value)}, true};
    else
        slots_.push_back(Slot{Entry{std::move(key), std::move(value)}, true});
    return *this;
}

// Matches the camelCase key alone. An entry under "playing_time", which the int32_t overload of
// the second generation writes, is left in place. Keys are unique, so the walk can stop at the
// first match.
bool CustomEventData::RemovePlayingTime() {
    for (Slot& slot : slots_)
        if (slot.used && slot.entry.key == "playingTime") {
            // The slot is emptied rather than erased, so the entries behind it keep their
            // positions and Add can fill the gap. Entry{} also drops the old key and value.
            slot = Slot{Entry{}, false};
            return true;
        }
    return false;
}

// Counts the used slots, since slots_.size() would include a freed one: three adds, one of them
// "playingTime", followed by RemovePlayingTime leave three slots but a count of 2.
std::size_t CustomEventData::Count() const {
    return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.used; }));
}

// Returns copies, so the list stays valid and unchanged when the bag is written to or destroyed
// afterwards. An empty bag gives an empty list.
std::vector<CustomEventData::Entry> CustomEventData::Data() const {
    std::vector<Entry> entries;
    ForEach([&entries](const std::string& key, const EventValue& value) { entries.push_back({key, value}); });
    return entries;
}

std::string CustomEventData::Json() const {
    platform::json::Json object = platform::json::Json::object();
    // Keys are unique among the used slots, so no assignment here overwrites an earlier one.
    ForEach([&object](const std::string& key, const EventValue& value) { object[key] = JsonOf(value); });
    return platform::json::Dump(object);
}

// From here on the static type of the argument selects the alternative of EventValue: a
// std::string is stored as String, an int32_t as Int32, a float as Single and a bool as Boolean.
// Changing a parameter type therefore changes the type name reported for that key.
CustomEventData& CustomEventData::AddCharacterId(const std::string& characterId) { return Add("characterId", characterId); }

CustomEventData& CustomEventData::AddQuestId(int32_t value) { return Add("questId", value); }

CustomEventData& CustomEventData::AddMile(int32_t value) { return Add("mile", value); }

CustomEventData& CustomEventData::AddHighestRankId(const std::string& id) { return Add("highestRankID", id); }

CustomEventData& CustomEventData::AddRuneName(const std::string& name) { return Add("runeName", name); }

CustomEventData& CustomEventData::AddRarity(const std::string& rarity) { return Add("rarity", rarity); }

CustomEventData& CustomEventData::AddNodeValue(const std::string& nodeValue) { return Add("nodeValue", nodeValue); }

CustomEventData& CustomEventData::AddQuantity(int32_t quantity) { return Add("quantity", quantity); }

// Shares the key "source" with AddSourceUpLevel, so a bag holds only the later of the two.
CustomEventData& CustomEventData::AddSource(const std::string& source) { return Add("source", source); }

CustomEventData& CustomEventData::AddCost(float cost) { return Add("cost", cost); }

CustomEventData& CustomEventData::AddCurrency(const std::string& currency) { return Add("currency", currency); }

CustomEventData& CustomEventData::AddRaidSeasonalCode(int32_t value) { return Add("raidSeasonalCode", value); }

CustomEventData& CustomEventData::AddLosingReason(const std::string& reason) { return Add("losingReason", reason); }

CustomEventData& CustomEventData::AddWinner(const std::string& name) { return Add("winner", name); }

CustomEventData& CustomEventData::AddDifficulty(const std::string& value) { return Add("difficulty", value); }

// The key "mode" is also written by AddDungeonMode and AddTowerMode of the second generation; it
// is separate from "match_mode".
CustomEventData& CustomEventData::AddMode(const std::string& value) { return Add("mode", value); }

CustomEventData& CustomEventData::AddAchievementId(const std::string& id) { return Add("achievementId", id); }

CustomEventData& CustomEventData::AddAchievementName(const std::string& name) { return Add("achievementName", name); }

CustomEventData& CustomEventData::AddAction(const std::string& action) { return Add("action", action); }

CustomEventData& CustomEventData::AddPetRarity(const std::string& rarity) { return Add("petRariry", rarity); }

CustomEventData& CustomEventData::AddDuration(float value) { return Add("duration", value); }

// The key is the plain "name", the same one that AddName of the second generation writes, so on
// such a bag the two replace each other.
CustomEventData& CustomEventData::AddCrossPromotionName(const std::string& name) { return Add("name", name); }

CustomEventData& CustomEventData::AddCrossPromotionRewardType(const std::string& type) { return Add("rewardType", type); }

CustomEventData& CustomEventData::AddCrossPromotionRewardValue(int32_t value) { return Add("rewardValue", value); }

CustomEventData& CustomEventData::AddCrossPromotionUrl(const std::string& url) { return Add("url", url); }

// The level is text here. The second generation adds an overload that writes an int32_t under the
// same key, so on that bag the later call decides the type as well as the value.
CustomEventData& CustomEventData::AddLevel(const std::string& level) { return Add("level", level); }

// Writes the one key that RemovePlayingTime looks for. Calling this again after a removal may put
// the entry at a different position if another new key has taken the freed slot.
CustomEventData& CustomEventData::AddPlayingTime(float playingTime) { return Add("playingTime", playingTime); }

CustomEventData& CustomEventData::AddEnterMainSceneLoadingTime(float loadingTime) { return Add("enterMainSceneLoadingTime", loadingTime); }

CustomEventData& CustomEventData::AddEnterWorldMapLoadingTime(float loadingTime) { return Add("enterWorldMapLoadingTime", loadingTime); }

CustomEventData& CustomEventData::AddEnterDungeonModeLoadingTime(float loadingTime) { return Add("enterDungeonModeLoadingTime", loadingTime); }

CustomEventData& CustomEventData::AddNodeId(const std::string& nodeId) { return Add("nodeId", nodeId); }

CustomEventData& CustomEventData::AddCurrentGold(int32_t currentGold) { return Add("currentGold", currentGold); }

CustomEventData& CustomEventData::AddCurrentExp(int32_t currentExp) { return Add("currentExp", currentExp); }

CustomEventData& CustomEventData::AddCurrentCrystal(int32_t currentCrystal) { return Add("currentCrystal", currentCrystal); }

CustomEventData& CustomEventData::AddCurrentVideoPoint(int32_t currentVideoPoint) { return Add("currentVideoPoint", currentVideoPoint); }

CustomEventData& CustomEventData::AddWeaponRarity(const std::string& weaponRarity) { return Add("weaponRarity", weaponRarity); }

CustomEventData& CustomEventData::AddWeaponTier(int32_t weaponTier) { return Add("weaponTier", weaponTier); }

CustomEventData& CustomEventData::AddWeaponEnhanceLevel(int32_t weaponEnhanceLevel) { return Add("weaponEnhanceLevel", weaponEnhanceLevel); }

CustomEventData& CustomEventData::AddHelmetRarity(const std::string& rarity) { return Add("helmetRarity", rarity); }

CustomEventData& CustomEventData::AddHelmetTier(int32_t helmetTier) { return Add("helmetTier", helmetTier); }

CustomEventData& CustomEventData::AddHelmetEnhanceLevel(int32_t helmetEnhanceLevel) { return Add("helmetEnhanceLevel", helmetEnhanceLevel); }

CustomEventData& CustomEventData::AddChestRarity(const std::string& rarity) { return Add("chestRarity", rarity); }

CustomEventData& CustomEventData::AddChestTier(int32_t chestTier) { return Add("chestTier", chestTier); }

CustomEventData& CustomEventData::AddChestEnhanceLevel(int32_t chestEnhanceLevel) { return Add("chestEnhanceLevel", chestEnhanceLevel); }

CustomEventData& CustomEventData::AddPantRarity(const std::string& rarity) { return Add("pantRarity", rarity); }

CustomEventData& CustomEventData::AddPantTier(int32_t pantTier) { return Add("pantTier", pantTier); }

CustomEventData& CustomEventData::AddPantEnhanceLevel(int32_t pantEnhanceLevel) { return Add("pantEnhanceLevel", pantEnhanceLevel); }

CustomEventData& CustomEventData::AddAmuletRarity(const std::string& rarity) { return Add("amuletRarity", rarity); }

CustomEventData& CustomEventData::AddAmuletTier(int32_t amuletTier) { return Add("amuletTier", amuletTier); }

CustomEventData& CustomEventData::AddAmuletEnhanceLevel(int32_t amuletEnhanceLevel) { return Add("amuletEnhanceLevel", amuletEnhanceLevel); }

CustomEventData& CustomEventData::AddRingRarity(const std::string& rarity) { return Add("ringRarity", rarity); }

CustomEventData& CustomEventData::AddRingTier(int32_t ringTier) { return Add("ringTier", ringTier); }

CustomEventData& CustomEventData::AddRingEnhanceLevel(int32_t ringEnhanceLevel) { return Add("ringEnhanceLevel", ringEnhanceLevel); }

CustomEventData& CustomEventData::AddUseExpBooster(bool useExpBooster) { return Add("useExpBooster", useExpBooster); }

CustomEventData& CustomEventData::AddUseSoulBooster(bool useSoulBooster) { return Add("useSoulBooster", useSoulBooster); }

CustomEventData& CustomEventData::AddUseHpPotion(bool useHpPotion) { return Add("useHpPotion", useHpPotion); }

CustomEventData& CustomEventData::AddHpPotionUsageCount(int32_t count) { return Add("hpPotionUsageCount", count); }

CustomEventData& CustomEventData::AddCurrentHp(int32_t hp) { return Add("currentHp", hp); }

CustomEventData& CustomEventData::AddMaxHp(int32_t maxHp) { return Add("maxHp", maxHp); }

// Stored as given; nothing here limits the ratio to a range or derives it from "currentHp" and
// "maxHp".
CustomEventData& CustomEventData::AddHpRatio(float ratio) { return Add("hpRatio", ratio); }

CustomEventData& CustomEventData::AddGainedExp(int32_t exp) { return Add("gainedExp", exp); }

CustomEventData& CustomEventData::AddSourceUpLevel(const std::string& source) { return Add("source", source); }

CustomEventData& CustomEventData::AddGainedSould(int32_t soul) { return Add("gainedSoul", soul); }

CustomEventData& CustomEventData::AddGainedItemCount(const std::string& count) { return Add("gainedItemCount", count); }

CustomEventData& CustomEventData::AddGainedItemRarity(const std::string& rarity) { return Add("gainedItemRariry", rarity); }

// This key is distinct from "playingTime", so RemovePlayingTime does not touch it.
CustomEventData& CustomEventData::AddCurrentPlayingTime(float time) { return Add("currentPlayingTime", time); }

CustomEventData& CustomEventData::AddHighestNodeId(const std::string& nodeId) { return Add("highestNodeId", nodeId); }

CustomEventData& CustomEventData::AddHighestNodeValue(const std::string& nodeValue) { return Add("highestNodeValue", nodeValue); }

CustomEventData& CustomEventData::AddSkillPoint(int32_t skillPoint) { return Add("skillPoint", skillPoint); }

CustomEventData& CustomEventData::AddPurchasedSkillPoint(int32_t skillPoint) { return Add("purchasedSkillPoint", skillPoint); }

CustomEventData& CustomEventData::AddSkillId(const std::string& skillId) { return Add("skillId", skillId); }

CustomEventData& CustomEventData::AddRuneId(const std::string& runeId) { return Add("runeId", runeId); }

CustomEventData& CustomEventData::AddSkillIdRuneId(const std::string& skillIdRuneId) { return Add("skillIdRuneId", skillIdRuneId); }

CustomEventData& CustomEventData::AddItemType(const std::string& type) { return Add("itemType", type); }

CustomEventData& CustomEventData::AddTier(int32_t tier) { return Add("tier", tier); }

CustomEventData& CustomEventData::AddCurrentEnhanceLevel(int32_t level) { return Add("currentEnhanceLevel", level); }

CustomEventData& CustomEventData::AddDailyCount(const std::string& count) { return Add("dailyCount", count); }

CustomEventData& CustomEventData::AddEventId(const std::string& eventId) { return Add("eventId", eventId); }

CustomEventData& CustomEventData::AddGoodName(const std::string& name) { return Add("goodName", name); }

CustomEventData& CustomEventData::AddSku(const std::string& sku) { return Add("sku", sku); }

CustomEventData& CustomEventData::AddRealMoneySpent(float value) { return Add("realMoneySpent", value); }

CustomEventData& CustomEventData::AddStepName(const std::string& stepName) { return Add("step", stepName); }

CustomEventData& CustomEventData::AddStepValue(const std::string& stepValue) { return Add("step_value", stepValue); }

CustomEventData& CustomEventData::AddHubLevel1Node(const std::string& name) { return Add("hubLevel1Node", name); }

CustomEventData& CustomEventData::AddHubLevel2Node(const std::string& name) { return Add("hubLevel2Node", name); }

CustomEventData& CustomEventData::AddHeroName(const std::string& name) { return Add("heroName", name); }

CustomEventData& CustomEventData::AddHeroId(const std::string& id) { return Add("heroId", id); }

CustomEventData& CustomEventData::AddVersion(const std::string& version) { return Add("version", version); }

CustomEventData& CustomEventData::AddMasteryName(const std::string& value) { return Add("masteryName", value); }

CustomEventData& CustomEventData::AddMasterySubLevel(int32_t value) { return Add("masterySubLevel", value); }

CustomEventData& CustomEventData::AddMasteryTotalLevel(int32_t value) { return Add("masteryTotalLevel", value); }

// The key says "pvp" where the method says arena; searching the event data for "arena" will not
// find it.
CustomEventData& CustomEventData::AddArenaSeasonalCode(int32_t value) { return Add("pvpSeasonalCode", value); }

CustomEventData& CustomEventData::AddPetName(const std::string& name) { return Add("petName", name); }

CustomEventData& CustomEventData::AddOreRuneName(const std::string& name) { return Add("oreRuneName", name); }

CustomEventData& CustomEventData::AddContinuousDayCount(int32_t value) { return Add("continuousDayCount", value); }

CustomEventData& CustomEventData::AddCharacterPower(int32_t value) { return Add("characterPower", value); }

CustomEventData& CustomEventData::AddBossPower(int32_t value) { return Add("bossPower", value); }

CustomEventData& CustomEventData::AddDayLeft(int32_t value) { return Add("dayLeft", value); }

// A negative index means there is no number: -1 writes "visualName", while 0 writes "visualName0"
// and 2 writes "visualName2". Different indexes give separate entries, so several names fit in one
// bag.
CustomEventData& CustomEventData::AddVisualName(const std::string& visualName, int32_t index) {
    return Add(index < 0 ? std::string("visualName") : "visualName" + std::to_string(index), visualName);
}

// The index is part of the key even at 0, which gives "skillId0". These entries therefore never
// replace the plain "skillId" that the string overload writes.
CustomEventData& CustomEventData::AddSkillId(int32_t skillId, int32_t index) {
    return Add("skillId" + std::to_string(index), skillId);
}

// The key is "targetLevel", not a form of the method's name; the second generation writes
// "target_level".
CustomEventData& CustomEventData::AddAncientEnhanceLevel(int32_t value) { return Add("targetLevel", value); }

CustomEventData& CustomEventData::AddFailCount(int32_t value) { return Add("failCount", value); }

CustomEventData& CustomEventData::AddRewardId(int32_t value) { return Add("rewardId", value); }

CustomEventData& CustomEventData::AddToken(int32_t value) { return Add("token", value); }

CustomEventData& CustomEventData::AddBattleCount(int32_t value) { return Add("battleCount", value); }

CustomEventData& CustomEventData::AddWin(bool value) { return Add("isWin", value); }

CustomEventData& CustomEventData::AddRound(int32_t value) { return Add("round", value); }

CustomEventData& CustomEventData::AddKill(int32_t value) { return Add("kill", value); }

// The hero name is not passed to the base constructor, which would write "heroName" as well and
// leave two hero entries. The base starts empty, and this body calls the override below for
// "hero_name".
NewCustomEventData::NewCustomEventData(config::CharacterName heroName) { AddHeroName(helpers::EnumToString(heroName)); }

// Add returns a CustomEventData&, which does not convert back to this type by itself, so this and
// the following adds return *this separately. That keeps a chain on the second-generation type.
NewCustomEventData& NewCustomEventData::AddHeroName(const std::string& name) {
    Add("hero_name", name);
    return *this;
}

// Uses the same key as the string overload of the first generation, but stores an Int32.
NewCustomEventData& NewCustomEventData::AddLevel(int32_t level) {
    Add("level", level);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddNode(const std::string& name) {
    Add("node", name);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddMatchName(const std::string& name) {
    Add("match_name", name);
    return *this;
}

// Writes the same entry as the int32_t AddPlayingTime, so calling both keeps only the later value.
NewCustomEventData& NewCustomEventData::AddNewPlayingTime(int32_t playingTime) {
    Add("playing_time", playingTime);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddHighestNode(const std::string& nodeValue) {
    Add("highest_node", nodeValue);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddCurrentGold(int32_t currentGold) {
    Add("current_gold", currentGold);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddCurrentCrystal(int32_t currentCrystal) {
    Add("current_crystal", currentCrystal);
    return *this;
}

// Sends whole units only: 4.99 becomes 4 and 0.99 becomes 0, stored as Int32. The first-generation
// version keeps the fraction as a Single, so the same call yields a different type and value
// depending on the bag.
NewCustomEventData& NewCustomEventData::AddRealMoneySpent(float value) {
    Add("real_money_spent", TruncateToInt(value));
    return *this;
}

NewCustomEventData& NewCustomEventData::AddPlayingTime(int32_t playingTime) {
    Add("playing_time", playingTime);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddEventId(int32_t eventId) {
    Add("event_id", eventId);
    return *this;
}

// "daily_login_count" is separate from the "daily_count" written by AddDaily and from the
// "dailyCount" of the inherited string overload; one bag can hold all three.
NewCustomEventData& NewCustomEventData::AddDailyCount(int32_t count) {
    Add("daily_login_count", count);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddNameReward(const std::string& nameReward) {
    Add("reward_name", nameReward);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddAncientEnhanceLevel(int32_t value) {
    Add("target_level", value);
    return *this;
}

// Follows the first-generation rule for negative indexes but puts an underscore before the number:
// -1 writes "visual_name" and 2 writes "visual_name_2".
NewCustomEventData& NewCustomEventData::AddVisualName(const std::string& visualName, int32_t index) {
    Add(index < 0 ? std::string("visual_name") : "visual_name_" + std::to_string(index), visualName);
    return *this;
}

// No underscore stands before the number here, unlike in AddVisualName: index 2 writes
// "skill_id2".
NewCustomEventData& NewCustomEventData::AddSkillId(int32_t skillId, int32_t index) {
    Add("skill_id" + std::to_string(index), skillId);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddSkillPoint(int32_t skillPoint) {
    Add("skill_point", skillPoint);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddSkillIdRuneId(const std::string& skillIdRuneId) {
    Add("skill_rune_id", skillIdRuneId);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddPurchasedSkillPoint(int32_t skillPoint) {
    Add("purchased_skill_point", skillPoint);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddMasteryName(const std::string& value) {
    Add("mastery_name", value);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddMasterySubLevel(int32_t value) {
    Add("mastery_sub_level", value);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddMasteryTotalLevel(int32_t value) {
    Add("mastery_total_level", value);
    return *this;
}

// The key is "pvp_season_code", which is more than a change of case from the first generation's
// "pvpSeasonalCode".
NewCustomEventData& NewCustomEventData::AddArenaSeasonalCode(int32_t value) {
    Add("pvp_season_code", value);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddOreRuneName(const std::string& name) {
    Add("ore_rune_name", name);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddItemType(const std::string& type) {
    Add("item_type", type);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddPetName(const std::string& name) {
    Add("pet_name", name);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddCurrentEnhanceLevel(int32_t level) {
    Add("current_enhance_level", level);
    return *this;
}

// Shares "character_power" with AddPower, so the two replace each other.
NewCustomEventData& NewCustomEventData::AddCharacterPower(int32_t value) {
    Add("character_power", value);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddBossPower(int32_t value) {
    Add("boss_power", value);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddGoodName(const std::string& name) {
    Add("good_name", name);
    return *this;
}

// The key is "use_hp_count", not a snake_case form of "hpPotionUsageCount", so the two generations
// cannot be matched by converting the case.
NewCustomEventData& NewCustomEventData::AddHpPotionUsageCount(int32_t count) {
    Add("use_hp_count", count);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddTowerNode(const std::string& node) {
    Add("tower_node", node);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddTowerHighestNode(const std::string& highestNode) {
    Add("highest_tower_node", highestNode);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddRaidRank(const std::string& rank) {
    Add("raid_rank", rank);
    return *this;
}

// AddResult, AddWinResult and AddLoseResult all write "result"; a bag reports one outcome, the
// last one written.
NewCustomEventData& NewCustomEventData::AddResult(const std::string& result) {
    Add("result", result);
    return *this;
}

// The literal is wrapped in std::string so that the String alternative is chosen. Under the first
// C++17 rules for std::variant a bare literal would convert to bool and be stored as true.
NewCustomEventData& NewCustomEventData::AddWinResult() {
    Add("result", std::string("win"));
    return *this;
}

NewCustomEventData& NewCustomEventData::AddLoseResult() {
    Add("result", std::string("lose"));
    return *this;
}

NewCustomEventData& NewCustomEventData::AddMatchTime(int32_t time) {
    Add("match_time", time);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddLoseReason(const std::string& reason) {
    Add("lose_reason", reason);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddItemName(const std::string& name) {
    Add("item_name", name);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddItemId(const std::string& id) {
    Add("item_id", id);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddValue(int32_t value) {
    Add("value", value);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddType(const std::string& type) {
    Add("type", type);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddName(const std::string& name) {
    Add("name", name);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddId(int32_t id) {
    Add("id", id);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddItemViewCount(int32_t count) {
    Add("view_count", count);
    return *this;
}

// The free-text form of the key that AddSoulType and AddCrystalType fill with fixed words; the
// last of the three calls wins.
NewCustomEventData& NewCustomEventData::AddCurrencyType(const std::string& type) {
    Add("currency_type", type);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddSoulType() {
    Add("currency_type", std::string("soul"));
    return *this;
}

NewCustomEventData& NewCustomEventData::AddCrystalType() {
    Add("currency_type", std::string("crystal"));
    return *this;
}

NewCustomEventData& NewCustomEventData::AddAttack(int32_t attack) {
    Add("attack", attack);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddDef(int32_t def) {
    Add("defense", def);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddHp(int32_t hp) {
    Add("hp", hp);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddPower(int32_t power) {
    Add("character_power", power);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddRivalCharacterPower(int32_t power) {
    Add("rival_character_power", power);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddArena(const std::string& arena) {
    Add("arena", arena);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddBlood(double blood) {
    Add("blood", blood);
    return *this;
}

// Despite the verb in its name this does not count clicks: it stores the number it is given, and a
// second call replaces that number instead of adding to it. ClickToCategory works the same way.
NewCustomEventData& NewCustomEventData::ClickToFeatureInMainSence(int32_t count) {
    Add("click_icon_count", count);
    return *this;
}

NewCustomEventData& NewCustomEventData::ClickToCategory(int32_t count) {
    Add("click_category_count", count);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddStar(int32_t star) {
    Add("star", star);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddTryCount(int32_t tryCount) {
    Add("try_count", tryCount);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddDieReason(const std::string& reason) {
    Add("die_reason", reason);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddSetNameTime(int32_t duration) {
    Add("set_name_time", duration);
    return *this;
}

// Kept under its own key, so it can stand beside "match_time" in one event.
NewCustomEventData& NewCustomEventData::AddMatchTimeUntilDie(int32_t duration) {
    Add("match_time_until_die", duration);
    return *this;
}

// Writes "mode", while AddMatchMode writes "match_mode"; setting one does not set the other, even
// where both would say "dungeon".
NewCustomEventData& NewCustomEventData::AddDungeonMode() {
    Add("mode", std::string("dungeon"));
    return *this;
}

NewCustomEventData& NewCustomEventData::AddTowerMode() {
    Add("mode", std::string("tower"));
    return *this;
}

NewCustomEventData& NewCustomEventData::AddMatchMode(const std::string& mode) {
    Add("match_mode", mode);
    return *this;
}

// Drops the fraction toward zero, so 12.7 is stored as the Int32 12 and a time below one becomes
// 0.
NewCustomEventData& NewCustomEventData::AddPreviousScreenTime(float duration) {
    Add("previous_screen_time", TruncateToInt(duration));
    return *this;
}

NewCustomEventData& NewCustomEventData::AddPreviousLocation(const std::string& previousLocation) {
    Add("previous_location", previousLocation);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddLocation(const std::string& location) {
    Add("location", location);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddAdsLocation(const std::string& source) {
    Add("ad_location", source);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddItemCategory(const std::string& itemCategory) {
    Add("item_category", itemCategory);
    return *this;
}

// Keeps the double with its fraction, unlike AddRealMoneySpent, which cuts to a whole number.
NewCustomEventData& NewCustomEventData::AddMoney(double money) {
    Add("money", money);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddPurchasedCount(int32_t purchasedCount) {
    Add("purchased_count", purchasedCount);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddItemPurchasedCount(int32_t itemPurchasedCount) {
    Add("item_purchased_count", itemPurchasedCount);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddFpsMin(float fpsMin) {
    Add("fps_min", fpsMin);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddFpsMax(float fpsMax) {
    Add("fps_max", fpsMax);
    return *this;
}

// The two frame-rate counts are stored independently. Nothing here adds one to the other or checks
// them against each other.
NewCustomEventData& NewCustomEventData::AddFpsBelow10(int32_t fpsBelow10) {
    Add("fps_below_10", fpsBelow10);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddFpsBelow20(int32_t fpsBelow20) {
    Add("fps_below_20", fpsBelow20);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddWeapon(const std::string& weapon) {
    Add("weapon", weapon);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddArmor(const std::string& armor) {
    Add("armor", armor);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddAccessory(const std::string& accessory) {
    Add("accessory", accessory);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddCostume(const std::string& costume) {
    Add("costume", costume);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddAncient(const std::string& ancient) {
    Add("ancient", ancient);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddCurrentCoins(int32_t currentCoin) {
    Add("current_coins", currentCoin);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddTotalFreeCoins(int32_t totalCoin) {
    Add("total_free_coins", totalCoin);
    return *this;
}

// The total, current and previous exchange counts have separate keys, "total_exchange_times",
// "exchange_times" and "previous_exchange_times", so they can be sent together.
NewCustomEventData& NewCustomEventData::AddTotalExchangeTimes(int32_t totalExchangeTime) {
    Add("total_exchange_times", totalExchangeTime);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddDaily(int32_t dailyCount) {
    Add("daily_count", dailyCount);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddCoinsValue(int32_t coinValue) {
    Add("coins_value", coinValue);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddTotalQuest(int32_t totalQuest) {
    Add("total_quest", totalQuest);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddTotalDailyQuest(int32_t totalDailyQuest) {
    Add("total_daily_quest", totalDailyQuest);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddGiftId(int32_t giftId) {
    Add("gift_id", giftId);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddExchangeTimes(int32_t exchangeTime) {
    Add("exchange_times", exchangeTime);
    return *this;
}

// Takes text, whereas AddGiftId stores an Int32 under "gift_id".
NewCustomEventData& NewCustomEventData::AddTotalGiftId(const std::string& totalGiftId) {
    Add("total_gift_id", totalGiftId);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddPreviousEarnCoins(int32_t previousEarnCoins) {
    Add("previous_earn_coins", previousEarnCoins);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddPreviousSpendCoins(int32_t previousSpendCoins) {
    Add("previous_spend_coins", previousSpendCoins);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddPreviousExchangeTimes(int32_t previousExchangeTimes) {
    Add("previous_exchange_times", previousExchangeTimes);
    return *this;
}

NewCustomEventData& NewCustomEventData::AddExchangeValue(int32_t value) {
    Add("exchange_value", value);
    return *this;
}

// Maps the mode to a fixed word and passes a std::string on, which selects the string overload
// rather than this one. Adventure becomes "dungeon" and BloodyTower becomes "tower", so the sent
// words differ from the enumerator names.
NewCustomEventData& NewCustomEventData::AddMatchMode(config::BattleMode battleMode) {
    switch (battleMode) {
        case config::BattleMode::Adventure: return AddMatchMode(std::string("dungeon"));
        case config::BattleMode::BloodyTower: return AddMatchMode(std::string("tower"));
        case config::BattleMode::Arena: return AddMatchMode(std::string("arena"));
        case config::BattleMode::RaidBoss: return AddMatchMode(std::string("raid"));
        // An unlisted mode leaves the bag as it was, including a "match_mode" written earlier, so
        // reusing a bag can keep the older mode.
        default: return *this;
    }
}

}  // namespace services
