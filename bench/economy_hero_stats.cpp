// The total stats of a fully equipped hero: six pieces, two relics and four
// cosmetics with their bonus stats and runes, four trained masteries and a
// pet with share stats, over the shipped tables. Time per call and heap
// allocations per call.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "config/ConfigTables.h"
#include "config/fighters/HeroData.h"
#include "config/registry/ConfigManager.h"
#include "core_AllocationCounter.h"
#include "platform/engine/resources/ContentFolder.h"

namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;
using config::EquipmentType;
using config::Rarity;
using config::StatType;
using userdata::RuneRarity;
using userdata::RuneType;

// Reads in binary mode so the bytes arrive unchanged. A file that can't be opened raises nothing
// here: the stream insertion fails and the result is an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped tables, read through a registry as the game reads them.
std::shared_ptr<config::ConfigManager> ShippedTables() {
    // The tables are looked up from the running executable's location. A failed look-up throws
    // with its own message, before anything is timed.
    const auto folder = platform::engine::FindContentFolder(platform::engine::ThisExecutable());
    if (!folder.Ok()) throw std::runtime_error(folder.ErrorMessage());
    // Held by a shared pointer because the loader lambda below captures it and lives on in the
    // registry after this function returns.
    auto texts = std::make_shared<std::map<std::string, std::string>>();
    (*texts)[config::GameConfigPathScriptableObject::kResourcePath] =
        ReadFile(folder.Value() / "tools" / "GameConfigPath.json");
    // Only the top level of the folder is read, since this iterator does not descend. The key
    // drops the extension, so config/Heroes.json would be stored as "Config/Heroes".
    for (const auto& entry : fs::directory_iterator(folder.Value() / "config")) {
        if (entry.path().extension() == ".json")
            (*texts)["Config/" + entry.path().stem().string()] = ReadFile(entry.path());
    }
    auto registry = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(),
        [texts](const std::string& path) -> std::optional<std::string> {
            const auto found = texts->find(path);
            // A path with no text gives nullopt, which keeps an absent table distinct from one
            // whose text is empty.
            if (found == texts->end()) return std::nullopt;
            return found->second;
        },
        "1.0.0");
    registry->Init();
    return registry;
}

userdata::EquipmentStat Stat(StatType type, float value) {
    userdata::EquipmentStat stat;
    stat.type = type;
    stat.value = value;
    return stat;
}

// Clears isEmpty along with setting the type and rarity, so the slot is marked as filled.
userdata::RuneSlot Rune(RuneType type) {
    userdata::RuneSlot slot;
    slot.isEmpty = false;
    slot.runeType = type;
    slot.runeRarity = RuneRarity::LEGENDARY;
    return slot;
}

// A LEGENDARY grade-three piece, enhanced and awakened half way.
userdata::EquipmentCollectData Piece(EquipmentType type, StatType mainStat, float value,
                                     std::vector<userdata::RuneSlot> runes) {
    userdata::EquipmentCollectData piece;
    piece.configId.EquipmentType = type;
    piece.configId.Tier = config::EquipmentTier::THREE;
    piece.configId.Rarity = Rarity::LEGENDARY;
    piece.configId.MainStat = Stat(mainStat, value);
    // Each piece gets these same four bonus stats whatever its type, so twelve pieces bring 48
    // bonus entries to the hero's total.
    piece.configId.Stats = {Stat(StatType::BONUS_ATK_PERCENT, 0.05f), Stat(StatType::BONUS_CRIT_CHANCE, 0.02f),
                            Stat(StatType::BONUS_HP_PERCENT, 0.04f), Stat(StatType::BONUS_SKILL_DAMAGE, 0.03f)};
    piece.runeSlots = std::move(runes);
    piece.enhanceLevelObscuredInt = 12;
    piece.awakenExpObscured = 1250;
    return piece;
}

