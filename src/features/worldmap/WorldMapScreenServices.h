#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "config/enums/ScenarioDifficulty.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/InjectionBinder.h"

namespace config {
class BloodyTowerConfig;
class BloodyTowerFloorInfo;
class ConfigManager;
class DungeonConfig;
struct GameConfig;
}  // namespace config
namespace dungeon {
class GameStaticData;
class HeroInventory;
struct ShowTooltipPopupSignal;
}  // namespace dungeon
namespace platform::inject {
class View;
}
namespace userdata {
class MainCharacterData;
struct WorldMapData;
}  // namespace userdata

namespace features {

// What the world-map and tower screens read and tell: the tables of the
// play state's registry, the current hero (through the battle's inventory
// port) and the tooltip. Every read answers null while its source is
// missing, so a screen made before the account shows nothing rather than
// failing.
struct WorldMapScreenServices {
    static constexpr const char* kMapBackgroundPrefix = "GUITextures/Map/bg_map_";

    const platform::inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<dungeon::GameStaticData> playState;
    std::shared_ptr<dungeon::HeroInventory> inventory;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip;

    static WorldMapScreenServices Of(const platform::inject::InjectionBinder& binder);
    // The services of the view's context; empty ones before it registered.
    static WorldMapScreenServices Of(const platform::inject::View& view);

    std::shared_ptr<config::ConfigManager> Configs() const;
    std::shared_ptr<const config::DungeonConfig> Dungeons() const;
    std::shared_ptr<const config::BloodyTowerConfig> Tower() const;
    // The tower floor's row; null, logged, when the table lacks it.
    const config::BloodyTowerFloorInfo* TowerFloor(int32_t floor) const;
    // The game constants; null without them.
    const config::GameConfig* Constants() const;
    userdata::MainCharacterData* Hero() const;
    userdata::WorldMapData* WorldMap() const;
    // Shows the map's background picture on the texture; a map without one
    // keeps the picture shown.
    void ShowMapBackground(const platform::engine::ObjectHandle& texture, int32_t mapId) const;
    // Shows the localised text of the key as a tooltip.
    void Tooltip(std::string_view key) const;
    void TooltipText(std::string text) const;

    // Dispatches the signal the binder holds; nothing without one.
    template <class Signal, class... Args>
    void Dispatch(Args&&... args) const {
        if (binder == nullptr) return;
        if (const auto signal = binder->TryGet<Signal>()) signal->Dispatch(std::forward<Args>(args)...);
    }
};

// HELL and INSANE, where a fallen hero leaves its souls behind.
bool IsDeathPenaltyDifficulty(config::ScenarioDifficulty difficulty);

// The sprite name the part shows; empty without a sprite.
std::string SpriteNameOf(const platform::engine::ObjectHandle& part);

}  // namespace features
