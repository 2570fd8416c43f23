#include "app/ports/StandInShellPorts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "app/levelup/CharacterLevelUpCacheData.h"
#include "app/standins/StandInDraws.h"
#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "core/DLog.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/RandomRewards.h"
#include "helpers/EnumNames.h"
#include "platform/cloud/RemoteConfig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace app {

namespace {

userdata::InventoryData& InventoryOf(userdata::MainCharacterData& hero) {
    // A hero without an inventory gets the empty one a new hero has.
    if (hero.GetInventoryData() == nullptr) hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    return *hero.GetInventoryData();
}

// The smallest positive id whose decimal text is not a key of the map.
template <class Map>
int32_t SmallestFreeKey(const Map& items) {
    int32_t id = 1;
    while (items.Contains(std::to_string(id))) ++id;
    return id;
}

// The smallest positive collect id no stack of the list uses.
template <class Stack>
int32_t SmallestFreeStackId(const std::vector<Stack>& stacks, int32_t Stack::*collectId) {
    for (int32_t id = 1;; ++id) {
        bool used = false;
        for (const Stack& stack : stacks) used = used || stack.*collectId == id;
        if (!used) return id;
    }
}

bool FitsOnto(int32_t held, int32_t amount) {
    return amount >= 0 && int64_t{held} + amount <= std::numeric_limits<int32_t>::max();
}

int32_t Magnitude(int32_t value) {
    return value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(value);
}

}  // namespace

std::optional<userdata::EquipmentConfigId> StandInEquipmentInventory::GenerateEquipment(
    int32_t randomEquipmentId, const std::vector<int32_t>&) {
    return rolls ? rolls->GenerateEquipment(randomEquipmentId) : std::nullopt;
}

userdata::EquipmentCollectData& StandInEquipmentInventory::AddNewEquipment(userdata::MainCharacterData& hero,
                                                                           const userdata::EquipmentConfigId& configId) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::EquipmentCollectData added;
    added.collectID = SmallestFreeKey(inventory.equipmentCollectDatas);
    added.configId = configId;
    added.configId.collectId = added.collectID;
    const std::string key = std::to_string(added.collectID);
    inventory.equipmentCollectDatas.Set(key, std::move(added));
    return *inventory.equipmentCollectDatas.Find(key);
}

userdata::PetCollectData& StandInEquipmentInventory::AddNewPet(userdata::MainCharacterData& hero,
                                                               const userdata::PetConfigId& petConfigId) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::PetCollectData added;
    added.collectID = SmallestFreeKey(inventory.petCollectDatas);
    added.PetConfigId = petConfigId;
    const std::string key = std::to_string(added.collectID);
    inventory.petCollectDatas.Set(key, std::move(added));
    return *inventory.petCollectDatas.Find(key);
}

bool StandInEquipmentInventory::AddRune(userdata::MainCharacterData& hero, userdata::RuneType type,
                                        userdata::RuneRarity rarity, int32_t number, userdata::RewardReason reason) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::Rune* stack = nullptr;
    for (userdata::Rune& rune : inventory.runes)
        if (rune.type == type && rune.rarity == rarity) stack = &rune;
    if (!FitsOnto(stack ? stack->count() : 0, number)) {
        core::DLog::LogError(fmt::format("{0} runes refused: the stack cannot take them", number));
        return false;
    }
    if (stack == nullptr) {
        userdata::Rune added;
        added.collectId = SmallestFreeStackId(inventory.runes, &userdata::Rune::collectId);
        added.type = type;
        added.rarity = rarity;
        inventory.runes.push_back(std::move(added));
        stack = &inventory.runes.back();
    }
    stack->SetCount(stack->count() + number);
    userdata::LedgerTotals::AddTo(stack->RuneLogData.logAdd, std::string(helpers::EnumToString(reason)), number);
    return true;
}

