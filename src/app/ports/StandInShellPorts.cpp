/*
 * Carries out the shell's reward, new-day, shop and analytics requests on the hero's records, the
 * config tables and the remote configuration. The generators roll or look up a reward and store
 * nothing; the inventory methods store it, creating the inventory on first use and giving new
 * items the smallest free id. Runes and materials that would overflow their stack are refused
 * whole, while boost items and spent crystals stop at the int32 limit. Sources are optional, and a
 * method without its source answers empty, false or a default, or does nothing. Analytics reads go
 * through ValueOf, which supplies the built-in defaults.
 */
#include "app/ports/StandInShellPorts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

#include "app/levelup/CharacterLevelUpCacheData.h"
#include "app/standins/StandInDraws.h"
#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopUtils.h"
#include "core/DLog.h"
#include "dungeon/ports/FeatureUnlocks.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/RandomRewards.h"
#include "features/liveevents/EventWindow.h"
#include "features/shop/ShopUtils.h"
#include "helpers/EnumNames.h"
#include "helpers/FeatureUtils.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace app {

namespace {

// The inventory methods below all enter through here, so none of them has to test for null. The
// hero keeps ownership of what the reference names.
userdata::InventoryData& InventoryOf(userdata::MainCharacterData& hero) {
    // A hero without an inventory gets the empty one a new hero has.
    if (hero.GetInventoryData() == nullptr) hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    return *hero.GetInventoryData();
}

// The smallest positive id whose decimal text is not a key of the map.
template <class Map>
int32_t SmallestFreeKey(const Map& items) {
    // With keys "1", "2" and "4" taken the answer is 3. An id freed by a removal is given out
    // again, so an id is unique only among the items held now.
    int32_t id = 1;
    while (items.Contains(std::to_string(id))) ++id;
    return id;
}

// The smallest positive collect id no stack of the list uses.
template <class Stack>
int32_t SmallestFreeStackId(const std::vector<Stack>& stacks, int32_t Stack::*collectId) {
    // The loop needs no upper bound: n stacks can occupy at most n ids, so a free one is found by
    // n + 1. Ids 1 and 3 in use give 2.
    for (int32_t id = 1;; ++id) {
        bool used = false;
        for (const Stack& stack : stacks) used = used || stack.*collectId == id;
        if (!used) return id;
    }
}

// The sum is made in 64 bits so that it cannot overflow before it is compared: a stack of
// 2147483640 takes 7 more but not 8. Negative amounts never fit, and 0 does.
bool FitsOnto(int32_t held, int32_t amount) {
    return amount >= 0 && int64_t{held} + amount <= std::numeric_limits<int32_t>::max();
}

// The smallest int32 has no positive counterpart and std::abs on it is undefined, so it answers
// the largest int32. Other values lose only their sign: -3 gives 3.
int32_t Magnitude(int32_t value) {
    return value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(value);
}

}  // namespace

// The roll depends on the random equipment id alone; the list passed with it is ignored. Callers
// must expect nullopt, which is also the answer without a roller.
std::optional<userdata::EquipmentConfigId> StandInEquipmentInventory::GenerateEquipment(
    int32_t randomEquipmentId, const std::vector<int32_t>&) {
    return rolls ? rolls->GenerateEquipment(randomEquipmentId) : std::nullopt;
}

// Answers the stored item, not a copy, so the caller can go on filling it in and the hero's
// inventory changes with it.
userdata::EquipmentCollectData& StandInEquipmentInventory::AddNewEquipment(userdata::MainCharacterData& hero,
                                                                           const userdata::EquipmentConfigId& configId) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::EquipmentCollectData added;
    added.collectID = SmallestFreeKey(inventory.equipmentCollectDatas);
    added.configId = configId;
    // Has to follow the copy of configId, which would otherwise put the caller's collect id back.
    // The item and its config id then agree.
    added.configId.collectId = added.collectID;
    // The key is built before the item is moved into the map, and then serves to find it again.
    const std::string key = std::to_string(added.collectID);
    inventory.equipmentCollectDatas.Set(key, std::move(added));
    return *inventory.equipmentCollectDatas.Find(key);
}

