#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace services {

class CoreloopData;
class CustomEventData;
class Sender;

// The core loop's economy actions. Each event is sent twice: under its
// dotted name with the first-generation head and camelCase keys, then under
// its snake_case name with the second-generation head (with the balances).
// The skill-point and mastery investments hand their first generation to
// the engine's analytics alone and add one event for the hosted service
// alone. Each holds the description of the hero it was made with, which
// must outlive it.

// The skill points of one skill or rune that changed, with the hero's
// points earned and bought at the time.
class SkillPointChange {
public:
    SkillPointChange(const CoreloopData& coreloopData, int32_t skillPoint, int32_t purchasedSkillPoint,
                     std::string skillId, std::string runeId)
        : coreloopData(&coreloopData), skillPoint(skillPoint), purchasedSkillPoint(purchasedSkillPoint),
          skillRune(std::move(skillId) + "_" + std::move(runeId)) {}

protected:
    const CoreloopData* coreloopData;
    int32_t skillPoint;
    int32_t purchasedSkillPoint;
    // The skill and the rune ("none" for a skill without runes), joined by
    // "_".
    std::string skillRune;
};

// Points put into a skill or one of its runes: "Coreloop.InvestSkillPoint"
// (engine only), "invest_skillpoint" (hosted only), core_invest_skillpoint.
class CoreloopInvestSkillPoint final : private SkillPointChange {
public:
    using SkillPointChange::SkillPointChange;
    void Send(Sender& sender) const;
};

// Points taken back: "Coreloop.UninvestSkillPoint", core_uninvest_skill_point
// with the skill and rune in lower case.
class CoreloopUninvestSkillPoint final : private SkillPointChange {
public:
    using SkillPointChange::SkillPointChange;
    void Send(Sender& sender) const;
};

// Points bought: "Coreloop.PurchaseSkillPoint", core_purchase_skill_point.
class CoreloopPurchaseSkillPoint {
public:
    CoreloopPurchaseSkillPoint(const CoreloopData& coreloopData, int32_t skillPoint, int32_t purchasedSkillPoint,
                               int32_t quantity);
    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    int32_t skillPoint;
    int32_t purchasedSkillPoint;
    int32_t quantity;
};

// A piece enhanced: "Coreloop.UpgradeItem", core_upgrade_item with the price.
class CoreloopUpgradeItem {
public:
    CoreloopUpgradeItem(const CoreloopData& coreloopData, std::string itemType, std::string rarity,
                        int32_t currentEnhanceLevel, int32_t visualId, int32_t enhancePrice);
    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    std::string itemType;
    std::string rarity;
    int32_t currentEnhanceLevel;
    int32_t visualId;
    int32_t enhancePrice;
};

// A piece sold: "Coreloop.SellItem", core_sell_item with the price.
class CoreloopSellItem {
public:
    CoreloopSellItem(const CoreloopData& coreloopData, std::string itemType, std::string rarity, int32_t price);
    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    std::string itemType;
    std::string rarity;
    int32_t price;
};

// Inventory slots bought: "Coreloop.ExpandInventoryCapacity",
// core_expand_inventory_capacity.
class ExpandInventoryCapacity {
public:
    ExpandInventoryCapacity(const CoreloopData& coreloopData, int32_t quantity, float cost, std::string currency);
    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    int32_t quantity;
    float cost;
    std::string currency;
};

// An achievement or daily quest claimed: "Coreloop.ReceivedAchievement",
// core_receive_achievement.
class ReceivedAchievement {
public:
    ReceivedAchievement(const CoreloopData& coreloopData, int32_t achievementId, std::string achievementName,
                        int32_t rewardValue, std::string type);
    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    int32_t achievementId;
    std::string achievementName;
    int32_t rewardValue;
    std::string type;
};

