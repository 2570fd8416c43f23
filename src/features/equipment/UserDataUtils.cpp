/*
 * Builds new heroes from the config tables and answers what a hero's power is and how much
 * experience a level takes. The first CreateCharacter does the building: starting data,
 * currencies, key counters, empty records, the kit, then level and skills. The second one calls it
 * and hands the result to an account, and InitDataTest sits on top of that. Missing starting data
 * means no hero at all, while most other missing tables are logged and leave a hero with less in
 * it. GetCharacterTotalPower works through GenerateHeroDataWithEquipment, so the power it gives
 * includes worn pieces and mastery.
 */
#include "features/equipment/UserDataUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "config/economy/WorldMapUtils.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/pets/GeneratePetLogic.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/CharacterInitData.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/liveops/KeyConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/arena/PowerCalculator.h"
#include "features/equipment/HeroWornEquipment.h"
#include "helpers/CharacterCreationContext.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/Random.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/SkillEquippedData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/UserData.h"

namespace app {

namespace {

// A rolled pet takes any look its rarity offers.
constexpr int32_t kNoPreferredPetLook = -1;

// The free context leaves the switch and takes the common return, as would a value outside the
// three cases. The result points into the selection table, so the caller keeps that table alive
// while reading it.
const config::CharacterInitData* StartingDataOf(const config::CharacterSelectionConfig& selection, int32_t groupId,
                                                int32_t subId, helpers::CharacterCreationContext context) {
    switch (context) {
        case helpers::CharacterCreationContext::Demo: return selection.GetCharacterInitDemoData(groupId, subId);
        case helpers::CharacterCreationContext::Paid: return selection.GetCharacterInitPaidData(groupId, subId);
        case helpers::CharacterCreationContext::Free: break;
    }
    return selection.GetCharacterInitData(groupId, subId);
}

// The experience that reaches the level on the hero's curve; the curve's
// last row for a level beyond it, nothing without a curve.
void SetStartingLevel(userdata::MainCharacterData& hero, int32_t level, const config::HeroConfig& heroes) {
    const auto* curve = heroes.GetListUserExp(hero.groupId, hero.subId);
    if (curve == nullptr || curve->empty()) return;
    // Starting from the first row means a level below the whole curve still gets an experience
    // value.
    const config::HeroLevelStats* reached = curve->front();
    for (const config::HeroLevelStats* row : *curve) {
        // The last matching row in list order wins, so the curve has to be sorted by rising level.
        // With rows for levels 1, 2 and 3, level 2 stops at row 2 and level 5 ends at row 3.
        if (row->level <= level) reached = row;
    }
    hero.UpdateNewExpFormala(reached->expNeededToReachLevel);
}

// The stamina and video-point counters as the key table sets them.
void SetStartingKeys(userdata::MainCharacterData& hero, config::ConfigManager& configs) {
    const auto keys = configs.GetConfig<config::KeyConfig>();
    if (!keys) {
        core::DLog::LogError(fmt::format("Hero group {0} starts without stamina settings: there is no key table", hero.groupId));
        return;
    }
    // A throw from either lookup is logged here and goes no further, so the rest of the hero is
    // still made.
    try {
        const auto& stamina = keys->GetStaminaConfig();
        hero.SetStaminaKeyConfig(stamina.max, stamina.intervalInSeconds);
        const auto& videoPoints = keys->GetVideoPointConfig();
        hero.SetVideoPointConfig(videoPoints.max, videoPoints.intervalInSeconds);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("Hero group {0} starts without stamina settings: {1}", hero.groupId, failure.what()));
    }
}

// The shop bundle whose rewards come with the hero: the one asked for when
// its data lists it, else one of its bundles at random; none without any.
std::optional<int32_t> StartingBundleOf(const config::CharacterInitData& start, std::optional<int32_t> asked) {
    const auto& bundles = start.productIdsFromShopBundle;
    // An id the data doesn't list is dropped without a log, and the random choice below decides
    // instead. With bundles 11 and 12, asking for 12 gives 12, while asking for 40 gives 11 or 12.
    if (asked && std::find(bundles.begin(), bundles.end(), *asked) != bundles.end()) return asked;
    // This has to come before the draw, which needs at least one entry to index.
    if (bundles.empty()) return std::nullopt;
    return bundles[static_cast<std::size_t>(helpers::Utils::RandomRange(0, static_cast<int32_t>(bundles.size())))];
}

// Puts a new piece into the hero's inventory and on the hero, in its slot.
void AddWornPiece(userdata::MainCharacterData& hero, const userdata::EquipmentConfigId& piece) {
    // The inventory comes first because the worn record names a piece by its collectID, which is
    // read from the record that AddNewEquipment returns.
    const userdata::EquipmentCollectData& added = hero.GetInventoryData()->AddNewEquipment(piece);
    hero.GetCharacterEquippedEquipmentData()->EquipEquipment(piece.EquipmentType, added.collectID,
                                                             config::SlotType::DEFAULT);
}

// Each random pet of the starting bundle that the random-pet table knows,
// rolled with no preferred look, kept, and put into the hero's pet slot.
void GiveStartingPets(userdata::MainCharacterData& hero, const std::vector<int32_t>& randomPets,
                      config::ConfigManager& configs) {
    // Leaving before the tables are fetched keeps a hero without random pets from logging missing
    // pet tables.
    if (randomPets.empty()) return;
    const auto cards = configs.GetConfig<config::RandomPetConfig>();
    const auto generation = configs.GetConfig<config::PetGenerationConfig>();
    const auto looks = configs.GetConfig<config::PetVisualConfig>();
    // All three tables are needed: one to know the id, and the other two to build the pet
    // generator.
    if (!cards || !generation || !looks) {
        core::DLog::LogError(fmt::format("Hero group {0} starts without its pet: there are no pet tables", hero.groupId));
        return;
    }
    for (const int32_t id : randomPets) {
        if (cards->GetRandomPet(id) == nullptr) continue;
        const std::optional<userdata::PetConfigId> pet =
            config::GeneratePetLogic(*generation, *looks).Generate(id, *cards, kNoPreferredPetLook);
        // A roll may give no pet; that id is skipped and the next one is still tried.
        if (!pet) continue;
        // The pet is added to the inventory first, since the pet slot is filled by the collectID
        // the new record carries.
        hero.GetPetEquippedData().EquipPet(hero.GetInventoryData()->AddNewPet(*pet).collectID);
    }
}

// The starting pieces of the hero's data in slot order, then the random
// equipment of the bundle (a piece of a slot already filled takes its place
// on the hero, the earlier one stays in the inventory), then the bundle's
// pets: each rolled, kept, and the last one worn.
void GiveStartingKit(userdata::MainCharacterData& hero, const config::CharacterInitData& start,
                     std::optional<int32_t> bundleId, config::ConfigManager& configs) {
    // The hero's own six ids stand ahead of the bundle's, and this order decides what is worn. If
    // the starting weapon rolls a sword and a bundle id then rolls an axe for the same slot, both
    // are in the inventory and the axe is on the hero.
    std::vector<int32_t> randomEquipment = {start.weapon, start.helmet, start.chestArmor, start.pant, start.amulet, start.ring};
    std::vector<int32_t> randomPets;
    // Without a bundle or a shop table the kit is just the six starting pieces, with no pets and
    // no log.
    const auto shop = bundleId ? configs.GetConfig<config::ShopConfig>() : nullptr;
    if (shop) {
        for (const config::BundlePackageRewardInfo* reward : shop->GetBundlePackageRewardInfos(*bundleId)) {
            // Only these two reward types are picked up here; other rewards of the bundle are
            // passed over.
            if (reward->GetItemType() == userdata::ItemType::RandomEquipment) randomEquipment.push_back(reward->rewardValue);
            if (reward->GetItemType() == userdata::ItemType::RandomPet) randomPets.push_back(reward->rewardValue);
        }
    }
    // Made on first use and then shared by the remaining pieces. Its creation sits inside the try
    // below, so if it throws, the pointer is still null and the next id tries again.
    std::shared_ptr<config::AbsCharacterGenerateEquipmentLogic> generator;
    for (const int32_t id : randomEquipment) {
        // An id of zero or less stands for no piece and is skipped without a log.
        if (id <= 0) continue;
        // The try is per piece, so one id that cannot be rolled costs the hero that piece and not
        // the rest of the kit.
        try {
            if (!generator) generator = config::GenerateEquipmentLogic(configs, hero.groupId);
            auto& random = platform::engine::EngineRandom();
            // Both random arguments are the same engine generator, so their draws advance one
            // shared sequence.
            AddWornPiece(hero, generator->Generate(id, nullptr, nullptr, random, random));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("Hero group {0} starts without random equipment {1}: {2}", hero.groupId, id,
                                             failure.what()));
        }
    }
    GiveStartingPets(hero, randomPets, configs);
}

}  // namespace

