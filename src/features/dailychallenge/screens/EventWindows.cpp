/*
 * Answers whether the war event and the demon invasion are running, when the war event ends, and
 * what the invasion's ranks are called. Each window comes from the remote text when that parses,
 * otherwise from the event table, and the availability checks then hold the current time against
 * it. Nothing is cached, so every question reads its sources again and a changed remote text
 * counts from the next call.
 */
#include "features/dailychallenge/screens/EventWindows.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/ports/MainScenePort.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/liveops/EventWarConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/GameStaticData.h"
#include "helpers/DateTimeText.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

// The table row's window; none (logged) when a text does not read.
std::optional<EventWindow> TableWindow(const config::EventTimeInfo* row, std::string_view table) {
    if (row == nullptr) return std::nullopt;
    // Reading the row's dates can throw. Catching it here turns a bad row into "no window", so the
    // event counts as closed and the exception does not reach the screens.
    try {
        return EventWindow{row->GetStartTime(), row->GetEndTime()};
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The {0} window cannot be read: {1}", table, failure.what()));
        return std::nullopt;
    }
}

}  // namespace

std::optional<EventWindow> ParseEventWindow(std::string_view remoteText) {
    std::string text(remoteText);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    const std::string::size_type bar = text.find('|');
    // Exactly one bar is accepted: "a|b" goes on to the date parser, while "a" and "a|b|c" give
    // none and leave the caller to its table.
    if (bar == std::string::npos || text.find('|', bar + 1) != std::string::npos) return std::nullopt;
    const auto start = helpers::DateTimeText::TryParseGeneral(std::string_view(text).substr(0, bar));
    const auto end = helpers::DateTimeText::TryParseGeneral(std::string_view(text).substr(bar + 1));
    if (!start || !end) return std::nullopt;
    return EventWindow{*start, *end};
}

EventWindows::EventWindows(std::shared_ptr<app::MainScenePort> port, std::shared_ptr<config::ConfigManager> configs)
    : port(std::move(port)), configs(std::move(configs)) {}

EventWindows EventWindows::Of(const platform::inject::InjectionBinder& binder) {
    const auto playState = binder.TryGet<dungeon::GameStaticData>();
    // Either source may end up null here; the methods check each one before they use it.
    return EventWindows(binder.TryGet<app::MainScenePort>(), playState ? playState->GetConfigManager() : nullptr);
}

std::optional<EventWindow> EventWindows::WarWindow() const {
    // A readable remote window wins outright, even one that is already over: the table row is then
    // not consulted and the event stays closed.
    if (port)
        if (auto remote = ParseEventWindow(port->GetRemoteString(kWarWindowKey))) return remote;
    const auto table = configs ? configs->GetConfig<config::EventWarConfig>() : nullptr;
    return table ? TableWindow(table->GetTimeInfo(), "war event") : std::nullopt;
}

std::optional<EventWindow> EventWindows::InvasionWindow() const {
    if (port)
        if (auto remote = ParseEventWindow(port->GetRemoteString(kInvasionWindowKey))) return remote;
    const auto table = configs ? configs->GetConfig<config::EventDemonInvasionConfig>() : nullptr;
    return table ? TableWindow(table->GetEventTimeInfo(), "invasion event") : std::nullopt;
}

bool EventWindows::IsWarEventAvailable() const {
    // The unlock is asked first, so without the port the event is unavailable even if the table
    // holds a current window.
    if (!port || !port->IsUnlockFeature(helpers::FeatureName::EventWar)) return false;
    const auto window = WarWindow();
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

// Looks at neither the unlock nor the clock, so the end returned may belong to a locked event or
// lie in the past.
std::optional<helpers::DateTime> EventWindows::GetWarEventEndTime() const {
    const auto window = WarWindow();
    return window ? std::optional<helpers::DateTime>(window->end) : std::nullopt;
}

bool EventWindows::IsDemonInvasionAvailable() const {
    if (!port || !port->IsUnlockFeature(helpers::FeatureName::DemonInvasion)) return false;
    const auto window = InvasionWindow();
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

std::vector<config::DemonInvasionRank> EventWindows::GetRanks() const {
    const auto table = configs ? configs->GetConfig<config::EventDemonInvasionConfig>() : nullptr;
    return table ? table->GetRanks() : std::vector<config::DemonInvasionRank>{};
}

std::string EventWindows::GetNameRank(int32_t id) const {
    const auto table = configs ? configs->GetConfig<config::EventDemonInvasionConfig>() : nullptr;
    // A missing table gives the same "N/A" as an unknown id.
    return table ? table->GetNameRank(id) : "N/A";
}

}  // namespace features
