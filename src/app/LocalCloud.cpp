#include "app/LocalCloud.h"

#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/cloud/CloudService.h"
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
    if (!found->is_boolean()) {
        core::DLog::LogWarning(fmt::format("The setting {0} must be true or false; it stays {1}", key, otherwise ? "on" : "off"));
        return otherwise;
    }
    return found->get<bool>();
}

void ApplyFaultSettings(const platform::json::Json& settings, platform::cloud::CloudFaults& faults) {
    for (const auto& fault : platform::cloud::kCloudFaultSwitches) {
        const std::string key = std::string(kCloudFaultSettingPrefix) + std::string(fault.name);
        faults.*fault.member = SwitchSetting(settings, key, faults.*fault.member);
    }
    const std::string delayKey = std::string(kCloudFaultSettingPrefix) + "delayTicks";
    const auto delay = settings.find(delayKey);
    if (delay == settings.end()) return;
    if (!delay->is_number_integer() || delay->get<int64_t>() < 0 || delay->get<int64_t>() > 1000) {
        core::DLog::LogWarning(fmt::format("The setting {0} must be a whole number of ticks from 0 to 1000; it is ignored", delayKey));
        return;
    }
    faults.delayTicks = delay->get<int>();
}

}  // namespace

std::shared_ptr<platform::cloud::CloudService> OpenLocalCloudService(platform::engine::Platform& platform) {
    platform::cloud::CloudService::Options options;
    options.folder = platform.GetFolder().Root();
    options.queue = &platform.GetQueue();
    const platform::json::Json settings = ReadLocalSettings(platform.GetFolder());
    options.rules = platform::cloud::DatabaseRules{platform.GetDevice().UniqueId(), SwitchSetting(settings, kCorpsesUploadSetting, true)};
    auto opened = platform::cloud::CloudService::Open(std::move(options));
    if (!opened.Ok()) {
        core::DLog::LogError(fmt::format("{0}; the game plays on without the cloud", opened.ErrorMessage()));
        return nullptr;
    }
    ApplyFaultSettings(settings, opened.Value()->Faults());
    return std::shared_ptr<platform::cloud::CloudService>(std::move(opened).Value());
}

std::shared_ptr<platform::cloud::Database> OpenLocalCloud(platform::engine::Platform& platform) {
    return DefaultDatabaseOf(OpenLocalCloudService(platform));
}

std::shared_ptr<platform::cloud::Database> DefaultDatabaseOf(std::shared_ptr<platform::cloud::CloudService> service) {
    if (!service) return nullptr;
    auto& database = service->Database(platform::cloud::CloudService::kDefaultDatabaseUrl);
    return std::shared_ptr<platform::cloud::Database>(std::move(service), &database);
}

}  // namespace app
