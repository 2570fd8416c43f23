/*
 * Opens the cloud kept on this machine and shapes it by the data folder's settings. The settings
 * are read once per opening: the database rules drawn from them go in before the service opens,
 * and the faults are written into the open service's own fault record. A setting that is absent or
 * unusable leaves the value it would have changed, and an unreadable settings file counts as an
 * empty one. A database is handed out as a pointer that owns the whole service.
 */
#include "app/LocalCloud.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/functions/CloudFunctions.h"
#include "platform/engine/Device.h"
#include "platform/engine/JsonObjectFile.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/Platform.h"
#include "platform/json/Json.h"

namespace app {
namespace {

constexpr const char* kLocalSettingsFile = "settings.json";

// The data folder's settings; none, with a warning, when they cannot be read.
platform::json::Json ReadLocalSettings(const platform::engine::PersistentFolder& folder) {
    // A missing file is an ordinary case and gives an empty object without a warning; the lookups
    // then fall back to their defaults.
    if (!folder.Exists(kLocalSettingsFile)) return platform::json::Json::object();
    auto settings = platform::engine::ReadJsonObject(folder, kLocalSettingsFile);
    if (!settings.Ok()) {
        core::DLog::LogWarning(fmt::format("{0} is not read: {1}", kLocalSettingsFile, settings.ErrorMessage()));
        return platform::json::Json::object();
    }
    return std::move(settings).Value();
}

// A switch of the settings, or what it is without them.
bool SwitchSetting(const platform::json::Json& settings, const std::string& key, bool otherwise) {
    const auto found = settings.find(key);
    if (found == settings.end()) return otherwise;
    // Only a JSON true or false counts: the text "true" or the number 1 is warned about and leaves
    // the switch at `otherwise`.
    if (!found->is_boolean()) {
        core::DLog::LogWarning(fmt::format("The setting {0} must be true or false; it stays {1}", key, otherwise ? "on" : "off"));
        return otherwise;
    }
    return found->get<bool>();
}

// Writes the general fault switches and the answer delay into `faults`. A switch's name is joined
// to the prefix to make its key, so faultWrites is looked up as cloud.faults.faultWrites.
void ApplyFaultSettings(const platform::json::Json& settings, platform::cloud::CloudFaults& faults) {
    for (const auto& fault : platform::cloud::kCloudFaultSwitches) {
        const std::string key = std::string(kCloudFaultSettingPrefix) + std::string(fault.name);
        // The member pointer in the table picks the field to set. The field's present value is the
        // fallback, so a switch the settings do not mention keeps what it had.
        faults.*fault.member = SwitchSetting(settings, key, faults.*fault.member);
    }
    const std::string delayKey = std::string(kCloudFaultSettingPrefix) + "delayTicks";
    const auto delay = settings.find(delayKey);
    if (delay == settings.end()) return;
    // The type is tested before the number is read, and the range is tested at 64 bits, so the
    // narrowing to int below deals only with 0 to 1000.
    if (!delay->is_number_integer() || delay->get<int64_t>() < 0 || delay->get<int64_t>() > 1000) {
        core::DLog::LogWarning(fmt::format("The setting {0} must be a whole number of ticks from 0 to 1000; it is ignored", delayKey));
        return;
    }
    faults.delayTicks = delay->get<int>();
}

// A whole number of a fault setting within bounds; none, with a warning, otherwise.
std::optional<int> BoundedSetting(const std::string& key, const platform::json::Json& value, int lowest, int highest) {
    // Both bounds are allowed: for 400 to 599, the values 400 and 599 pass, while 600 and 404.5
    // give none.
    if (value.is_number_integer() && value.get<int64_t>() >= lowest && value.get<int64_t>() <= highest) return value.get<int>();
    core::DLog::LogWarning(fmt::format("The setting {0} must be a whole number from {1} to {2}; it is ignored", key, lowest, highest));
    return std::nullopt;
}

// "cloud.faults.function.<key>.<field>": what one cloud function is told to
// answer, by its configuration key.
void ApplyFunctionFaultSetting(const std::string& key, const platform::json::Json& value, platform::cloud::CloudFaults& faults) {
    const std::string_view rest = std::string_view(key).substr(std::string_view(kCloudFunctionFaultSettingPrefix).size());
    // The last dot parts the function's key from the field, so a key may hold dots itself:
    // "a.b.status" gives the function "a.b" and the field "status". Without a dot both parts are
    // empty.
    const std::size_t dot = rest.rfind('.');
    const std::string_view function = rest.substr(0, dot == std::string_view::npos ? 0 : dot);
    const std::string_view field = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    const auto& keys = platform::cloud::functions::CloudFunctions::Keys();
    if (std::find(keys.begin(), keys.end(), function) == keys.end()) {
        core::DLog::LogWarning(fmt::format("The setting {0} names no cloud function; it is ignored", key));
        return;
    }
    // Starts from the fault already kept for the function, so that settings for different fields
    // add up: .status and .delayPolls for one key end in one record holding both.
    platform::cloud::FunctionFault fault = faults.functions.contains(function) ? faults.functions.find(function)->second
                                                                               : platform::cloud::FunctionFault{};
    // An empty text, or a value of the wrong type for .error or .silent, falls through to the last
    // branch and its warning.
    if (field == "error" && value.is_string() && !value.get<std::string>().empty()) {
        fault.error = value.get<std::string>();
    } else if (field == "silent" && value.is_boolean()) {
        fault.silent = value.get<bool>();
    } else if (field == "httpStatus") {
        const auto status = BoundedSetting(key, value, 400, 599);
        // BoundedSetting has already warned. Leaving here skips the insert at the end, so a
        // refused value adds no entry and changes none.
        if (!status) return;
        fault.httpStatus = *status;
    } else if (field == "status") {
        const auto status = BoundedSetting(key, value, 1, 999);
        if (!status) return;
        fault.status = *status;
    } else if (field == "delayPolls") {
        const auto polls = BoundedSetting(key, value, 0, 1000);
        if (!polls) return;
        fault.delayPolls = *polls;
    } else {
        core::DLog::LogWarning(fmt::format("The setting {0} must end in .error (a text), .httpStatus, .status, .delayPolls (whole numbers) "
                                           "or .silent (a switch); it is ignored",
                                           key));
        return;
    }
    // `function` is a view into the setting's key, so the map is given a string of its own.
    faults.functions.insert_or_assign(std::string(function), std::move(fault));
}

void ApplyFunctionFaultSettings(const platform::json::Json& settings, platform::cloud::CloudFaults& faults) {
    for (const auto& [key, value] : settings.items())
        if (key.starts_with(kCloudFunctionFaultSettingPrefix)) ApplyFunctionFaultSetting(key, value, faults);
}

}  // namespace

std::shared_ptr<platform::cloud::CloudService> OpenLocalCloudService(platform::engine::Platform& platform) {
    platform::cloud::CloudService::Options options;
    options.folder = platform.GetFolder().Root();
    options.queue = &platform.GetQueue();
    const platform::json::Json settings = ReadLocalSettings(platform.GetFolder());
    // Corpse uploads stay allowed unless the setting is a plain false; a value of another type is
    // warned about and also leaves them on.
    options.rules = platform::cloud::DatabaseRules{platform.GetDevice().UniqueId(), SwitchSetting(settings, kCorpsesUploadSetting, true)};
    auto opened = platform::cloud::CloudService::Open(std::move(options));
    if (!opened.Ok()) {
        core::DLog::LogError(fmt::format("{0}; the game plays on without the cloud", opened.ErrorMessage()));
        return nullptr;
    }
    // The faults belong to the service, so they can be set only once it is open.
    ApplyFaultSettings(settings, opened.Value()->Faults());
    ApplyFunctionFaultSettings(settings, opened.Value()->Faults());
    return std::shared_ptr<platform::cloud::CloudService>(std::move(opened).Value());
}

std::shared_ptr<platform::cloud::Database> OpenLocalCloud(platform::engine::Platform& platform) {
    // A service that failed to open arrives as null and goes out as a null database.
    return DefaultDatabaseOf(OpenLocalCloudService(platform));
}

// The returned pointer shares ownership of the service but points at the database inside it, so
// holding the database is enough to keep the service alive.
std::shared_ptr<platform::cloud::Database> DefaultDatabaseOf(std::shared_ptr<platform::cloud::CloudService> service) {
    if (!service) return nullptr;
    // The reference is taken before `service` is moved from, since the local pointer is null
    // afterwards. The move passes on ownership without moving the service itself, so the reference
    // stays good.
    auto& database = service->Database(platform::cloud::CloudService::kDefaultDatabaseUrl);
    return std::shared_ptr<platform::cloud::Database>(std::move(service), &database);
}

}  // namespace app