bool StandInEquipmentInventory::AddMaterial(userdata::MainCharacterData& hero, userdata::CraftingMaterialType type,
                                            config::Rarity rarity, int32_t amount, userdata::RewardReason reason) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::CraftingMaterial* stack = nullptr;
    for (userdata::CraftingMaterial& material : inventory.materials)
        if (material.type == type && material.rarity == rarity) stack = &material;
    if (!FitsOnto(stack ? stack->quantity() : 0, amount)) {
        core::DLog::LogError(fmt::format("{0} crafting materials refused: the stack cannot take them", amount));
        return false;
    }
    if (stack == nullptr) {
        userdata::CraftingMaterial added;
        added.collectID = SmallestFreeStackId(inventory.materials, &userdata::CraftingMaterial::collectID);
        added.type = type;
        added.rarity = rarity;
        inventory.materials.push_back(std::move(added));
        stack = &inventory.materials.back();
    }
    stack->SetQuantity(stack->quantity() + amount);
    userdata::LedgerTotals::AddTo(stack->CraftingMaterialLogData.logAdd, std::string(helpers::EnumToString(reason)),
                                  amount);
    return true;
}

void StandInEquipmentInventory::AddQuantityOfBoostItem(userdata::MainCharacterData& hero, userdata::BoostItemType type,
                                                       int32_t quantity) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    const std::string key(helpers::EnumToString(type));
    userdata::BoostItemCollectData* stack = inventory.boostItemCollectDatas.Find(key);
    if (stack == nullptr) {
        userdata::BoostItemCollectData created;
        created.BoostItemType = type;
        inventory.boostItemCollectDatas.Set(key, created);
        stack = inventory.boostItemCollectDatas.Find(key);
    }
    if (quantity <= 0) return;
    stack->quantity = static_cast<int32_t>(
        std::min<int64_t>(int64_t{stack->quantity} + quantity, std::numeric_limits<int32_t>::max()));
}

std::optional<userdata::Rune> StandInCrafting::GenerateRandomRune(int32_t randomRuneId) {
    return rolls ? rolls->GenerateRandomRune(randomRuneId) : std::nullopt;
}

std::optional<std::pair<userdata::CraftingMaterialType, config::Rarity>> StandInCrafting::GetMaterialInfo(
    int32_t configId) {
    const auto tables = configs ? configs() : nullptr;
    const auto crafting = tables ? tables->GetConfig<config::CraftConfig>() : nullptr;
    const config::CraftingMaterialInfo* info = crafting ? crafting->GetMaterialInfo(configId) : nullptr;
    if (info == nullptr) return std::nullopt;
    return std::make_pair(info->Type(), info->Rarity());
}

std::optional<userdata::PetConfigId> StandInCompanions::GeneratePet(int32_t randomPetId, int32_t visualIdPrefer) {
    const auto tables = configs ? configs() : nullptr;
    const auto pets = tables ? tables->GetConfig<config::RandomPetConfig>() : nullptr;
    const config::RandomPet* row = pets ? pets->GetRandomPet(randomPetId) : nullptr;
    if (row == nullptr || row->rarities.empty() || row->grades.empty()) {
        core::DLog::LogError(fmt::format("No random pet {0} to roll", randomPetId));
        return std::nullopt;
    }
    userdata::PetConfigId pet;
    pet.Tier = DrawDropKey(row->GetTierDropPercentages(), &config::GradeDropPercentage::Grade);
    pet.Rarity = DrawDropKey(row->GetRarityDropPercentages(), &config::RarityDropPercentage::Rarity);
    pet.visualId = visualIdPrefer;
    return pet;
}

void StandInHeroRoster::AddCharacterSkillPoint(int32_t value, userdata::RewardReason reason) {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current == nullptr) {
        core::DLog::LogError("Skill points not granted: the account has no hero");
        return;
    }
    // A hero without skill records gets the empty ones a new hero has.
    if (current->GetCharacterSkillData() == nullptr)
        current->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    current->GetCharacterSkillData()->pointBylevel += value;
    core::DLog::Log(fmt::format("{0} skill point(s) for {1}", value, helpers::EnumToString(reason)));
}

void StandInHeroRoster::AddNewSkillNotice(std::vector<std::string> skills) {
    core::DLog::Log(fmt::format("New skills to announce: {0}", fmt::join(skills, ", ")));
}

