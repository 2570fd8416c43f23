/*
 * Shared fixture for tests around entering a world-map node. ShippedWorldMapTables loads the
 * tables; the rig puts a play state over them, a hero with full stamina, an inventory with
 * settable numbers and a clock that stands still. Creating a rig also redirects the global
 * preference store to its own memory store, so one rig at a time should be alive.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "helpers/EnumNames.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/loop/TimeSource.h"
#include "services/state/GameStaticData.h"
#include "support/config/ShippedTableText.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "userdata/MainCharacterData.h"

namespace worldmap_test {

// The shipped dungeon and hero tables.
inline std::shared_ptr<config::ConfigManager> ShippedWorldMapTables() {
    // The manager's own lookup returns no text, so its content comes from the two MapConfig calls
    // below.
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::DungeonConfig>(test_support::ShippedTableText("DungeonConfig"));
    configs->MapConfig<config::HeroConfig>(test_support::ShippedTableText("HeroConfig"));
    return configs;
}

// An inventory of `slots` slots holding `pieces` unworn pieces.
class FakeHeroInventory final : public dungeon::HeroInventory {
public:
    explicit FakeHeroInventory(userdata::MainCharacterData* hero) : hero(hero) {}

    userdata::MainCharacterData* GetMainCharacterData() override { return hero; }
    int32_t GetCurrentInventorySlot() override { return slots; }
    int32_t GetNumOfEquipmentInInventory() override { return pieces; }
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override { return {}; }

    // Borrowed, not owned; the two numbers below are public so a test can set a full or an empty
    // bag.
    userdata::MainCharacterData* hero;
    int32_t slots = 30;
    int32_t pieces = 0;
};

// A game clock standing at 12.5 seconds.
class StillTime final : public platform::engine::TimeSource {
public:
    int64_t ScaledMs() const override { return 12500; }
    double ScaledSeconds() const override { return 12.5; }
    float DeltaTime() const override { return 0.02f; }
    float UnscaledDeltaTime() const override { return 0.02f; }
    double UnscaledTime() const override { return 12.5; }
    double RealtimeSinceStartup() const override { return 12.5; }
    // 625 frames of 0.02 s make the 12.5 s above, so the readings agree with one another.
    int64_t FrameCount() const override { return 625; }
    float TimeScale() const override { return 1.0f; }
    // Ignored, so code that pauses the game cannot change the scale this clock reports.
    void SetTimeScale(float) override {}
};

// The play state over the shipped tables and a preference store of its
// own, and a hero 1_1 with full stamina.
class WorldMapEntryRig {
public:
    WorldMapEntryRig() {
        // The store is process-wide state and holds a pointer into this rig; the destructor takes
        // it back before the members go.
        helpers::PlayerPrefsX::SetStore(&preferences);
        playState.UseConfigManager([configs = configs] { return configs; });
        hero.groupId = 1;
        hero.subId = 1;
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        // The stamina limits come first, because SetKeyToMax fills up to the maximum they set.
        hero.SetStaminaKeyConfig(60, 300);
        hero.GetStaminaData().SetKeyToMax();
    }
    ~WorldMapEntryRig() { helpers::PlayerPrefsX::SetStore(nullptr); }

    void Own(userdata::BoostItemType type, int32_t quantity) {
        // Stock is keyed by the enum's name as text, while the type is kept inside the entry as
        // well; the two must agree.
        hero.GetInventoryData()->boostItemCollectDatas.Set(helpers::EnumToString(type),
                                                           userdata::BoostItemCollectData{.BoostItemType = type,
                                                                                          .quantity = quantity});
    }
    bool IsOn(userdata::BoostItemType type) { return playState.IsUsedBoostItem(type, config::BattleMode::Adventure); }

    test_support::MemoryPreferenceStore preferences;
    std::shared_ptr<config::ConfigManager> configs = ShippedWorldMapTables();
    app::GameStaticData playState;
    userdata::MainCharacterData hero;
    FakeHeroInventory inventory{&hero};
    StillTime time;
};

}  // namespace worldmap_test
