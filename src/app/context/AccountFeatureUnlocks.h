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
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace app {

// What the feature-unlock rules read for the whole game: the feature table,
// the remote overrides, the current hero's level and world-map progress and
// the highest level among the account's heroes. Installed as FeatureUtils'
// context while it lives, so every screen asks the same rules; it lets go
// of that place when it goes.
class AccountFeatureUnlocks final : public helpers::FeatureUnlockContext {
public:
    struct Sources {
        std::function<std::shared_ptr<config::ConfigManager>()> configs;
        std::function<userdata::MainCharacterData*()> currentHero;
        std::shared_ptr<platform::cloud::RemoteConfig> remote;
        std::shared_ptr<dungeon::HeroProgress> progress;
    };

    explicit AccountFeatureUnlocks(Sources sources);
    ~AccountFeatureUnlocks() override;
    AccountFeatureUnlocks(const AccountFeatureUnlocks&) = delete;
    AccountFeatureUnlocks& operator=(const AccountFeatureUnlocks&) = delete;

    std::optional<helpers::FeatureUnlockRow> FindRow(helpers::FeatureName feature) const override;
    std::string RemoteText(std::string_view key) const override;
    int CurrentHeroLevel() const override;
    // The account's heroes (the saved account's, and the current hero when
    // it is not among them).
    int HighestHeroLevel() const override;
    bool IsNodeCleared(std::string_view node) const override;
    // The node's name and difficulty as the world map shows them ("Thornwood
    // 5 Normal"); a key the dungeon table lacks stays as it is.
    std::string NodeName(std::string_view node) const override;

private:
    int LevelOf(const userdata::MainCharacterData& hero) const;

    Sources sources;
};

// Makes the game's feature-unlock context over the binder's remote
// configuration and hero progress, binds it (cross-context, so the battle
// asks the same) and installs it; a context already bound is kept.
void BindAccountFeatureUnlocks(platform::inject::InjectionBinder& binder,
                               std::function<std::shared_ptr<config::ConfigManager>()> configs,
                               std::function<userdata::MainCharacterData*()> currentHero);

}  // namespace app
