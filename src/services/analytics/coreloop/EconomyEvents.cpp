/*
 * Sends the hero's economy actions: skill points, items, inventory, rewards, mastery, pets,
 * reforging, crafting and salvage. An event keeps its own details and a pointer to the hero's
 * description, which must live until Send is done. Send usually fills a first-generation bag and
 * sends it, then does the same for the second generation. Each head reads the description anew, so
 * both show the hero at sending, not at construction. Two events split the first generation
 * between the engine and the hosted service, and awakening a pet has the second generation only.
 */
#include "services/analytics/coreloop/EconomyEvents.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Dbug.h"
#include "helpers/EnumNames.h"
#include "platform/cloud/AnalyticsSink.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/MetricValues.h"
#include "services/analytics/Sender.h"
#include "services/analytics/coreloop/CoreloopData.h"

namespace services {

namespace {

CustomEventData FirstHead(const CoreloopData& data) { return CoreloopCustomEventData(data).CustomEventData(); }

// The head with balances but without worn pieces, so these events do not need the equipment
// tables.
NewCustomEventData SecondHead(const CoreloopData& data) { return CoreloopCustomEventData(data).NewCustomEventData(); }

// Drops the space character only; tabs and other blanks stay. "Fire Fox Pup" becomes "FireFoxPup".
std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The unsigned char parameter matters: std::tolower does not accept negative values, which bytes
// above 127 would be where char is signed.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The engine's answer to a first generation sent to it alone, as the info
// line tells it: the name, the answer and the bag.
std::string DirectSendLine(MetricName name, platform::cloud::AnalyticsResult result, const CustomEventData& bag) {
    return Sender::EngineAnswerLine(MetricNameMethods::Value(name), result, bag);
}

// The enum's name as text, used as "character" in the hosted bags, which have no head to name the
// hero.
std::string HeroNameOf(const CoreloopData& data) { return std::string(helpers::EnumToString(data.CharacterName())); }

}  // namespace

// Three sends with different contents: the engine gets the full head, both point counts and the
// skill rune; the hosted service gets the hero and level; the second generation gets the counts
// without the rune.
void CoreloopInvestSkillPoint::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddSkillPoint(skillPoint).AddPurchasedSkillPoint(purchasedSkillPoint).AddSkillIdRuneId(skillRune);
    constexpr MetricName name = MetricName::CoreloopInvestSkillPoint;
    // The answer is optional, and the info line is written only when there is one.
    if (const auto answer = sender.SendToEngineOnly(MetricNameMethods::Value(name), bag))
        core::DLog::Log(DirectSendLine(name, *answer, bag));

    // Starts from an empty bag, not from FirstHead, so it holds just the keys added here. The
    // level is the "Level_" string, not the number.
    CustomEventData hosted;
    hosted.Add("character", HeroNameOf(*coreloopData)).Add("level", coreloopData->LevelString());
    sender.SendToHostedOnly("invest_skillpoint", hosted);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddSkillPoint(skillPoint).AddPurchasedSkillPoint(purchasedSkillPoint);
    sender.Send(NewMetricName::core_invest_skillpoint, newBag);
}

// Unlike investing, this goes through the ordinary Send for both generations, and the second one
// carries the skill rune too.
void CoreloopUninvestSkillPoint::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddSkillPoint(skillPoint).AddPurchasedSkillPoint(purchasedSkillPoint).AddSkillIdRuneId(skillRune);
    sender.Send(MetricName::CoreloopUninvestSkillPoint, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    // Only the second generation lowers the case: "Fireball_Rune" goes out unchanged in the first
    // bag and as "fireball_rune" here. Comparing the two generations has to allow for that.
    newBag.AddSkillPoint(skillPoint).AddPurchasedSkillPoint(purchasedSkillPoint).AddSkillIdRuneId(LowerCase(skillRune));
    sender.Send(NewMetricName::core_uninvest_skill_point, newBag);
}

CoreloopPurchaseSkillPoint::CoreloopPurchaseSkillPoint(const CoreloopData& coreloopData, int32_t skillPoint,
                                                       int32_t purchasedSkillPoint, int32_t quantity)
    : coreloopData(&coreloopData), skillPoint(skillPoint), purchasedSkillPoint(purchasedSkillPoint),
      quantity(quantity) {}

// Both generations carry the same three figures: the two point counts and the quantity.
void CoreloopPurchaseSkillPoint::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddSkillPoint(skillPoint).AddPurchasedSkillPoint(purchasedSkillPoint).AddQuantity(quantity);
    sender.Send(MetricName::CoreloopPurchaseSkillPoint, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddSkillPoint(skillPoint).AddPurchasedSkillPoint(purchasedSkillPoint);
    newBag.AddQuantity(quantity);
    sender.Send(NewMetricName::core_purchase_skill_point, newBag);
}

