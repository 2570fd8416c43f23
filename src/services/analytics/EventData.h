/*
 * Declares the parameter bag of an analytics event in two generations that share one store and
 * differ in the keys they write. Values go in through the typed adds or the general Add and come
 * out through ForEach, Data or Json. The first generation's virtual adds are the ones the second
 * overrides, so code holding a CustomEventData reference writes the right key for the actual bag.
 * The remaining first-generation adds are fixed at compile time and keep their key on both bags.
 * Nothing here sends an event or locks the bag, so sharing one between threads needs outside
 * synchronisation.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/enums/BattleMode.h"
#include "config/heroes/CharacterName.h"

namespace services {

// One value of an analytics event. An absent value (monostate) is what a
// bag holds for a parameter that was never given one; the hosted target
// refuses it.
using EventValue = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string, uint64_t>;

// The type name of a value's kind, as the targets log it.
std::string_view EventValueTypeName(const EventValue& value);

// The parameters of one analytics event, first generation: camelCase keys.
// Entries keep the order their keys were first written; writing a key again
// replaces the value in place; after a removal the next new key takes the
// freed place. Every typed add writes one key and returns the bag.
class CustomEventData {
public:
    // Used both as the stored form inside a slot and as the element type of the list that Data
    // returns.
    struct Entry {
        std::string key;
        // A default-constructed entry holds monostate, the first alternative, which
        // EventValueTypeName reports as "Null".
        EventValue value;
    };

    CustomEventData() = default;
    // Writes the hero key at once.
    explicit CustomEventData(config::CharacterName heroName);
    // Virtual so that a NewCustomEventData may be deleted through a pointer to this base.
    virtual ~CustomEventData() = default;
    // Declaring the destructor and the copies leaves this class without move operations, so
    // std::move on a bag copies its entries and the source keeps them. Copying a
    // NewCustomEventData into a plain CustomEventData keeps the entries but not the overrides:
    // later adds on the copy write camelCase keys.
    CustomEventData(const CustomEventData&) = default;
    CustomEventData& operator=(const CustomEventData&) = default;

    // Stores or replaces one entry.
    CustomEventData& Add(std::string key, EventValue value);
    // Removes the "playingTime" entry; whether there was one.
    bool RemovePlayingTime();
    // The number of live entries, which can be smaller than the number of slots after a removal.
    std::size_t Count() const;
    // The entries in order.
    std::vector<Entry> Data() const;
    // Calls `visit(key, value)` for each entry in order.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        // The visitor gets references into the bag, valid only while the entry stays there. It
        // must not add to the same bag, because growing the vector would invalidate this loop; a
        // visitor that needs to write should walk the result of Data instead.
        for (const Slot& slot : slots_)
            if (slot.used) visit(slot.entry.key, slot.entry.value);
    }
    // The entries as one JSON object, in order.
    std::string Json() const;

    // An add that is not virtual writes the same key on a NewCustomEventData too. It also returns
    // the base type, so in a chain the adds that exist only in the second generation have to come
    // before it.
    CustomEventData& AddCharacterId(const std::string& characterId);
    CustomEventData& AddQuestId(int32_t value);
    CustomEventData& AddMile(int32_t value);
    CustomEventData& AddHighestRankId(const std::string& id);
    CustomEventData& AddRuneName(const std::string& name);
    CustomEventData& AddRarity(const std::string& rarity);
    CustomEventData& AddNodeValue(const std::string& nodeValue);
    CustomEventData& AddQuantity(int32_t quantity);
    CustomEventData& AddSource(const std::string& source);
    CustomEventData& AddCost(float cost);
    CustomEventData& AddCurrency(const std::string& currency);
    CustomEventData& AddRaidSeasonalCode(int32_t value);
    CustomEventData& AddLosingReason(const std::string& reason);
    CustomEventData& AddWinner(const std::string& name);
    CustomEventData& AddDifficulty(const std::string& value);
    CustomEventData& AddMode(const std::string& value);
    CustomEventData& AddAchievementId(const std::string& id);
    CustomEventData& AddAchievementName(const std::string& name);
    CustomEventData& AddAction(const std::string& action);
    CustomEventData& AddPetRarity(const std::string& rarity);
    CustomEventData& AddDuration(float value);
    CustomEventData& AddCrossPromotionName(const std::string& name);
    CustomEventData& AddCrossPromotionRewardType(const std::string& type);
    CustomEventData& AddCrossPromotionRewardValue(int32_t value);
    CustomEventData& AddCrossPromotionUrl(const std::string& url);
    // Not virtual: through a base reference only this string form is visible, even when the bag is
    // a NewCustomEventData.
    CustomEventData& AddLevel(const std::string& level);
    // Through a base reference an integer argument converts to float and lands under
    // "playingTime"; the int32_t overload of the second generation is not considered there.
    CustomEventData& AddPlayingTime(float playingTime);
    CustomEventData& AddEnterMainSceneLoadingTime(float loadingTime);
    CustomEventData& AddEnterWorldMapLoadingTime(float loadingTime);
    CustomEventData& AddEnterDungeonModeLoadingTime(float loadingTime);
    CustomEventData& AddNodeId(const std::string& nodeId);
    // Virtual because the second generation changes the key, here to "current_gold". The same
    // holds for each virtual add below: NewCustomEventData overrides all of them, and a new
    // virtual add without an override would keep its camelCase key on that bag.
    virtual CustomEventData& AddCurrentGold(int32_t currentGold);
    CustomEventData& AddCurrentExp(int32_t currentExp);
    virtual CustomEventData& AddCurrentCrystal(int32_t currentCrystal);
    CustomEventData& AddCurrentVideoPoint(int32_t currentVideoPoint);
    CustomEventData& AddWeaponRarity(const std::string& weaponRarity);
    CustomEventData& AddWeaponTier(int32_t weaponTier);
    CustomEventData& AddWeaponEnhanceLevel(int32_t weaponEnhanceLevel);
    CustomEventData& AddHelmetRarity(const std::string& rarity);
    CustomEventData& AddHelmetTier(int32_t helmetTier);
    CustomEventData& AddHelmetEnhanceLevel(int32_t helmetEnhanceLevel);
    CustomEventData& AddChestRarity(const std::string& rarity);
    CustomEventData& AddChestTier(int32_t chestTier);
    CustomEventData& AddChestEnhanceLevel(int32_t chestEnhanceLevel);
    CustomEventData& AddPantRarity(const std::string& rarity);
    CustomEventData& AddPantTier(int32_t pantTier);
    CustomEventData& AddPantEnhanceLevel(int32_t pantEnhanceLevel);
    CustomEventData& AddAmuletRarity(const std::string& rarity);
    CustomEventData& AddAmuletTier(int32_t amuletTier);
    CustomEventData& AddAmuletEnhanceLevel(int32_t amuletEnhanceLevel);
    CustomEventData& AddRingRarity(const std::string& rarity);
    CustomEventData& AddRingTier(int32_t ringTier);
    CustomEventData& AddRingEnhanceLevel(int32_t ringEnhanceLevel);
    CustomEventData& AddUseExpBooster(bool useExpBooster);
    CustomEventData& AddUseSoulBooster(bool useSoulBooster);
    CustomEventData& AddUseHpPotion(bool useHpPotion);
    virtual CustomEventData& AddHpPotionUsageCount(int32_t count);
    CustomEventData& AddCurrentHp(int32_t hp);
    CustomEventData& AddMaxHp(int32_t maxHp);
    CustomEventData& AddHpRatio(float ratio);
    CustomEventData& AddGainedExp(int32_t exp);
    CustomEventData& AddSourceUpLevel(const std::string& source);
    CustomEventData& AddGainedSould(int32_t soul);
    CustomEventData& AddGainedItemCount(const std::string& count);
    CustomEventData& AddGainedItemRarity(const std::string& rarity);
    CustomEventData& AddCurrentPlayingTime(float time);
    CustomEventData& AddHighestNodeId(const std::string& nodeId);
    CustomEventData& AddHighestNodeValue(const std::string& nodeValue);
    virtual CustomEventData& AddSkillPoint(int32_t skillPoint);
    virtual CustomEventData& AddPurchasedSkillPoint(int32_t skillPoint);
    // Takes one text id for the plain key. The overload with an index further down is the virtual
    // one and writes numbered keys.
    CustomEventData& AddSkillId(const std::string& skillId);
    CustomEventData& AddRuneId(const std::string& runeId);
    virtual CustomEventData& AddSkillIdRuneId(const std::string& skillIdRuneId);
    virtual CustomEventData& AddItemType(const std::string& type);
    CustomEventData& AddTier(int32_t tier);
    virtual CustomEventData& AddCurrentEnhanceLevel(int32_t level);
    CustomEventData& AddDailyCount(const std::string& count);
    CustomEventData& AddEventId(const std::string& eventId);
    virtual CustomEventData& AddGoodName(const std::string& name);
    CustomEventData& AddSku(const std::string& sku);
    // The override changes the value as well as the key: it stores a whole number where this
    // version stores the float.
    virtual CustomEventData& AddRealMoneySpent(float value);
    CustomEventData& AddStepName(const std::string& stepName);
    CustomEventData& AddStepValue(const std::string& stepValue);
    CustomEventData& AddHubLevel1Node(const std::string& name);
    CustomEventData& AddHubLevel2Node(const std::string& name);
    virtual CustomEventData& AddHeroName(const std::string& name);
    CustomEventData& AddHeroId(const std::string& id);
    CustomEventData& AddVersion(const std::string& version);
    virtual CustomEventData& AddMasteryName(const std::string& value);
    virtual CustomEventData& AddMasterySubLevel(int32_t value);
    virtual CustomEventData& AddMasteryTotalLevel(int32_t value);
    virtual CustomEventData& AddArenaSeasonalCode(int32_t value);
    virtual CustomEventData& AddPetName(const std::string& name);
    virtual CustomEventData& AddOreRuneName(const std::string& name);
    CustomEventData& AddContinuousDayCount(int32_t value);
    virtual CustomEventData& AddCharacterPower(int32_t value);
    virtual CustomEventData& AddBossPower(int32_t value);
    CustomEventData& AddDayLeft(int32_t value);
    virtual CustomEventData& AddVisualName(const std::string& visualName, int32_t index);
    // There is no default index, so the number of arguments alone separates this from the
    // single-id overload.
    virtual CustomEventData& AddSkillId(int32_t skillId, int32_t index);
    virtual CustomEventData& AddAncientEnhanceLevel(int32_t value);
    CustomEventData& AddFailCount(int32_t value);
    CustomEventData& AddRewardId(int32_t value);
    CustomEventData& AddToken(int32_t value);
    CustomEventData& AddBattleCount(int32_t value);
    CustomEventData& AddWin(bool value);
    CustomEventData& AddRound(int32_t value);
    CustomEventData& AddKill(int32_t value);

private:
    // One place in the order of the bag, either holding an entry or free for the next new key.
    struct Slot {
        Entry entry;
        // False only after RemovePlayingTime. Readers must test it before looking at the entry, as
        // a freed slot holds an empty key and an absent value.
        bool used = true;
    };
    // No two used slots share a key, which Add ensures by searching before it stores. At most one
    // slot is free at a time: only "playingTime" can be removed, and before it can be removed
    // again it has to be added, which fills the gap. Code that writes here directly must keep both
    // rules.
    std::vector<Slot> slots_;
};

// The second-generation parameters: mostly snake_case keys. It overrides
// the adds whose keys changed, so a call through the first-generation type
// writes the new key; every other first-generation add keeps its camelCase
// key on this bag.
class NewCustomEventData final : public CustomEventData {
public:
    // Starts empty, with no hero entry; the caller adds one if the event needs it.
    NewCustomEventData() = default;
    // Writes "hero_name" and nothing else.
    explicit NewCustomEventData(config::CharacterName heroName);

    using CustomEventData::AddDailyCount;
    using CustomEventData::AddEventId;
    using CustomEventData::AddLevel;
    using CustomEventData::AddPlayingTime;
    using CustomEventData::AddSkillId;
    // The overrides narrow the return type to NewCustomEventData&, which C++ allows for a derived
    // class. A chain begun on this type can thus go on to adds the base does not have.
    NewCustomEventData& AddHeroName(const std::string& name) override;
    // An overload, not an override. A declaration here would hide the base's adds of the same
    // name, so the using declarations above bring those back and both the text and the number form
    // can be called.
    NewCustomEventData& AddLevel(int32_t level);
    NewCustomEventData& AddNode(const std::string& name);
    NewCustomEventData& AddMatchName(const std::string& name);
    NewCustomEventData& AddNewPlayingTime(int32_t playingTime);
    NewCustomEventData& AddHighestNode(const std::string& nodeValue);
    NewCustomEventData& AddCurrentGold(int32_t currentGold) override;
    NewCustomEventData& AddCurrentCrystal(int32_t currentCrystal) override;
    NewCustomEventData& AddRealMoneySpent(float value) override;
    // The argument type picks the key: an int32_t goes to "playing_time" here, a float to the
    // inherited "playingTime". A double converts equally well to both and does not compile, so
    // such a caller has to cast.
    NewCustomEventData& AddPlayingTime(int32_t playingTime);
    // A number goes to "event_id", text to the inherited "eventId"; these are two entries, not two
    // forms of one.
    NewCustomEventData& AddEventId(int32_t eventId);
    NewCustomEventData& AddDailyCount(int32_t count);
    NewCustomEventData& AddNameReward(const std::string& nameReward);
    NewCustomEventData& AddAncientEnhanceLevel(int32_t value) override;
    NewCustomEventData& AddVisualName(const std::string& visualName, int32_t index) override;
    // Overrides the indexed form only. The single-argument text form stays the inherited one and
    // keeps writing "skillId".
    NewCustomEventData& AddSkillId(int32_t skillId, int32_t index) override;
    NewCustomEventData& AddSkillPoint(int32_t skillPoint) override;
    NewCustomEventData& AddSkillIdRuneId(const std::string& skillIdRuneId) override;
    NewCustomEventData& AddPurchasedSkillPoint(int32_t skillPoint) override;
    NewCustomEventData& AddMasteryName(const std::string& value) override;
    NewCustomEventData& AddMasterySubLevel(int32_t value) override;
    NewCustomEventData& AddMasteryTotalLevel(int32_t value) override;
    NewCustomEventData& AddArenaSeasonalCode(int32_t value) override;
    NewCustomEventData& AddOreRuneName(const std::string& name) override;
    NewCustomEventData& AddItemType(const std::string& type) override;
    NewCustomEventData& AddPetName(const std::string& name) override;
    NewCustomEventData& AddCurrentEnhanceLevel(int32_t level) override;
    NewCustomEventData& AddCharacterPower(int32_t value) override;
    NewCustomEventData& AddBossPower(int32_t value) override;
    NewCustomEventData& AddGoodName(const std::string& name) override;
    NewCustomEventData& AddHpPotionUsageCount(int32_t count) override;
    NewCustomEventData& AddTowerNode(const std::string& node);
    NewCustomEventData& AddTowerHighestNode(const std::string& highestNode);
    NewCustomEventData& AddRaidRank(const std::string& rank);
    NewCustomEventData& AddResult(const std::string& result);
    NewCustomEventData& AddWinResult();
    NewCustomEventData& AddLoseResult();
    NewCustomEventData& AddMatchTime(int32_t time);
    NewCustomEventData& AddLoseReason(const std::string& reason);
    NewCustomEventData& AddItemName(const std::string& name);
    NewCustomEventData& AddItemId(const std::string& id);
    NewCustomEventData& AddValue(int32_t value);
    NewCustomEventData& AddType(const std::string& type);
    NewCustomEventData& AddName(const std::string& name);
    NewCustomEventData& AddId(int32_t id);
    NewCustomEventData& AddItemViewCount(int32_t count);
    NewCustomEventData& AddCurrencyType(const std::string& type);
    NewCustomEventData& AddSoulType();
    NewCustomEventData& AddCrystalType();
    NewCustomEventData& AddAttack(int32_t attack);
    NewCustomEventData& AddDef(int32_t def);
    NewCustomEventData& AddHp(int32_t hp);
    // Writes the same key as AddCharacterPower but is not virtual, so it can be called only on
    // this type.
    NewCustomEventData& AddPower(int32_t power);
    NewCustomEventData& AddRivalCharacterPower(int32_t power);
    NewCustomEventData& AddArena(const std::string& arena);
    NewCustomEventData& AddBlood(double blood);
    NewCustomEventData& ClickToFeatureInMainSence(int32_t count);
    NewCustomEventData& ClickToCategory(int32_t count);
    NewCustomEventData& AddStar(int32_t star);
    NewCustomEventData& AddTryCount(int32_t tryCount);
    NewCustomEventData& AddDieReason(const std::string& reason);
    NewCustomEventData& AddSetNameTime(int32_t duration);
    NewCustomEventData& AddMatchTimeUntilDie(int32_t duration);
    NewCustomEventData& AddDungeonMode();
    NewCustomEventData& AddTowerMode();
    // Accepts any text without checking it against the four words that the BattleMode overload
    // uses.
    NewCustomEventData& AddMatchMode(const std::string& mode);
    NewCustomEventData& AddPreviousScreenTime(float duration);
    NewCustomEventData& AddPreviousLocation(const std::string& previousLocation);
    NewCustomEventData& AddLocation(const std::string& location);
    NewCustomEventData& AddAdsLocation(const std::string& source);
    NewCustomEventData& AddItemCategory(const std::string& itemCategory);
    NewCustomEventData& AddMoney(double money);
    NewCustomEventData& AddPurchasedCount(int32_t purchasedCount);
    NewCustomEventData& AddItemPurchasedCount(int32_t itemPurchasedCount);
    NewCustomEventData& AddFpsMin(float fpsMin);
    NewCustomEventData& AddFpsMax(float fpsMax);
    NewCustomEventData& AddFpsBelow10(int32_t fpsBelow10);
    NewCustomEventData& AddFpsBelow20(int32_t fpsBelow20);
    NewCustomEventData& AddWeapon(const std::string& weapon);
    NewCustomEventData& AddArmor(const std::string& armor);
    NewCustomEventData& AddAccessory(const std::string& accessory);
    NewCustomEventData& AddCostume(const std::string& costume);
    NewCustomEventData& AddAncient(const std::string& ancient);
    NewCustomEventData& AddCurrentCoins(int32_t currentCoin);
    NewCustomEventData& AddTotalFreeCoins(int32_t totalCoin);
    NewCustomEventData& AddTotalExchangeTimes(int32_t totalExchangeTime);
    NewCustomEventData& AddDaily(int32_t dailyCount);
    NewCustomEventData& AddCoinsValue(int32_t coinValue);
    NewCustomEventData& AddTotalQuest(int32_t totalQuest);
    NewCustomEventData& AddTotalDailyQuest(int32_t totalDailyQuest);
    NewCustomEventData& AddGiftId(int32_t giftId);
    NewCustomEventData& AddExchangeTimes(int32_t exchangeTime);
    NewCustomEventData& AddTotalGiftId(const std::string& totalGiftId);
    NewCustomEventData& AddPreviousEarnCoins(int32_t previousEarnCoins);
    NewCustomEventData& AddPreviousSpendCoins(int32_t previousSpendCoins);
    NewCustomEventData& AddPreviousExchangeTimes(int32_t previousExchangeTimes);
    NewCustomEventData& AddExchangeValue(int32_t value);
    // "match_mode" of a battle mode: adventure, tower, arena or raid; any
    // other mode writes nothing.
    NewCustomEventData& AddMatchMode(config::BattleMode battleMode);
};

}  // namespace services
