// Saving and loading an account of five heroes with full inventories. A save
// is measured beside a raw write of the same bytes, so the cost of the record
// mapping shows as their ratio.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/PersistentFolder.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace GAME_FILE_LOCAL {

using namespace userdata;

constexpr int kHeroes = 5;
constexpr int kEquipmentPerHero = 400;
constexpr int kPetsPerHero = 60;
constexpr int kShardsPerHero = 100;

std::unique_ptr<InventoryData> FullInventory() {
    auto inventory = std::make_unique<InventoryData>();
    for (int i = 1; i <= kEquipmentPerHero; ++i) {
        EquipmentCollectData piece;
        piece.collectID = i;
        piece.configId.collectId = i;
        piece.configId.skillId = "1_1_1003";
        piece.configId.Rarity = config::Rarity::LEGENDARY;
        piece.configId.MainStat = EquipmentStat{1234.5f, config::StatType::BONUS_ATK, 0};
        for (int s = 0; s < 4; ++s) piece.configId.Stats.push_back(EquipmentStat{0.3f * s, static_cast<config::StatType>(s), 0});
        piece.configId.activeSkills.push_back(ActiveSkill{"1_1_1004", 2});
        piece.configId.passiveSkills.push_back(PassiveSkill{"1_1_3001", 1});
        piece.runeSlots.resize(2);
        piece.enhanceLevelObscuredInt = i % 15;
        inventory->equipmentCollectDatas.Set(std::to_string(i), std::move(piece));
    }
    for (int i = 1; i <= kPetsPerHero; ++i) {
        PetCollectData pet;
        pet.collectID = i;
        for (int s = 0; s < 3; ++s) {
            pet.PetConfigId.mainStat.push_back(PetStat{100.0f + s, static_cast<config::StatType>(s)});
            pet.PetConfigId.bonusStats.push_back(PetStat{0.125f * s, static_cast<config::StatType>(s + 7)});
        }
        pet.PetConfigId.shareStats.push_back(PetShareStat{0.05f, ShareStatType::SHARE_ATK});
        inventory->petCollectDatas.Set(std::to_string(i), std::move(pet));
    }
    for (int i = 1; i <= kShardsPerHero; ++i) {
        const MemoryShardCollectData shard{i / 10, i % 10};
        inventory->memoryShardCollectDatas.Set(std::to_string(shard.collectID()), shard);
    }
    for (int type : {10, 20, 30, 40}) {
        for (int rarity : {10, 20, 30, 40, 50}) {
            Rune rune;
            rune.type = static_cast<RuneType>(type);
            rune.rarity = static_cast<RuneRarity>(rarity);
            rune.mCount = type + rarity;
            rune.RuneLogData.logAdd.Set("DungeonEnd", 40);
            inventory->runes.push_back(std::move(rune));
        }
    }
    return inventory;
}

std::unique_ptr<UserData> FullAccount() {
    auto account = std::make_unique<UserData>();
    for (int h = 0; h < kHeroes; ++h) {
        MainCharacterData& hero = account->AddCharacter(std::make_unique<MainCharacterData>());
        hero.SetInventoryData(FullInventory());
        auto map = std::make_unique<WorldMapData>();
        for (int node = 1; node <= 120; ++node) map->nodeDict.Set(std::to_string(node), NodeProgress{NodeStatus::THREE_STAR, node, "", 0});
        hero.SetWorldMapData(std::move(map));
    }
    return account;
}

// A data folder of its own, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()))),
          folder_(platform::engine::PersistentFolder::Open(path_).Value()) {
        folder_->CreateDirectories("data").Value();
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    platform::engine::PersistentFolder& Folder() { return *folder_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<platform::engine::PersistentFolder> folder_;
};

void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration saves the account and then writes the same bytes raw to a
// file beside it, so both meet the same disk; the iteration time is the
// save's, and "save_over_raw" is the ratio of the two totals.
void SaveAgainstRawWrite(benchmark::State& state) {
    ScratchFolder scratch;
    SaveAndLoadDataController controller(scratch.Folder(), {});
    controller.SetTarget(FullAccount());
    controller.ForceSave();
    const std::string bytes = scratch.Folder().ReadText(SaveAndLoadDataController::fileName2).Value();
    const std::string rawPath = std::string(SaveAndLoadDataController::fileName2) + ".raw";
    double saveSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : state) {
        const double save = SecondsOf([&] {
            if (!controller.ForceSave()) state.SkipWithError("the save failed");
        });
        rawSeconds += SecondsOf([&] { scratch.Folder().WriteTextAtomic(rawPath, bytes).Value(); });
        saveSeconds += save;
        state.SetIterationTime(save);
    }
    SetBytes(state, bytes.size());
    const double iterations = static_cast<double>(state.iterations());
    state.counters["save_ms"] = 1000 * saveSeconds / iterations;
    state.counters["raw_write_ms"] = 1000 * rawSeconds / iterations;
    state.counters["save_over_raw"] = saveSeconds / rawSeconds;
}

void LoadAccount(benchmark::State& state) {
    ScratchFolder scratch;
    SaveAndLoadDataController controller(scratch.Folder(), {});
    controller.SetTarget(FullAccount());
    controller.ForceSave();
    for (auto _ : state) {
        auto account = controller.LoadUserData();
        if (!account.Ok()) state.SkipWithError(account.ErrorMessage().c_str());
        benchmark::DoNotOptimize(account);
    }
    SetBytes(state, scratch.Folder().ReadText(SaveAndLoadDataController::fileName2).Value().size());
}

BENCHMARK(SaveAgainstRawWrite)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAccount)->Unit(benchmark::kMillisecond);

}  // namespace
