/*
 * Supplies test doubles for the services a battle mode works with and gathers them in one rig. The
 * recording state keeps plain fields, so a test can preset what a mode reads or inspect what it
 * wrote. The rig hands out raw pointers to its own members together with maker callbacks, so it
 * must outlive the services made from it and must not move meanwhile.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "dungeon/modes/ModeCompanions.h"
#include "dungeon/ports/AdventurePlayState.h"
#include "dungeon/ports/EquipmentVisualRules.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/ports/ModePlayState.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace dungeon_test {

// The play state's marks of the tower, daily-challenge and raid modes, and
// its count of battles loaded.
class RecordingModeState final : public dungeon::ModePlayState, public dungeon::AdventurePlayState {
public:
    // The tower's floor has only a setter here; a test reads it from the field.
    void SetCurrentBloodyDungeon(int32_t floorId) override { bloodyDungeon = floorId; }
    int32_t GetCurrentDailyChallengeDungeon() override { return dailyChallengeDungeon; }
    void SetCurrentDailyChallengeDungeon(int32_t dungeonId) override { dailyChallengeDungeon = dungeonId; }
    int32_t GetCurrentRaidDungeon() override { return raidDungeon; }
    void SetCurrentRaidDungeon(int32_t roomId) override { raidDungeon = roomId; }
    int32_t BattleCount() override { return battleCount; }
    void SetBattleCount(int32_t count) override { battleCount = count; }
    // The adventure mark is dropped, so a test cannot see from this state that it was set.
    void SetCurrentAdventureDungeon(int32_t) override {}

    // The marks start at 0, so a test should expect an id other than 0 to tell a mark that was set
    // from one never touched.
    int32_t bloodyDungeon = 0;
    int32_t dailyChallengeDungeon = 0;
    int32_t raidDungeon = 0;
    int32_t battleCount = 0;
};

// Leaves the visual info and pet data it is handed unchanged, so the caller goes on with whatever
// it had put in them.
class EmptySlotRules final : public dungeon::EquipmentVisualRules {
public:
    void GetEquipmentVisualInfo(const userdata::MainCharacterData&, config::EquipmentType, bool,
                                dungeon::CharacterVisualInfo&) override {}
    void GetEquippedPet(const userdata::MainCharacterData&, dungeon::PetCollectVisualData&) override {}
};

// Lets a won battle run its companion without any effect.
class SilentWinLogic final : public dungeon::IOnBattleWinLogic {
public:
    void OnExcute() override {}
};
// Ignores the metric, the configuration and the lose reason, so a loss leaves no trace in the rig.
class SilentLoseLogic final : public dungeon::IOnBattleLoseLogic {
public:
    void OnExcute(dungeon::Metric&, config::ConfigManager&, battle::DungeonLoseReason) override {}
};

// A mode's services over the test's play state; the companions are made
// silent, and each maker notes the mode and the binder it was given.
struct ModeRig {
    FixedGameStaticData playState;
    RecordingModeState modeState;
    EmptySlotRules rules;
    // One entry for each interface companion made, in call order; the same mode appears twice if
    // it asks twice. The pointers are borrowed and say nothing about whether the objects still
    // live.
    std::vector<std::pair<dungeon::IBattleModeLogic*, platform::inject::InjectionBinder*>> madeFor;

    // Each call returns a new bundle over the same members, so modes built from one rig share
    // their marks, play state and madeFor.
    dungeon::ModeServices Services() {
        dungeon::ModeServices services;
        services.playState = &playState;
        // One object fills both roles, so a count set through battleCounter shows in
        // modeState.battleCount.
        services.battleCounter = &modeState;
        services.modeState = &modeState;
        services.equipmentVisuals = &rules;
        services.makeInterfaceLogic = [this](dungeon::IBattleModeLogic& mode, platform::inject::InjectionBinder& battle) {
            madeFor.emplace_back(&mode, &battle);
            return std::make_unique<ScriptedInterfaceLogic>();
        };
        // Captures nothing: making a win or lose companion adds no entry to madeFor.
        services.makeWinLogic = [](dungeon::IBattleModeLogic&, platform::inject::InjectionBinder&) {
            return std::make_unique<SilentWinLogic>();
        };
        services.makeLoseLogic = [](dungeon::IBattleModeLogic&, platform::inject::InjectionBinder&) {
            return std::make_unique<SilentLoseLogic>();
        };
        return services;
    }
};

}  // namespace dungeon_test