// A daily-login day claimed: "Coreloop.ReceivedDailyLogin",
// core_receive_daily_login.
class ReceivedDailyLogin {
public:
    ReceivedDailyLogin(const CoreloopData& coreloopData, int32_t dailyCount, int32_t eventId, std::string nameReward);
    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    int32_t dailyCount;
    int32_t eventId;
    std::string nameReward;
};

// A mastery trained: "Coreloop.InvestMastery" (engine only),
// "invest_mastery" (hosted only), core_invest_mastery.
class InvestMastery {
public:
    InvestMastery(const CoreloopData& coreloopData, std::string masteryName, int32_t masterySubLevel,
                  int32_t masteryTotalLevel);
    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    std::string masteryName;
    int32_t masterySubLevel;
    int32_t masteryTotalLevel;
};

// A pet and its rarity; the name is kept without its spaces.
class PetEvent {
public:
    PetEvent(const CoreloopData& coreloopData, const std::string& petName, std::string petRarity);

protected:
    const CoreloopData* coreloopData;
    std::string petName;
    std::string petRarity;
};

// A pet awakened: core_awaken_pet alone.
class CoreloopAwakenPet final : private PetEvent {
public:
    using PetEvent::PetEvent;
    void Send(Sender& sender) const;
};

// A pet enhanced: "Coreloop.UpgradePet", core_upgrade_pet.
class UpgradePet final : private PetEvent {
public:
    UpgradePet(const CoreloopData& coreloopData, const std::string& petName, std::string petRarity,
               int32_t currentEnhanceLevel)
        : PetEvent(coreloopData, petName, std::move(petRarity)), currentEnhanceLevel(currentEnhanceLevel) {}
    void Send(Sender& sender) const;

private:
    int32_t currentEnhanceLevel;
};

// A pet sold: "Coreloop.SellPet", core_sell_pet.
class SellPet final : private PetEvent {
public:
    using PetEvent::PetEvent;
    void Send(Sender& sender) const;
};

// A piece reforged with an ore rune: the rune's reforge type, the piece's
// type and rarity.
class ReforgeEvent {
public:
    ReforgeEvent(const CoreloopData& coreloopData, std::string oreRuneName, std::string itemType,
                 std::string itemRarity)
        : coreloopData(&coreloopData), oreRuneName(std::move(oreRuneName)), itemType(std::move(itemType)),
          itemRarity(std::move(itemRarity)) {}

protected:
    // The three values, under the keys of the bag's generation.
    void AddReforge(CustomEventData& bag) const;

    const CoreloopData* coreloopData;
    std::string oreRuneName;
    std::string itemType;
    std::string itemRarity;
};

// A reforge started: "Coreloop.ReforgeBegin", core_reforge_begin.
class ReforgeBegin final : private ReforgeEvent {
public:
    using ReforgeEvent::ReforgeEvent;
    void Send(Sender& sender) const;
};

// A reforge's result taken ("Take") or turned down ("Keep"):
// "Coreloop.ReforgeEnd", core_reforge_end.
class ReforgeEnd final : private ReforgeEvent {
public:
    ReforgeEnd(const CoreloopData& coreloopData, std::string oreRuneName, std::string itemType, std::string itemRarity,
               std::string action)
        : ReforgeEvent(coreloopData, std::move(oreRuneName), std::move(itemType), std::move(itemRarity)),
          action(std::move(action)) {}
    void Send(Sender& sender) const;

private:
    std::string action;
};

// An item crafted: "Coreloop.Craft", core_craft_item with the souls paid.
class Craft {
public:
    Craft(const CoreloopData& coreloopData, std::string itemType, std::string itemRarity, int32_t soulCost);
    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    std::string itemType;
    std::string itemRarity;
    int32_t soulCost;
};

// Items salvaged into materials: "Coreloop.Salvage", core_salvage.
class Salvage {
public:
    Salvage(const CoreloopData& coreloopData, int32_t quantity);
    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    int32_t quantity;
};

}  // namespace services
