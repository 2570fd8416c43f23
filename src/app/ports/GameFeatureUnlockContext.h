#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "helpers/FeatureUnlockContext.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class HeroProgress;
}
namespace platform::cloud {
class RemoteConfig;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// The feature-unlock rules' reads on the game's tables, the remote
// configuration and the current hero: the hero's level by its progress and
// the world-map nodes it cleared with a star or more. The current hero
// stands for the account's others; a node's name is its key.
class GameFeatureUnlockContext final : public helpers::FeatureUnlockContext {
public:
    struct Sources {
        std::function<std::shared_ptr<config::ConfigManager>()> configs;
        std::function<userdata::MainCharacterData*()> currentHero;
        std::shared_ptr<platform::cloud::RemoteConfig> remote;
        std::shared_ptr<dungeon::HeroProgress> progress;
    };

    explicit GameFeatureUnlockContext(Sources sources) : sources(std::move(sources)) {}

    std::optional<helpers::FeatureUnlockRow> FindRow(helpers::FeatureName feature) const override;
    std::string RemoteText(std::string_view key) const override;
    int CurrentHeroLevel() const override;
    int HighestHeroLevel() const override { return CurrentHeroLevel(); }
    bool IsNodeCleared(std::string_view node) const override;
    std::string NodeName(std::string_view node) const override { return std::string(node); }

private:
    Sources sources;
};

}  // namespace app
