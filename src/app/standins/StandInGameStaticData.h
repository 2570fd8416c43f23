/*
 * Holds the play state that battle code reads through the port and that the application changes
 * through the setters. The configuration and the loading state are not stored: two callbacks given
 * at construction are asked on each call, so their answers can change during play. The boost-item
 * answer combines the battle mode set here with the stored toggles.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "dungeon/ports/GameStaticData.h"

namespace app {

// The play state until the application shell keeps its own: the mode
// played, the dungeons entered, the adventure battles loaded this session,
// the pause and loss flags, and the player's boost-item toggles (on, except
// the auto-play ticket).
class StandInGameStaticData final : public dungeon::GameStaticData {
public:
    using ConfigManagerSource = std::function<std::shared_ptr<config::ConfigManager>()>;
    using LoadingState = std::function<bool()>;

    StandInGameStaticData(ConfigManagerSource configManager, LoadingState isLoading)
        : configManager(std::move(configManager)), isLoading(std::move(isLoading)) {}

    std::shared_ptr<config::ConfigManager> GetConfigManager() override { return configManager(); }
    std::shared_ptr<dungeon::IBattleModeLogic> GetBattleModeLogic() override { return battleModeLogic; }
    // Passing null clears the mode; a raid boss battle then reports its potion as not used.
    void SetBattleModeLogic(std::shared_ptr<dungeon::IBattleModeLogic> mode) override {
        battleModeLogic = std::move(mode);
    }
    int32_t GetCurrentAdventureDungeonEnter() override { return adventureDungeonEnter; }
    int32_t GetCurrentBloodyDungeonEnter() override { return bloodyDungeonEnter; }
    bool IsUsedBoostItem(userdata::BoostItemType type, config::BattleMode battleMode) override;
    // An empty callback counts as not loading.
    bool IsInLoadingScene() override { return isLoading && isLoading(); }
    bool IsPaused() override { return paused; }
    void SetPaused(bool value) override { paused = value; }
    bool HasLoseInDungeon() override { return hasLoseInDungeon; }
    void SetHasLoseInDungeon(bool lost) override { hasLoseInDungeon = lost; }

    // Not part of the overridden port calls: the owner of this object sets the id, and battle code
    // reads it back through the getter.
    void SetCurrentAdventureDungeonEnter(int32_t dungeonId) { adventureDungeonEnter = dungeonId; }
    void SetCurrentBloodyDungeonEnter(int32_t dungeonId) { bloodyDungeonEnter = dungeonId; }
    int32_t AdventureBattleCount() const { return adventureBattleCount; }
    void SetAdventureBattleCount(int32_t count) { adventureBattleCount = count; }
    // The player's toggle of a boost item.
    void SetUseBoostItem(userdata::BoostItemType type, bool use) { toggles[type] = use; }

private:
    bool StoredToggle(userdata::BoostItemType type) const;

    ConfigManagerSource configManager;
    LoadingState isLoading;
    std::shared_ptr<dungeon::IBattleModeLogic> battleModeLogic;
    int32_t adventureDungeonEnter = 0;
    int32_t bloodyDungeonEnter = 0;
    int32_t adventureBattleCount = 0;
    bool paused = false;
    bool hasLoseInDungeon = false;
    // Holds just the items the player has switched. A missing entry means the default, which
    // differs from a stored false, so lookups must not insert.
    std::map<userdata::BoostItemType, bool> toggles;
};

}  // namespace app