// The caller owns the hero returned here, and no account knows of it. Once the starting data is
// found a hero is returned, even when the key or hero table is missing.
std::unique_ptr<userdata::MainCharacterData> UserDataUtils::CreateCharacter(int32_t groupId, int32_t subId,
                                                                            helpers::CharacterCreationContext context,
                                                                            config::ConfigManager& configs,
                                                                            std::optional<int32_t> bundleId) {
    const auto selection = configs.GetConfig<config::CharacterSelectionConfig>();
    // A missing selection table and a missing row both give null here and share the one log below.
    const config::CharacterInitData* start = selection ? StartingDataOf(*selection, groupId, subId, context) : nullptr;
    if (start == nullptr) {
        core::DLog::LogError(fmt::format("No {0} starting data for hero {1}_{2}: no hero created",
                                         helpers::EnumToString(context), groupId, subId));
        return nullptr;
    }
    auto hero = std::make_unique<userdata::MainCharacterData>();
    hero->groupId = groupId;
    hero->subId = subId;
    hero->AddSoul(start->soul, "CharacterInit", userdata::RewardReason::CharacterInit2);
    hero->AddCrystal(start->crystal, "CharacterInit", userdata::RewardReason::CharacterInit2);
    SetStartingKeys(*hero, configs);
    hero->SetWorldMapData(config::WorldMapUtils::CreateWorldMapData(configs));
    // The inventory and the worn record must both be set before GiveStartingKit, because
    // AddWornPiece uses the two pointers without checking them.
    hero->SetInventoryData(std::make_unique<userdata::InventoryData>());
    hero->SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    hero->SetTimeCreateCharacter(helpers::TimeUtils::CurrentTimeInSecond());
    hero->GetPreset(userdata::Preset::PVE).Init();
    GiveStartingKit(*hero, *start, StartingBundleOf(*start, bundleId), configs);
    if (const auto heroes = configs.GetConfig<config::HeroConfig>()) {
        SetStartingLevel(*hero, start->level, *heroes);
        // The skills go to the adventure preset, the same one initialised above.
        config::SkillDataUtils::GenerateSkillDataInit(*start, *hero, userdata::Preset::PVE, *heroes);
    } else {
        core::DLog::LogError(fmt::format("Hero {0}_{1} starts without level or skills: there is no hero table", groupId, subId));
    }
    return hero;
}