CoreloopUpgradeItem::CoreloopUpgradeItem(const CoreloopData& coreloopData, std::string itemType, std::string rarity,
                                         int32_t currentEnhanceLevel, int32_t visualId, int32_t enhancePrice)
    : coreloopData(&coreloopData), itemType(std::move(itemType)), rarity(std::move(rarity)),
      currentEnhanceLevel(currentEnhanceLevel), visualId(visualId), enhancePrice(enhancePrice) {}

// The price paid is in the second generation alone, as its value; the first has no field for it.
void CoreloopUpgradeItem::Send(Sender& sender) const {
    // Type and visual id make the item's name, so type "Sword" with visual id 12 gives "Sword_12".
    // Both generations use this one string, which keeps them matched.
    const std::string itemName = fmt::format("{0}_{1}", itemType, visualId);
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddItemType(itemType).AddRarity(rarity).AddCurrentEnhanceLevel(currentEnhanceLevel).AddVisualName(itemName, -1);
    sender.Send(MetricName::CoreloopUpgradeItem, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddItemType(itemType).AddItemName(itemName);
    newBag.AddRarity(rarity);
    newBag.AddCurrentEnhanceLevel(currentEnhanceLevel).AddValue(enhancePrice);
    sender.Send(NewMetricName::core_upgrade_item, newBag);
}

CoreloopSellItem::CoreloopSellItem(const CoreloopData& coreloopData, std::string itemType, std::string rarity,
                                   int32_t price)
    : coreloopData(&coreloopData), itemType(std::move(itemType)), rarity(std::move(rarity)), price(price) {}

// The price goes out only in the second generation, as its value.
void CoreloopSellItem::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddItemType(itemType).AddRarity(rarity);
    sender.Send(MetricName::CoreloopSellItem, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddItemType(itemType).AddRarity(rarity);
    newBag.AddValue(price);
    sender.Send(NewMetricName::core_sell_item, newBag);
}

ExpandInventoryCapacity::ExpandInventoryCapacity(const CoreloopData& coreloopData, int32_t quantity, float cost,
                                                 std::string currency)
    : coreloopData(&coreloopData), quantity(quantity), cost(cost), currency(std::move(currency)) {}

// Quantity, cost and currency are the same in both generations; only the heads and the event names
// differ.
void ExpandInventoryCapacity::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddQuantity(quantity).AddCost(cost).AddCurrency(currency);
    sender.Send(MetricName::CoreloopExpandInventoryCapacity, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddQuantity(quantity).AddCost(cost).AddCurrency(currency);
    sender.Send(NewMetricName::core_expand_inventory_capacity, newBag);
}

ReceivedAchievement::ReceivedAchievement(const CoreloopData& coreloopData, int32_t achievementId,
                                         std::string achievementName, int32_t rewardValue, std::string type)
    : coreloopData(&coreloopData), achievementId(achievementId), achievementName(std::move(achievementName)),
      rewardValue(rewardValue), type(std::move(type)) {}

// The first generation sends the id in the form metric_values::AchievementId gives it, the second
// as the plain number. The reward's value and the type are in the second only.
void ReceivedAchievement::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddAchievementId(metric_values::AchievementId(achievementId).Value()).AddAchievementName(achievementName);
    sender.Send(MetricName::CoreloopReceivedAchievement, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddId(achievementId).AddName(achievementName).AddValue(rewardValue).AddType(type);
    sender.Send(NewMetricName::core_receive_achievement, newBag);
}

ReceivedDailyLogin::ReceivedDailyLogin(const CoreloopData& coreloopData, int32_t dailyCount, int32_t eventId,
                                       std::string nameReward)
    : coreloopData(&coreloopData), dailyCount(dailyCount), eventId(eventId), nameReward(std::move(nameReward)) {}

// As with achievements, the day count and event id are converted through metric_values for the
// first generation and sent as plain integers in the second, which also names the reward.
void ReceivedDailyLogin::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddDailyCount(metric_values::DailyCount(dailyCount).Value())
        .AddEventId(metric_values::EventId(eventId).Value());
    sender.Send(MetricName::CoreloopReceivedDailyLogin, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddEventId(eventId).AddDailyCount(dailyCount).AddNameReward(nameReward);
    sender.Send(NewMetricName::core_receive_daily_login, newBag);
}

InvestMastery::InvestMastery(const CoreloopData& coreloopData, std::string masteryName, int32_t masterySubLevel,
                             int32_t masteryTotalLevel)
    : coreloopData(&coreloopData), masteryName(std::move(masteryName)), masterySubLevel(masterySubLevel),
      masteryTotalLevel(masteryTotalLevel) {}

// The same split as investing a skill point: engine, hosted service, then second generation. Here
// the mastery's name and both levels go to all three, so a new mastery field has to be added in
// three places.
void InvestMastery::Send(Sender& sender) const {
    const CoreloopData& data = *coreloopData;
    CustomEventData bag = FirstHead(data);
    bag.AddMasteryName(masteryName).AddMasterySubLevel(masterySubLevel).AddMasteryTotalLevel(masteryTotalLevel);
    constexpr MetricName name = MetricName::CoreloopInvestMastery;
    if (const auto answer = sender.SendToEngineOnly(MetricNameMethods::Value(name), bag))
        core::Dbug::Log(DirectSendLine(name, *answer, bag));

    // An empty bag again, so the head's values are added by hand under the hosted event's own
    // snake_case keys. Changing FirstHead does not change this bag, and the last adventure node is
    // not in it.
    CustomEventData hosted;
    hosted.Add("character", HeroNameOf(data))
        .Add("level", data.LevelString())
        .Add("highest_node_id", data.HighestNodeId())
        .Add("current_gold", data.CurrentGold())
        .Add("current_crystal", data.CurrentCrystal())
        .Add("playing_time", data.PlayingTime())
        .Add("mastery_name", masteryName)
        .Add("mastery_sub_level", masterySubLevel)
        .Add("mastery_total_level", masteryTotalLevel);
    sender.SendToHostedOnly("invest_mastery", hosted);

    NewCustomEventData newBag = SecondHead(data);
    newBag.AddMasteryName(masteryName).AddMasterySubLevel(masterySubLevel).AddMasteryTotalLevel(masteryTotalLevel);
    sender.Send(NewMetricName::core_invest_mastery, newBag);
}

// The spaces are taken out once, at construction, so the pet events built on this class send the
// same form of the name in both generations.
PetEvent::PetEvent(const CoreloopData& coreloopData, const std::string& petName, std::string petRarity)
    : coreloopData(&coreloopData), petName(WithoutSpaces(petName)), petRarity(std::move(petRarity)) {}

// Sends no first-generation event, so awakenings can be counted only from the second generation.
void CoreloopAwakenPet::Send(Sender& sender) const {
    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddPetName(petName).AddRarity(petRarity);
    sender.Send(NewMetricName::core_awaken_pet, newBag);
}

// The rarity goes in through AddPetRarity in the first generation and through the general
// AddRarity in the second; the enhance level is in both.
void UpgradePet::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddPetName(petName).AddPetRarity(petRarity).AddCurrentEnhanceLevel(currentEnhanceLevel);
    sender.Send(MetricName::CoreloopUpgradePet, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddPetName(petName).AddRarity(petRarity);
    newBag.AddCurrentEnhanceLevel(currentEnhanceLevel);
    sender.Send(NewMetricName::core_upgrade_pet, newBag);
}

// Name and rarity only: no price is sent, unlike the sale of an item.
void SellPet::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddPetName(petName).AddPetRarity(petRarity);
    sender.Send(MetricName::CoreloopSellPet, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddPetName(petName).AddRarity(petRarity);
    sender.Send(NewMetricName::core_sell_pet, newBag);
}

// Shared by the begin and end events and by both generations, so a field added here reaches all
// four bags.
void ReforgeEvent::AddReforge(CustomEventData& bag) const {
    bag.AddOreRuneName(oreRuneName).AddItemType(itemType).AddRarity(itemRarity);
}

void ReforgeBegin::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    AddReforge(bag);
    sender.Send(MetricName::CoreloopReforgeBegin, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    AddReforge(newBag);
    sender.Send(NewMetricName::core_reforge_begin, newBag);
}

// Repeats the begin event's fields, so an end can be read without its begin, and adds the action
// to both bags.
void ReforgeEnd::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    AddReforge(bag);
    bag.AddAction(action);
    sender.Send(MetricName::CoreloopReforgeEnd, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    AddReforge(newBag);
    newBag.AddAction(action);
    sender.Send(NewMetricName::core_reforge_end, newBag);
}

Craft::Craft(const CoreloopData& coreloopData, std::string itemType, std::string itemRarity, int32_t soulCost)
    : coreloopData(&coreloopData), itemType(std::move(itemType)), itemRarity(std::move(itemRarity)),
      soulCost(soulCost) {}

// The soul cost goes out only in the second generation, as its value.
void Craft::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddItemType(itemType).AddRarity(itemRarity);
    sender.Send(MetricName::CoreloopCraft, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddItemType(itemType).AddRarity(itemRarity);
    newBag.AddValue(soulCost);
    sender.Send(NewMetricName::core_craft_item, newBag);
}

Salvage::Salvage(const CoreloopData& coreloopData, int32_t quantity) : coreloopData(&coreloopData), quantity(quantity) {}

// Reports how many pieces were salvaged, not which: the quantity is the one field added to each
// head.
void Salvage::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*coreloopData);
    bag.AddQuantity(quantity);
    sender.Send(MetricName::CoreloopSalvage, bag);

    NewCustomEventData newBag = SecondHead(*coreloopData);
    newBag.AddQuantity(quantity);
    sender.Send(NewMetricName::core_salvage, newBag);
}

}  // namespace services
