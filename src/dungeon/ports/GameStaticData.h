#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>

#include "config/enums/BattleMode.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "userdata/records/InventoryData.h"

namespace config {
class ConfigManager;
}

namespace dungeon {

class IBattleModeLogic;

// The application's play state as the battle reads and marks it.
class GameStaticData {
public:
    virtual ~GameStaticData() = default;

    // The current configuration registry; null before it has started.
    virtual std::shared_ptr<config::ConfigManager> GetConfigManager() = 0;
    // The mode of the battle being played, or of the last one; null before any.
    virtual std::shared_ptr<IBattleModeLogic> GetBattleModeLogic() = 0;
    virtual void SetBattleModeLogic(std::shared_ptr<IBattleModeLogic> battleModeLogic) = 0;
    // The adventure dungeon entered last.
    virtual int32_t GetCurrentAdventureDungeonEnter() = 0;
    // The tower floor dungeon entered last.
    virtual int32_t GetCurrentBloodyDungeonEnter() = 0;
    // Whether a boost item counts for a kind of battle: tower and daily
    // challenge the HP potion only, arena none, raid the HP potion at
    // difficulty 0 or 1, else the player's stored choice (on unless chosen
    // off, the auto-play ticket off unless chosen on).
    virtual bool IsUsedBoostItem(userdata::BoostItemType type, config::BattleMode battleMode) = 0;
    virtual bool IsInLoadingScene() = 0;
    virtual bool IsPaused() = 0;
    virtual void SetPaused(bool paused) = 0;
    // Set by an adventure loss; reset with the play state.
    virtual bool HasLoseInDungeon() = 0;
    virtual void SetHasLoseInDungeon(bool lost) = 0;
    // Every popup records its object here each time it is shown, under its
    // concrete class; a later one of that class replaces it.
    virtual void SetCachePopup(std::type_index type, platform::engine::ObjectHandle instance) = 0;
};

}  // namespace dungeon
