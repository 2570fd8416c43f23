#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/setup/PreloadSkillPrefab.h"
#include "platform/inject/Command.h"

namespace dungeon {

// A set-up step: binds the hero's fighter data (unnamed) and runs the skill
// preload for the battle mode's hero, holding the set-up sequence until the
// preload completes. The paths that failed are reported before the sequence
// goes on.
class PreloadSkillPrefabCommand final : public platform::inject::Command<> {
public:
    using ReportMissingPaths = std::function<void(const std::vector<std::string>& missingPaths)>;

    struct Services {
        PreloadSkillPrefab::Services preload;
        // Told of the paths that failed, when some did.
        ReportMissingPaths reportMissingPaths;
    };

    explicit PreloadSkillPrefabCommand(Services services) : services(std::move(services)) {}

    void Execute() override;

private:
    Services services;
    std::shared_ptr<PreloadSkillPrefab> preloader;
};

}  // namespace dungeon