// Builds twelve pieces holding ten runes: two in the weapon, two in each of the three armour
// pieces and one each in the ring and the amulet. Cosmetics and relics get none.
std::vector<userdata::EquipmentCollectData> FullEquipment() {
    auto weapon =
        Piece(EquipmentType::WEAPON, StatType::BONUS_ATK, 150, {Rune(RuneType::OFFENSE), Rune(RuneType::TACTIC)});
    weapon.configId.skillId = "1_1_1001";
    weapon.configId.skillLevel = 1;
    weapon.configId.activeSkills = {{"1_1_1002", 1}};
    weapon.configId.passiveSkills = {{"Rage", 1}};
    // The list takes a copy of the weapon, so its skills have to be set before this line.
    std::vector<userdata::EquipmentCollectData> pieces{weapon};
    for (EquipmentType type : {EquipmentType::CHEST_ARMOR, EquipmentType::HELMET, EquipmentType::PANT}) {
        pieces.push_back(Piece(type, StatType::BONUS_DEF, 60, {Rune(RuneType::DEFENSE), Rune(RuneType::SURVIVAL)}));
    }
    for (EquipmentType type : {EquipmentType::RING, EquipmentType::AMULET}) {
        pieces.push_back(Piece(type, StatType::BONUS_HP, 480, {Rune(RuneType::SURVIVAL)}));
    }
    for (EquipmentType type : {EquipmentType::COSMETIC_WEAPON, EquipmentType::COSMETIC_CHEST_ARMOR,
                               EquipmentType::COSMETIC_HELMET, EquipmentType::COSMETIC_WING}) {
        pieces.push_back(Piece(type, StatType::BONUS_HP, 120, {}));
    }
    for (int32_t skill : {7005, 7010}) {
        auto relic = Piece(EquipmentType::ANCIENT, StatType::BONUS_ATK, 40, {});
        // Set before the push for the same reason; the two relics differ only in this skill id.
        relic.configId.ancientSkills = {{skill, 3}};
        pieces.push_back(relic);
    }
    return pieces;
}

userdata::MasteryData TrainedMastery() {
    userdata::MasteryData mastery;
    // Ids 1 to 4 all get the same values, so the masteries differ by id alone.
    for (int32_t id = 1; id <= 4; ++id) mastery.masteryLevelDatas.push_back({id, 20000, 0});
    return mastery;
}

std::unique_ptr<config::PetData> Pet(std::shared_ptr<config::ConfigManager> registry) {
    userdata::PetCollectData pet;
    pet.PetConfigId.Rarity = Rarity::RARE;
    pet.PetConfigId.Tier = config::EquipmentTier::TWO;
    // These braces put the value first and the type second, the reverse of the Stat helper's
    // arguments.
    pet.PetConfigId.mainStat = {{160, StatType::BONUS_ATK}, {1600, StatType::BONUS_HP}};
    pet.PetConfigId.bonusStats = {{0.04f, StatType::BONUS_ATK_PERCENT}, {0.04f, StatType::BONUS_HP_PERCENT}};
    pet.PetConfigId.shareStats = {{0.06f, userdata::ShareStatType::SHARE_ATK},
                                  {0.06f, userdata::ShareStatType::SHARE_HP},
                                  {0.05f, userdata::ShareStatType::SHARE_SOUL_BONUS}};
    pet.enhanceLevel = 10;
    pet.awakenExp = 600;
    auto record = std::make_unique<config::PetData>(1001, 1, 1, pet, std::move(registry));
    // The pet wears its own ring, apart from the hero's twelve pieces, and it carries the four
    // shared bonus stats too.
    record->SetEquipment({Piece(EquipmentType::RING, StatType::BONUS_HP, 240, {})});
    return record;
}

void BM_FullyEquippedHeroTotalStats(benchmark::State& state) {
    const auto registry = ShippedTables();
    config::HeroData hero(1, 1, 30, registry);
    // The pet receives a copy of the registry pointer, so hero and pet read the same tables.
    hero.SetListEquipment(FullEquipment()).SetMasteryData(TrainedMastery()).SetPetData(Pet(registry));
    // One call ahead of the loop keeps any first-call work out of the time and the allocation
    // count.
    benchmark::DoNotOptimize(hero.GetTotalStats());
    {
        // The inner block ends this object's life before the final_attack counter is added below.
        bench::AllocationsPerIteration allocations(state);
        for (auto _ : state) benchmark::DoNotOptimize(hero.GetTotalStats());
    }
    // Reports the computed attack beside the time, so a change in the result shows up along with a
    // change in speed.
    state.counters["final_attack"] = hero.GetTotalStats()->FinalAttack();
}

BENCHMARK(BM_FullyEquippedHeroTotalStats)->Unit(benchmark::kMicrosecond);

}  // namespace
