#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace config {
class ConfigManager;
}

namespace core {
class BlackBoard;
}

namespace platform::engine {
class Material;
}

namespace battle {

class BasicMoveUnlocks;

// What the battle's entity templates build fighters with. Everything named
// here outlives the templates.
struct TemplateServices {
    // The current configuration registry (the application's configuration
    // sub-system answers it); null before it has started.
    using ConfigManagerSource = std::function<std::shared_ptr<config::ConfigManager>()>;
    // The material resource at a path, or none.
    using MaterialSource = std::function<std::shared_ptr<const platform::engine::Material>(std::string_view path)>;

    explicit TemplateServices(const core::BlackBoard& dungeonBlackBoard, ConfigManagerSource configManager = {},
                              const BasicMoveUnlocks* basicMoveUnlocks = nullptr, MaterialSource materials = {})
        : dungeonBlackBoard(dungeonBlackBoard),
          configManager(std::move(configManager)),
          basicMoveUnlocks(basicMoveUnlocks),
          materials(std::move(materials)) {}

    // The battle blackboard: routine runner, observer manager, pools.
    const core::BlackBoard& dungeonBlackBoard;
    ConfigManagerSource configManager;
    // The moves a hero's level unlocks; fighters need it.
    const BasicMoveUnlocks* basicMoveUnlocks;
    MaterialSource materials;
};

}  // namespace battle
