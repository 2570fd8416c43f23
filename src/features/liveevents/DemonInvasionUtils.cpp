#include "features/liveevents/DemonInvasionUtils.h"

#include <algorithm>

#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/registry/ConfigManager.h"
#include "helpers/SplitText.h"
#include "helpers/TimeUtils.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"

namespace features {

std::optional<EventWindow> DemonInvasionUtils::RemoteWindow(const char* key) const {
    if (!sources.remote || !sources.configs) return std::nullopt;
    std::string versions = sources.remote->GetString(kVersionKey);
    versions.erase(std::remove(versions.begin(), versions.end(), ' '), versions.end());
    const std::string version = sources.configs->Version();
    for (const std::string& listed : helpers::SplitText(versions, '|')) {
        if (listed != version) continue;
        if (auto window = ParseEventWindow(sources.remote->GetString(key))) return window;
    }
    return std::nullopt;
}

std::optional<EventWindow> DemonInvasionUtils::GetEventWindow() const { return RemoteWindow(kEventWindowKey); }

std::optional<EventWindow> DemonInvasionUtils::GetChallengeWindow() const { return RemoteWindow(kChallengeWindowKey); }

bool DemonInvasionUtils::IsAvailable(const std::optional<EventWindow>& window) const {
    return window && sources.unlocks && sources.unlocks->IsUnlockFeature(helpers::FeatureName::DemonInvasion) &&
           window->Contains(helpers::TimeUtils::CurrentTime());
}

bool DemonInvasionUtils::IsEventAvailable() const { return IsAvailable(GetEventWindow()); }

bool DemonInvasionUtils::IsChallengeAvailable() const { return IsAvailable(GetChallengeWindow()); }

std::vector<config::DemonInvasionRank> DemonInvasionUtils::GetRanks() const {
    const auto table = sources.configs ? sources.configs->GetConfig<config::EventDemonInvasionConfig>() : nullptr;
    return table ? table->GetRanks() : std::vector<config::DemonInvasionRank>{};
}

std::string DemonInvasionUtils::GetNameRank(int32_t id) const {
    const auto table = sources.configs ? sources.configs->GetConfig<config::EventDemonInvasionConfig>() : nullptr;
    return table ? table->GetNameRank(id) : "N/A";
}

}  // namespace features