userdata::PetCollectData& StandInEquipmentInventory::AddNewPet(userdata::MainCharacterData& hero,
                                                               const userdata::PetConfigId& petConfigId) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::PetCollectData added;
    added.collectID = SmallestFreeKey(inventory.petCollectDatas);
    // Unlike equipment, a pet keeps the config id exactly as it was given; the new collect id is
    // set on the pet only.
    added.PetConfigId = petConfigId;
    const std::string key = std::to_string(added.collectID);
    inventory.petCollectDatas.Set(key, std::move(added));
    return *inventory.petCollectDatas.Find(key);
}

// Adds the whole number or nothing. On false the stacks and their ledgers are unchanged, so the
// caller can tell that the reward was not given.
bool StandInEquipmentInventory::AddRune(userdata::MainCharacterData& hero, userdata::RuneType type,
                                        userdata::RuneRarity rarity, int32_t number, userdata::RewardReason reason) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::Rune* stack = nullptr;
    // The search does not stop at the first match, so if several stacks share a type and rarity
    // the last one takes the runes.
    for (userdata::Rune& rune : inventory.runes)
        if (rune.type == type && rune.rarity == rarity) stack = &rune;
    // Tested before a stack is created, so a refused amount leaves no empty stack behind. A
    // missing stack counts as holding 0.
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
        // The pointer is taken only after push_back, which may move the vector's elements and
        // leave earlier pointers dangling.
        stack = &inventory.runes.back();
    }
    stack->SetCount(stack->count() + number);
    // The ledger totals what came in for each reason by its enum name, and gets the same number as
    // the stack so that the two stay in step.
    userdata::LedgerTotals::AddTo(stack->RuneLogData.logAdd, std::string(helpers::EnumToString(reason)), number);
    return true;
}

// Follows the same course as AddRune: find the stack by type and rarity, test that the amount
// fits, create the stack if needed, then raise the quantity and the ledger together.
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
        // Materials are numbered on their own, so a material and a rune may carry the same id.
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

// Boost items are held one stack per type, keyed by the type's enum name, so renaming an enum
// value would part a hero from the stack saved under the old name.
void StandInEquipmentInventory::AddQuantityOfBoostItem(userdata::MainCharacterData& hero, userdata::BoostItemType type,
                                                       int32_t quantity) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    const std::string key(helpers::EnumToString(type));
    userdata::BoostItemCollectData* stack = inventory.boostItemCollectDatas.Find(key);
    if (stack == nullptr) {
        userdata::BoostItemCollectData created;
        created.BoostItemType = type;
        // The entry is created before the quantity is looked at, so a call with 0 or less still
        // leaves a stack of that type in the inventory.
        inventory.boostItemCollectDatas.Set(key, created);
        stack = inventory.boostItemCollectDatas.Find(key);
    }
    if (quantity <= 0) return;
    // Adding 10 to 2147483640 stops at 2147483647 and the rest is dropped, where runes and
    // materials would be refused.
    stack->quantity = static_cast<int32_t>(
        std::min<int64_t>(int64_t{stack->quantity} + quantity, std::numeric_limits<int32_t>::max()));
}

std::optional<userdata::Rune> StandInCrafting::GenerateRandomRune(int32_t randomRuneId) {
    return rolls ? rolls->GenerateRandomRune(randomRuneId) : std::nullopt;
}

