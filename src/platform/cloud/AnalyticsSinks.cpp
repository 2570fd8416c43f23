/*
 * Keeps analytics events as copies in memory or as lines of JSON on disk. Both disk methods gather
 * the parameters into one JSON object and hand the finished line to Write, which rotates and
 * appends. No file error is reported back, so the disk sink's CustomEvent answers Ok either way.
 */
#include <system_error>
#include <utility>

#include "platform/cloud/AnalyticsSink.h"
#include "platform/json/Json.h"

namespace platform::cloud {
namespace {

json::Json AnalyticsJsonValue(const std::variant<int64_t, double, std::string>& value) {
    return std::visit([](const auto& v) { return json::Json(v); }, value);
}

}  // namespace

void RecordingSink::LogEvent(std::string_view name, std::span<const AnalyticsParam> params) {
    events_.push_back({std::string(name), {params.begin(), params.end()}, false});
}

AnalyticsResult RecordingSink::CustomEvent(std::string_view name, const ParamDictionary& params) {
    // The event is kept whatever result was set, so a test can read an event that was answered
    // with a failure.
    Event event{std::string(name), {}, true};
    for (const auto& [key, value] : params) event.params.push_back({key, value});
    events_.push_back(std::move(event));
    return customResult_;
}

JsonLinesSink::JsonLinesSink(std::filesystem::path folder, std::uintmax_t rotateBytes)
    : folder_(std::move(folder)), rotateBytes_(rotateBytes) {}

void JsonLinesSink::LogEvent(std::string_view name, std::span<const AnalyticsParam> params) {
    // Starting from object() makes an event without parameters write {} instead of null.
    json::Json values = json::Json::object();
    for (const AnalyticsParam& param : params) values[param.name] = AnalyticsJsonValue(param.value);
    Write(json::Dump({{"event", name}, {"params", values}}));
}

AnalyticsResult JsonLinesSink::CustomEvent(std::string_view name, const ParamDictionary& params) {
    json::Json values = json::Json::object();
    for (const auto& [key, value] : params) values[key] = AnalyticsJsonValue(value);
    Write(json::Dump({{"event", name}, {"params", values}, {"custom", true}}));
    return AnalyticsResult::Ok;
}

void JsonLinesSink::Write(const std::string& line) {
    const std::filesystem::path file = folder_ / kFileName;
    std::error_code error;
    // The 1 is the newline: with a limit of 100, a 90-byte file takes a 9-byte line but is rotated
    // before a 10-byte one. A missing file sets the error and skips rotation.
    if (const auto size = std::filesystem::file_size(file, error); !error && size + line.size() + 1 > rotateBytes_)
        std::filesystem::rename(file, folder_ / kRotatedFileName, error);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
}

}  // namespace platform::cloud
