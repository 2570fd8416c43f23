#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "helpers/FeatureName.h"
#include "helpers/FeatureUnlockContext.h"

namespace helpers {

// Whether the player may use a feature yet, by the feature-unlock table,
// the remote overrides and the account's progress. A remote override is a
// text "level|node" (spaces ignored): a level above 0 replaces the row's
// level requirement and a non-empty node ("1_3_NORMAL", or "NULL" for none)
// replaces its node; an empty text, or one that is not a whole level, a "|"
// and a node, gives no override. A feature without a row is
// locked unless an override gives it.
class FeatureUtils {
public:
    struct RemoteOverride {
        int level = 0;
        std::string node;
    };

    static constexpr int kLevelWhenLocked = 999;

    // The context the one-argument forms use; it must outlive its use. With
    // none set they throw core::InvalidOperationError.
    static void SetContext(const FeatureUnlockContext* context);
    // Unsets the context when it is the one installed; another stays.
    static void ReleaseContext(const FeatureUnlockContext* context);
    static bool HasContext();

    // Enabled row, hero level at the requirement, highest hero level at the
    // row's requirement, and the required node cleared.
    static bool IsUnlockFeature(FeatureName feature);
    static bool IsUnlockFeature(FeatureName feature, const FeatureUnlockContext& context);
    // The installed context's answer; locked while none is installed.
    static bool IsUnlockedForPlayer(FeatureName feature);
    // A positive override, else the row's level; kLevelWhenLocked for a
    // disabled feature or one with neither row nor override.
    static int GetLevelUnlock(FeatureName feature);
    static int GetLevelUnlock(FeatureName feature, const FeatureUnlockContext& context);
    // The name of the node still to clear; empty when none is required or it
    // is cleared.
    static std::string GetMapUnlockName(FeatureName feature);
    static std::string GetMapUnlockName(FeatureName feature, const FeatureUnlockContext& context);
    // Any of DailyLogin, Mission and Achivement unlocked.
    static bool IsQuestUnlocked();
    static bool IsQuestUnlocked(const FeatureUnlockContext& context);

    // The remote-configuration key of a feature's override; empty for the
    // features that have none.
    static std::string_view RemoteKey(FeatureName feature);
    static std::optional<RemoteOverride> ParseOverride(std::string_view text);

private:
    static const FeatureUnlockContext& Context();
};

}  // namespace helpers
