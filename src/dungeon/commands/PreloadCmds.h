#pragma once

#include <cstdint>
#include <string>

#include "platform/inject/Command.h"

namespace core {
class ResourcesLoader;
class RoutineRunner;
}  // namespace core
namespace platform::inject {
class InjectionBinder;
}
namespace skills {
class HackToolsForEffector;
}

namespace dungeon {

// Warms the resource cache with the battle templates of the heroes of groups
// 1 to 4 (sub-id 1; group 5 is not playable), 0.1 seconds apart, and for each
// the skill templates its template names. A routine stopped with the scene;
// the loaded assets are only cached. Each path that fails to load is logged
// and counted.
class PreloadCharacterCmd final : public platform::inject::Command<> {
public:
    static constexpr int32_t FIRST_GROUP = 1;
    static constexpr int32_t LAST_GROUP = 4;
    static constexpr int32_t SUB_ID = 1;
    static constexpr float DELAY_BETWEEN_HEROES = 0.1f;

    // A missing service throws "{0} is null".
    PreloadCharacterCmd(core::ResourcesLoader* resources, core::RoutineRunner* routines);
    explicit PreloadCharacterCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;
    // One hero's load request, then its skills' once it has loaded.
    void PreloadCharacter(int32_t groupId, int32_t subId);

    // Paths that failed to load so far.
    int32_t Failures() const { return failures; }

private:
    void Failed(const std::string& path, const std::string& error);

    core::ResourcesLoader* resources;
    core::RoutineRunner* routines;
    int32_t failures = 0;
};

// Warms the resource cache with every effect template of the effect table:
// each distinct non-empty path once, in table order, 0.01 seconds apart. A
// routine stopped with the scene. A failed load is logged as "Cannot load
// prefab of path '{0}', error: '{1}'" and counted; the preload goes on.
class PreloadFxCommand final : public platform::inject::Command<> {
public:
    static constexpr float DELAY_BETWEEN_EFFECTS = 0.01f;
    static constexpr const char* kLoadFailedMessage = "Cannot load prefab of path '{0}', error: '{1}'";

    // A missing service throws "{0} is null".
    PreloadFxCommand(core::ResourcesLoader* resources, core::RoutineRunner* routines,
                     const skills::HackToolsForEffector* effectTable);
    explicit PreloadFxCommand(const platform::inject::InjectionBinder& binder);

    void Execute() override;

    int32_t Failures() const { return failures; }

private:
    core::ResourcesLoader* resources;
    core::RoutineRunner* routines;
    const skills::HackToolsForEffector* effectTable;
    int32_t failures = 0;
};

}  // namespace dungeon