// Needs the craft table to turn a config id into a type and rarity, the pair AddMaterial finds its
// stack by. No table and an unknown id both give nullopt.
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
    // Both lists must have entries, because the draws below need something to choose from. The
    // failure is logged, so a wrong id in a reward table shows up.
    if (row == nullptr || row->rarities.empty() || row->grades.empty()) {
        core::DLog::LogError(fmt::format("No random pet {0} to roll", randomPetId));
        return std::nullopt;
    }
    userdata::PetConfigId pet;
    // Tier and rarity are two separate draws, each over its own drop percentages, so one does not
    // influence the other.
    pet.Tier = DrawDropKey(row->GetTierDropPercentages(), &config::GradeDropPercentage::Grade);
    pet.Rarity = DrawDropKey(row->GetRarityDropPercentages(), &config::RarityDropPercentage::Rarity);
    // The look is not rolled: the preferred visual id is taken as it is.
    pet.visualId = visualIdPrefer;
    return pet;
}

void StandInHeroRoster::AddCharacterSkillPoint(int32_t value, userdata::RewardReason reason) {
    // The points go to whichever hero is current at the time of the call, since the caller names
    // none.
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (current == nullptr) {
        core::DLog::LogError("Skill points not granted: the account has no hero");
        return;
    }
    // A hero without skill records gets the empty ones a new hero has.
    if (current->GetCharacterSkillData() == nullptr)
        current->SetSkillData(std::make_unique<userdata::CharacterSkillData>());
    // The points land in the by-level count whatever the reason; the reason reaches only the log.
    current->GetCharacterSkillData()->pointBylevel += value;
    core::DLog::Log(fmt::format("{0} skill point(s) for {1}", value, helpers::EnumToString(reason)));
}

void StandInHeroRoster::AddNewSkillNotice(std::vector<std::string> skills) {
    core::DLog::Log(fmt::format("New skills to announce: {0}", fmt::join(skills, ", ")));
}

void StandInHeroRoster::RecordLevelUp(int32_t levelBefore, int32_t levelAfter) {
    // The levels are handed to the shared cache for others to read; without a cache the level-up
    // goes unrecorded.
    if (levelUps) levelUps->SetLevelUp(levelBefore, levelAfter);
}

void StandInArena::AddArenaKey(userdata::MainCharacterData& hero, int32_t value) {
    // The sign is dropped, so -2 adds two entries just as 2 does. This method cannot take entries
    // away.
    hero.GetDuelArenaData().entryData.AddKey(static_cast<float>(Magnitude(value)));
}

// Replaces only the record of the day; the entry counter in the same arena data keeps its value.
void StandInArena::NewDay(userdata::MainCharacterData& hero) { hero.GetDuelArenaData().todayData = {}; }

void StandInRaid::AddCharacterRaidEntry(int32_t value) {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    // Without a current hero the entries are dropped without a log line.
    if (current == nullptr) return;
    current->GetRaidData().dailyEntry.AddKey(static_cast<float>(Magnitude(value)));
}

void StandInRaid::CheckUnlockRaid() {
    if (unlocks) unlocks->CheckUnlockRaid();
}

// The day's entries are set back to the maximum whatever was left, in contrast to the arena, whose
// counter is not touched by a new day.
void StandInRaid::NewDay(userdata::MainCharacterData& hero) { hero.GetRaidData().dailyEntry.SetKeyToMax(); }

void StandInShop::ShowShopTreasureChestFx(std::vector<std::shared_ptr<userdata::ItemInfo>> items, bool,
                                          std::function<void()> finish) {
    core::DLog::Log(fmt::format("The chest effect is not in the game yet; {0} item(s) shown at once", items.size()));
    // The callback runs before this method returns, so whatever it relies on must be in place
    // before the call. An empty one is allowed.
    if (finish) finish();
}

// The mark is kept in this object and not in the hero's records, so it does not tell one hero from
// another.
void StandInShop::SetReceivedUltimateItem(userdata::MainCharacterData&) { receivedUltimateItem = true; }

void StandInShop::ResetVendorRefresh(userdata::MainCharacterData& hero) { hero.GetShopVendorData().refreshCount = 0; }

