#include "features/liveevents/EventWarUtils.h"

#include <fmt/format.h>

#include <exception>

#include "config/liveops/EventTimeInfo.h"
#include "config/liveops/EventWarConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "helpers/TimeUtils.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"

namespace features {

std::optional<EventWindow> EventWarUtils::GetEventWindow() const {
    if (sources.remote)
        if (auto remote = ParseEventWindow(sources.remote->GetString(kWindowKey))) return remote;
    const auto table = sources.configs ? sources.configs->GetConfig<config::EventWarConfig>() : nullptr;
    const config::EventTimeInfo* row = table ? table->GetTimeInfo() : nullptr;
    if (row == nullptr) return std::nullopt;
    try {
        return EventWindow{row->GetStartTime(), row->GetEndTime()};
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The war event's window cannot be read: {0}", failure.what()));
        return std::nullopt;
    }
}

std::optional<helpers::DateTime> EventWarUtils::GetEventEndTime() const {
    const auto window = GetEventWindow();
    return window ? std::optional<helpers::DateTime>(window->end) : std::nullopt;
}

bool EventWarUtils::IsEventAvailable() const {
    if (!sources.unlocks || !sources.unlocks->IsUnlockFeature(helpers::FeatureName::EventWar)) return false;
    const auto window = GetEventWindow();
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

std::string EventWarUtils::GetCurrentEventId() const {
    const auto table = sources.configs ? sources.configs->GetConfig<config::EventWarConfig>() : nullptr;
    const auto* row = table ? table->GetTimeInfo() : nullptr;
    return row ? row->id : std::string();
}

}  // namespace features
