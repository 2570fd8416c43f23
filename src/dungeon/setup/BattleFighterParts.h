#pragma once

#include <memory>
#include <optional>

#include "battle/fighter/ConfigSkillTables.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace av {
class SoundManager;
}
namespace battle {
class BattleDamagePresentation;
class BattleEffects;
class FighterWorld;
class FrameCounter;
class HUDConfig;
}  // namespace battle
namespace config {
class ConfigManager;
}
namespace core {
class BlackBoard;
class EntityWorld;
class ResourcesLoader;
}  // namespace core
namespace platform::engine {
class Scene;
class TimeSource;
}  // namespace platform::engine

namespace dungeon {

// How the battle's fighters reach one another and the screen: the fighter
// world (on the blackboard under FighterWorld::BLACKBOARD_KEY) over the
// game's effect table and the current skill tables, the effect spawning,
// and the presentation of hits with the HUD style. Made with the entity
// world; goes after the world has been cleared.
class BattleFighterParts {
public:
    struct Services {
        core::EntityWorld& entityWorld;
        core::BlackBoard& board;
        const battle::FrameCounter& frames;
        platform::engine::Scene& scene;
        core::ResourcesLoader& resources;
        const platform::engine::TimeSource& time;
        av::SoundManager& sounds;
        config::ConfigManager& configManager;
        skills::HackToolsForEffector& effectTable;
    };

    explicit BattleFighterParts(const Services& services);
    ~BattleFighterParts();
    BattleFighterParts(const BattleFighterParts&) = delete;
    BattleFighterParts& operator=(const BattleFighterParts&) = delete;

    battle::FighterWorld& Fighters() { return *fighterWorld; }
    battle::BattleDamagePresentation& Presentation() { return *presentation; }
    // The HUD's text styles.
    const battle::HUDConfig& HudStyle() const { return *hudStyle; }
    // Effects spawned by path, loaded into proxies.
    battle::BattleEffects& Effects() { return *effects; }

private:
    battle::ConfigSkillTables skillTables;
    std::unique_ptr<battle::HUDConfig> hudStyle;
    std::unique_ptr<battle::FighterWorld> fighterWorld;
    std::unique_ptr<battle::BattleEffects> effects;
    std::unique_ptr<battle::BattleDamagePresentation> presentation;
};

}  // namespace dungeon
