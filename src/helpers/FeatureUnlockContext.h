#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "helpers/FeatureName.h"

namespace helpers {

// A row of the feature-unlock table, as FeatureUtils reads it.
struct FeatureUnlockRow {
    bool enable = false;
    int levelRequire = 0;
    int highestLevelRequire = 0;
    // The world-map node to clear, or "NULL" for none.
    std::string dungeonRequire = "NULL";
};

// What the unlock rules read from the account, the tables and the remote
// configuration. The layers that own them implement it; tests use fakes.
class FeatureUnlockContext {
public:
    virtual ~FeatureUnlockContext() = default;

    // The first row of the feature-unlock table for the feature, if any.
    virtual std::optional<FeatureUnlockRow> FindRow(FeatureName feature) const = 0;
    // The remote configuration's text under the key; empty when it has none.
    virtual std::string RemoteText(std::string_view key) const = 0;
    // The level of the account's current hero.
    virtual int CurrentHeroLevel() const = 0;
    // The highest level among the account's heroes.
    virtual int HighestHeroLevel() const = 0;
    // Whether the player has cleared the world-map node.
    virtual bool IsNodeCleared(std::string_view node) const = 0;
    // The display name of the world-map node.
    virtual std::string NodeName(std::string_view node) const = 0;
};

}  // namespace helpers