// The levels keep the order in which the table lists the offers, and a missing table gives the
// same empty list as a level without offers.
std::vector<int32_t> StandInShop::FirstTimePurchaseOfferLevels(int32_t level) {
    const auto tables = configs ? configs() : nullptr;
    const auto offers = tables ? tables->GetConfig<config::FirstTimePurchaseConfig>() : nullptr;
    std::vector<int32_t> levels;
    if (offers)
        for (const config::FirstTimePurchaseProductInfo* offer : offers->GetProductInfos(level))
            levels.push_back(offer->level);
    return levels;
}

bool StandInShop::HasBoughtFirstTopUp(userdata::MainCharacterData& hero) {
    return !hero.GetFirstTopUpBoughtData().skuOfProductBought.empty();
}

std::optional<bool> StandInShop::IsBundleProductBought(userdata::MainCharacterData& hero, int32_t productId) {
    const auto tables = configs ? configs() : nullptr;
    const auto shop = tables ? tables->GetConfig<config::ShopConfig>() : nullptr;
    // A product the table does not list is answered with nullopt, so that callers can tell "not on
    // sale" from "not bought yet".
    if (!shop || shop->GetBundlePackageProductInfo(productId) == nullptr) return std::nullopt;
    return hero.GetBundlePackageBoughtData().bought.Contains(std::to_string(productId));
}

bool StandInShop::IsUseOldLevelUpPackage(userdata::MainCharacterData& hero) {
    const auto tables = configs ? configs() : nullptr;
    const auto shop = tables ? tables->GetConfig<config::ShopConfig>() : nullptr;
    // Without the shop table the rule cannot be worked out, and the answer is false.
    return shop && features::ShopUtils::IsUseOldLevelUpPackage(hero, *shop);
}

std::vector<LevelUpPackageOffer> StandInShop::LevelUpPackagesAtLevel(int32_t level) {
    const auto tables = configs ? configs() : nullptr;
    const auto packages = tables ? tables->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    std::vector<LevelUpPackageOffer> offers;
    if (!packages) return offers;
    for (const config::NewLevelUpPackageProductInfo* product : packages->GetProductInfosWithLevel(level)) {
        const auto& rewards = packages->GetRewardInfos(product->productId);
        // The reward rows are taken in table order, and the last one tells how far the package
        // reaches: rows at 5, 15 and 25 give 25, and no rows give 0.
        offers.push_back({product->productId, product->level, rewards.empty() ? 0 : rewards.back().level});
    }
    return offers;
}

std::optional<BoughtLevelUpPackage> StandInShop::LastestLevelUpPackageBought(
    userdata::MainCharacterData& hero) {
    const userdata::NewLevelUpPackageBoughtData* bought = hero.GetLastestLevelUpPackageBought();
    if (bought == nullptr) return std::nullopt;
    const auto tables = configs ? configs() : nullptr;
    const auto packages = tables ? tables->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    // Needs both the purchase record and the table: one holds what was claimed, the other what
    // there is to claim. A missing table reads as nothing left.
    const bool unclaimed = packages && !features::ShopUtils::HasClaimedAllRewards(*bought, *packages);
    return BoughtLevelUpPackage{bought->GetProductId(), unclaimed};
}

std::optional<int32_t> StandInShop::LevelUpPackageLevel(int32_t productId) {
    const auto tables = configs ? configs() : nullptr;
    const auto packages = tables ? tables->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    const config::NewLevelUpPackageProductInfo* product =
        packages ? packages->FindPackageProductInfoByProductId(productId) : nullptr;
    // An unknown product and a missing table look alike to the caller.
    if (product == nullptr) return std::nullopt;
    return product->level;
}

bool StandInShop::HasBoughtNewSubscription(userdata::MainCharacterData& hero) {
    return hero.GetNewSubscriptionPackageBoughtData().HasBought();
}

