#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/cloud/AnalyticsSink.h"

namespace test_support {

// The engine service's event names a recording sink holds, oldest first.
inline std::vector<std::string> EngineEventNames(const platform::cloud::RecordingSink& sink) {
    std::vector<std::string> names;
    for (const auto& event : sink.Events())
        if (event.custom) names.push_back(event.name);
    return names;
}

// One parameter of the last engine event of that name as text (whole
// numbers in decimal, reals as "real"); "(none)" when it was not sent.
inline std::string EngineParamText(const platform::cloud::RecordingSink& sink, std::string_view name,
                                   std::string_view key) {
    for (auto event = sink.Events().rbegin(); event != sink.Events().rend(); ++event) {
        if (!event->custom || event->name != name) continue;
        for (const auto& param : event->params) {
            if (param.name != key) continue;
            if (const auto* text = std::get_if<std::string>(&param.value)) return *text;
            if (const auto* whole = std::get_if<int64_t>(&param.value)) return std::to_string(*whole);
            return "real";
        }
        return "(none)";
    }
    return "(none)";
}

}  // namespace test_support