// The account takes ownership of the new hero, so the pointer returned is only borrowed from it.
// When no hero could be made the account is left as it was.
userdata::MainCharacterData* UserDataUtils::CreateCharacter(userdata::UserData& userData, int32_t groupId,
                                                            int32_t subId, helpers::CharacterCreationContext context,
                                                            config::ConfigManager& configs, std::optional<int32_t> bundleId) {
    std::unique_ptr<userdata::MainCharacterData> hero = CreateCharacter(groupId, subId, context, configs, bundleId);
    return hero ? &userData.AddCharacter(std::move(hero)) : nullptr;
}

// The progress makes the bare fighter for the level given, which need not be the hero's own; worn
// pieces and mastery are then set on it. Callers have to check for null before using it.
std::shared_ptr<config::HeroData> UserDataUtils::GenerateHeroDataWithEquipment(userdata::MainCharacterData& hero,
                                                                               int32_t level,
                                                                               dungeon::HeroProgress& progress) {
    std::shared_ptr<config::HeroData> data = progress.GenerateHeroData(hero, level);
    if (data == nullptr) return nullptr;
    data->SetListEquipment(features::HeroWornEquipment::Of(hero));
    data->SetMasteryData(hero.GetMasteryData());
    return data;
}

int32_t UserDataUtils::GetCharacterTotalPower(userdata::MainCharacterData& hero, dungeon::HeroProgress& progress) {
    // The try spans the level lookup, the fighter and the stats, so a throw from any of them ends
    // as a logged 0. A caller can't tell that 0 from a calculated one without the log.
    try {
        const auto data = GenerateHeroDataWithEquipment(hero, progress.Level(hero), progress);
        if (data == nullptr) {
            core::DLog::LogError(fmt::format("No fighter data for hero group {0}: its power is 0", hero.groupId));
            return 0;
        }
        // The total is taken after the equipment and mastery were set on the data, so both can
        // count in it.
        const std::unique_ptr<config::EntityAbilities> stats = data->GetTotalStats();
        return features::PowerCalculator::Of(*stats).Calculate();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The power of hero group {0} cannot be made: {1}", hero.groupId, failure.what()));
        return 0;
    }
}

std::shared_ptr<userdata::UserData> UserDataUtils::InitDataTest(int32_t groupId, int32_t subId,
                                                                config::ConfigManager& configs) {
    auto account = std::make_shared<userdata::UserData>();
    account->InitData();
    // No bundle id is passed, so when the starting data lists bundles one is drawn at random, and
    // two accounts made alike can hold different kits.
    if (userdata::MainCharacterData* hero =
            CreateCharacter(*account, groupId, subId, helpers::CharacterCreationContext::Free, configs)) {
        // The id is read from the hero the account returned, since it is given when the hero is
        // added.
        account->SetSelectCharacter(hero->id);
    }
    return account;
}

int32_t UserDataUtils::GetExpNeedToUpToLevel(int32_t groupId, int32_t subId, int32_t level,
                                             config::ConfigManager& configs) {
    const auto heroes = configs.GetConfig<config::HeroConfig>();
    const auto* curve = heroes ? heroes->GetListUserExp(groupId, subId) : nullptr;
    if (curve != nullptr) {
        for (const config::HeroLevelStats* row : *curve) {
            // Only an exact level counts here, unlike in SetStartingLevel, which falls back to a
            // nearby row. With rows for levels 1 to 3, asking for level 5 leaves the loop and
            // gives 9999999.
            if (row->level == level) return row->expNeededToReachLevel;
        }
    }
    // Reached alike for a missing hero table, a missing curve and a level without a row.
    return kExpOfUnknownLevel;
}

}  // namespace app
