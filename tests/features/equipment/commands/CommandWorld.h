#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/registry/ConfigManager.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/TutorialManager.h"
#include "features/equipment/AwakenEquipmentMaterialData.h"
#include "features/equipment/HeroFighterTables.h"
#include "features/equipment/IItem.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "platform/inject/InjectionBinder.h"
#include "support/dungeon/BattleSceneDoubles.h"
#include "userdata/MainCharacterData.h"

namespace equipment_commands_test {

// Everything the equipment commands tell the world, in order, as one line
// each: the analytics events of the recording metric and the lines below.
using Trace = std::vector<std::string>;

// The item rules of both kinds with round numbers: enhancing to level n
// costs 10 × n souls up to level 20; an item sells for its entry of
// `sellPrices` (50 without one), feeds 10 awaken exp, costs 500 souls per
// awaken slot and needs 100 exp per awaken level, of 5. The account changes
// work on the hero's records and deletions are written to the trace.
class RoundNumberLogic final : public features::IItemLogic {
public:
    RoundNumberLogic(app::EnhanceItemType kind, Trace& trace) : kind(kind), trace(trace) {}

    void LockItem(userdata::MainCharacterData& hero, const features::IItem& item) override;
    void UnLockItem(userdata::MainCharacterData& hero, const features::IItem& item) override;
    bool IsLocked(userdata::MainCharacterData& hero, const features::IItem& item) override;
    int32_t GetMaxEnhanceLevel(const features::IItem&) override { return 20; }
    int32_t GetEnhanceEquipmentPrice(const features::IItem&, int32_t targetLevel) override { return 10 * targetLevel; }
    bool IsEquipped(userdata::MainCharacterData& hero, const features::IItem& item) override;
    int32_t GetSellPrice(const features::IItem& item) override;
    int32_t GetSellPriceBeforeDivide(const features::IItem& item) override { return 2 * GetSellPrice(item); }
    std::string GetName(userdata::MainCharacterData&, const features::IItem& item) override {
        return "Pet" + std::to_string(item.collectID());
    }
    int32_t GetEquipmentAwakenMaterialExp(const features::IItem&) override { return 10; }
    float GetAwakenLvProgress(int32_t exp, config::Rarity, config::EquipmentTier) override { return exp / 100.0f; }
    int32_t GetEquipmentAwakenSoulPricePerSlot(const features::IItem&) override { return 500; }
    int32_t GetEquipmentAwakenExpLevelRequire(const features::IItem&) override { return 100; }
    float GetAwakenMainStatBonus(int32_t) override { return 0; }
    std::vector<userdata::EquipmentStat> GetMainStatsWithEnhance(const features::IItem&, int32_t) override { return {}; }
    std::vector<userdata::EquipmentStat> GetEquipmentSubStatsRaw(const features::IItem&) override { return {}; }
    void DeleteItem(userdata::MainCharacterData& hero, const features::IItem& item) override;
    features::ComparerItemResult CompareItem(const features::IItem*, const features::IItem*) override { return {}; }
    std::shared_ptr<const features::IItem> GetItem(userdata::MainCharacterData& hero, int32_t collectId) override;
    int32_t GetAwakenMaxLevel() override { return 5; }

    std::map<int32_t, int32_t> sellPrices;

private:
    app::EnhanceItemType kind;
    Trace& trace;
};

// The hero of group 1 (attack 100, defence 50, health 1000 at level 10)
// owns rings 5, 7 and 8 (21 attack each, rare, grade one, enhance level 0),
// the amulet 3 (400 health) and the pet 2, wears nothing, and has 2000 souls
// and 500 crystals. The commands are made from a binder holding fakes that
// write to the trace; the awaken selection is registered for the test.
class CommandWorld {
public:
    CommandWorld();
    ~CommandWorld();

    template <class Command, class... Args>
    void Run(Args... args) {
        std::make_shared<Command>(binder)->Execute(std::move(args)...);
    }

    // The hero's own piece or pet, as a copy.
    std::shared_ptr<const features::IItem> Piece(int32_t collectId);
    std::shared_ptr<const features::IItem> Pet(int32_t collectId);
    userdata::EquipmentCollectData& Owned(int32_t collectId);
    // Empties the trace, for the steps a test looks at.
    void Forget() { trace.clear(); }

    std::shared_ptr<dungeon_test::RecordingMetric> metric = std::make_shared<dungeon_test::RecordingMetric>();
    Trace& trace = metric->events;
    userdata::MainCharacterData hero;
    platform::inject::InjectionBinder binder;
    std::shared_ptr<config::ConfigManager> configs;
    std::shared_ptr<RoundNumberLogic> equipmentLogic;
    std::shared_ptr<RoundNumberLogic> petLogic;
    std::shared_ptr<features::AwakenEquipmentMaterialData> selection =
        std::make_shared<features::AwakenEquipmentMaterialData>();
    // The soul links' bonus as a fraction of the material exp; none unset.
    double soulLinkBonus = 0;
    // The hero's fighter data; none while its `makes` is off.
    std::shared_ptr<equipment_test::TableProgress> progress;
};

}  // namespace equipment_commands_test