bool StandInShop::HasBoughtAnyPackage(userdata::MainCharacterData& hero, PackageFamily family) {
    const auto tables = configs ? configs() : nullptr;
    const auto shop = tables ? tables->GetConfig<config::ShopConfig>() : nullptr;
    if (!shop) return false;
    std::vector<const config::BundlePackageProductInfo*> products;
    // Each family has its own product list, but all of them are checked against the same bundle
    // purchase record. A new family needs a case here, or it always reads as not bought.
    switch (family) {
        case PackageFamily::Pet: products = shop->GetPetPackageProductInfos(); break;
        case PackageFamily::Rune: products = shop->GetRunePackageProductInfos(); break;
        case PackageFamily::Ancient: products = shop->GetAncientPackageProductInfos(); break;
        case PackageFamily::Accessory: products = shop->GetAccessoryPackageProductInfos(); break;
    }
    const auto& bought = hero.GetBundlePackageBoughtData().bought;
    return std::any_of(products.begin(), products.end(), [&bought](const config::BundlePackageProductInfo* product) {
        return bought.Contains(std::to_string(product->productId));
    });
}

double StandInShop::DoubleExpBuffTimeRemaining(userdata::MainCharacterData& hero) {
    const userdata::DoubleExpBoughtData& buff = hero.GetDoubleExpBoughtData();
    return static_cast<double>(config::ShopUtils::GetDoubleExpBuffTimeRemaining(buff.timePurchased, buff.duration));
}

std::optional<PiggyBankOffer> StandInShop::NextPiggyBankItem(userdata::MainCharacterData& hero,
                                                                      userdata::PiggyBankType type) {
    const auto tables = configs ? configs() : nullptr;
    const auto banks = tables ? tables->GetConfig<config::PiggyBankConfig>() : nullptr;
    // The purchased count selects the bank on offer, so it changes only when a purchase is
    // recorded, not when the saved value grows.
    const config::PiggyBankItem* item =
        banks ? banks->GetPiggyBankItem(type, hero.GetPiggyBankData(type).GetPurchasedCount()) : nullptr;
    if (item == nullptr) return std::nullopt;
    return PiggyBankOffer{item->lv, item->icon};
}

int32_t StandInShop::PiggyBankSavedValue(userdata::MainCharacterData& hero, userdata::PiggyBankType type) {
    return hero.GetPiggyBankData(type).GetSavedValue();
}

// Tokens are not stored anywhere; the log line is the only trace of them.
void StandInLiveEvents::AddEventDemonToken(int32_t value, userdata::RewardReason reason) {
    core::DLog::Log(fmt::format("{0} war token(s) for {1}: no invasion event runs", value,
                                helpers::EnumToString(reason)));
}

void StandInLiveEvents::AddCrystalSpent(userdata::MainCharacterData& hero, int32_t amount) {
    int32_t& spent = hero.GetMoreThanCrystalEventData().totalCrystalSpent;
    // The total is summed in 64 bits and held at the int32 maximum, so a heavy spender's count
    // stays at the top instead of turning negative. Since spent is a reference, this writes to the
    // hero's record.
    spent = static_cast<int32_t>(std::min<int64_t>(int64_t{spent} + amount, std::numeric_limits<int32_t>::max()));
}

void StandInLiveEvents::CampaignCheckIn() { core::DLog::Log("Seven-day campaign: check-in"); }

void StandInLiveEvents::CampaignLevel(int32_t level) {
    core::DLog::Log(fmt::format("Seven-day campaign: hero level {0}", level));
}

void StandInLiveEvents::SetDisableNotification(bool isDisabled) {
    core::DLog::Log(isDisabled ? "Local notifications: off" : "Local notifications: on");
}

bool StandInLiveEvents::IsCampaignFeatureEnabled() {
    return helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::SevenDaysCampaign);
}