void StandInHeroRoster::RecordLevelUp(int32_t levelBefore, int32_t levelAfter) {
    if (levelUps) levelUps->SetLevelUp(levelBefore, levelAfter);
}

void StandInArena::AddArenaKey(userdata::MainCharacterData& hero, int32_t value) {
    hero.GetDuelArenaData().entryData.AddKey(static_cast<float>(Magnitude(value)));
}

void StandInArena::NewDay(userdata::MainCharacterData& hero) { hero.GetDuelArenaData().todayData = {}; }

void StandInRaid::AddCharacterRaidEntry(int32_t value) {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current == nullptr) return;
    current->GetRaidData().dailyEntry.AddKey(static_cast<float>(Magnitude(value)));
}

void StandInRaid::CheckUnlockRaid() {
    if (unlocks) unlocks->CheckUnlockRaid();
}

void StandInRaid::NewDay(userdata::MainCharacterData& hero) { hero.GetRaidData().dailyEntry.SetKeyToMax(); }

void StandInShop::ShowShopTreasureChestFx(std::vector<std::shared_ptr<userdata::ItemInfo>> items, bool,
                                          std::function<void()> finish) {
    core::DLog::Log(fmt::format("The chest effect is not in the game yet; {0} item(s) shown at once", items.size()));
    if (finish) finish();
}

void StandInShop::SetReceivedUltimateItem(userdata::MainCharacterData&) { receivedUltimateItem = true; }

void StandInShop::ResetVendorRefresh(userdata::MainCharacterData& hero) { hero.GetShopVendorData().refreshCount = 0; }

std::vector<int32_t> StandInShop::FirstTimePurchaseOfferLevels(int32_t level) {
    const auto tables = configs ? configs() : nullptr;
    const auto offers = tables ? tables->GetConfig<config::FirstTimePurchaseConfig>() : nullptr;
    std::vector<int32_t> levels;
    if (offers)
        for (const config::FirstTimePurchaseProductInfo* offer : offers->GetProductInfos(level))
            levels.push_back(offer->level);
    return levels;
}

void StandInLiveEvents::AddEventDemonToken(int32_t value, userdata::RewardReason reason) {
    core::DLog::Log(fmt::format("{0} war token(s) for {1}: no invasion event runs", value,
                                helpers::EnumToString(reason)));
}

void StandInLiveEvents::AddCrystalSpent(userdata::MainCharacterData& hero, int32_t amount) {
    int32_t& spent = hero.GetMoreThanCrystalEventData().totalCrystalSpent;
    spent = static_cast<int32_t>(std::min<int64_t>(int64_t{spent} + amount, std::numeric_limits<int32_t>::max()));
}

void StandInLiveEvents::CampaignCheckIn() { core::DLog::Log("Seven-day campaign: check-in"); }

void StandInLiveEvents::CampaignLevel(int32_t level) {
    core::DLog::Log(fmt::format("Seven-day campaign: hero level {0}", level));
}

void StandInLiveEvents::SetDisableNotification(bool isDisabled) {
    core::DLog::Log(isDisabled ? "Local notifications: off" : "Local notifications: on");
}

namespace {

// The shell's keys and the defaults the game ships with.
const platform::cloud::ConfigValue* BuiltInDefault(const std::string& key) {
    static const platform::cloud::ConfigValue resetEnabled("false");
    static const platform::cloud::ConfigValue resetDay("Saturday");
    if (key == "reset_iap_enabled") return &resetEnabled;
    if (key == "reset_iap_dow") return &resetDay;
    return nullptr;
}

platform::cloud::ConfigValue ValueOf(const platform::cloud::RemoteConfig* remote, const std::string& key) {
    platform::cloud::ConfigValue value = remote ? remote->GetValue(key) : platform::cloud::ConfigValue();
    if (value.StringValue().empty())
        if (const auto* fallback = BuiltInDefault(key)) return *fallback;
    return value;
}

}  // namespace

bool StandInAnalytics::GetBool(const std::string& key) { return ValueOf(remote.get(), key).BooleanValue(); }

std::string StandInAnalytics::GetString(const std::string& key) { return ValueOf(remote.get(), key).StringValue(); }

}  // namespace app