bool StandInLiveEvents::IsEventWindowOpen(const std::string& remoteKey) {
    // Read straight from the remote configuration and not through ValueOf, so the built-in
    // defaults play no part in event windows.
    const std::string text = remote ? remote->GetValue(remoteKey).StringValue() : std::string();
    const std::optional<features::EventWindow> window = features::ParseEventWindow(text);
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

namespace {

// The built-in defaults of the hub's remote integers.
constexpr int32_t kDefaultHotDeal = -1;
constexpr int32_t kDefaultLimitPack = 6;

// The shell's keys and the defaults the game ships with.
const platform::cloud::ConfigValue* BuiltInDefault(const std::string& key) {
    // Static, so the pointers given out stay valid after the function returns.
    static const platform::cloud::ConfigValue resetEnabled("false");
    static const platform::cloud::ConfigValue resetDay("Saturday");
    if (key == "reset_iap_enabled") return &resetEnabled;
    if (key == "reset_iap_dow") return &resetDay;
    return nullptr;
}

// A remote value with any text wins; the built-in one steps in only when the remote is absent or
// its text is empty. Keys without a built-in value get the empty one back.
platform::cloud::ConfigValue ValueOf(const platform::cloud::RemoteConfig* remote, const std::string& key) {
    platform::cloud::ConfigValue value = remote ? remote->GetValue(key) : platform::cloud::ConfigValue();
    if (value.StringValue().empty())
        if (const auto* fallback = BuiltInDefault(key)) return *fallback;
    return value;
}

}  // namespace

// Until the remote sets "reset_iap_enabled", this reads the built-in "false".
bool StandInAnalytics::GetBool(const std::string& key) { return ValueOf(remote.get(), key).BooleanValue(); }

std::string StandInAnalytics::GetString(const std::string& key) { return ValueOf(remote.get(), key).StringValue(); }

// Goes through GetString, so a key's built-in text would be parsed like a remote one. Empty text
// leads to the defaults at the end without an error.
int32_t StandInAnalytics::GetInt(const std::string& key) {
    const std::string text = GetString(key);
    int32_t value = 0;
    if (!text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be the number: "7" is taken, while "7 days" stops early and an
        // oversized number sets the error code. Both are logged and replaced by the default.
        if (error == std::errc() && end == text.data() + text.size()) return value;
        core::DLog::LogError(fmt::format("The remote value of '{0}' is not a whole number", key));
    }
    // These two keys have defaults of their own, so an unset limit pack reads 6 and an unset hot
    // deal -1; other keys read 0.
    if (key == "main_scene_limit_pack") return kDefaultLimitPack;
    if (key == "main_scene_hot_deal") return kDefaultHotDeal;
    return 0;
}

void StandInAnalytics::SendGeneralScene(SceneLocation location, double now) {
    if (metric) metric->SendGeneralScene(location, now);
}

void StandInAnalytics::StartTrackGeneralScene(SceneLocation location, double now) {
    if (metric) metric->StartTrackGeneralScene(location, now);
}

void StandInAnalytics::SendShopClickIconInMainScene(userdata::MainCharacterData&, const std::string& name,
                                                    int32_t count) {
    // The hero is not part of the event; a click on "gem" with count 2 is kept as "shop_click_icon
    // gem 2".
    Send(fmt::format("shop_click_icon {0} {1}", name, count));
}

void StandInAnalytics::Send(std::string event) {
    // The log line has to come first, as the text is moved into the list afterwards.
    core::DLog::Log(fmt::format("Analytics: {0}", event));
    sent.push_back(std::move(event));
}

bool StandInAccountFeatures::IsUnlockFeature(helpers::FeatureName feature) {
    return helpers::FeatureUtils::IsUnlockedForPlayer(feature);
}

int32_t StandInAccountFeatures::HighestLevelRequire(helpers::FeatureName feature) {
    const auto tables = configs ? configs() : nullptr;
    const auto table = tables ? tables->GetConfig<config::FeatureUnlockConfig>() : nullptr;
    const config::FeatureUnlockInfo* row = table ? table->GetFeatureUnlockInfo(feature) : nullptr;
    // A missing table or row answers the locked level, so a feature nobody configured does not
    // appear open.
    return row ? row->highestLevelRequire : helpers::FeatureUtils::kLevelWhenLocked;
}

int32_t StandInAccountFeatures::HeroLevel(const userdata::MainCharacterData& hero) {
    // Level 0 stands for "not known" when there is no progress source.
    return progress ? progress->Level(hero) : 0;
}

}  // namespace app
