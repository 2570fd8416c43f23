#include "app/LocalCloud.h"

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

bool CorpsesUploadAllowed(const platform::engine::PersistentFolder& folder) {
    if (!folder.Exists(kLocalSettingsFile)) return true;
    const auto settings = platform::engine::ReadJsonObject(folder, kLocalSettingsFile);
    if (!settings.Ok()) {
        core::DLog::LogWarning(fmt::format("{0} is not read: {1}", kLocalSettingsFile, settings.ErrorMessage()));
        return true;
    }
    const auto found = settings.Value().find(kCorpsesUploadSetting);
    if (found == settings.Value().end()) return true;
    if (!found->is_boolean()) {
        core::DLog::LogWarning(fmt::format("The setting {0} must be true or false; it stays on", kCorpsesUploadSetting));
        return true;
    }
    return found->get<bool>();
}

}  // namespace

std::shared_ptr<platform::cloud::CloudService> OpenLocalCloudService(platform::engine::Platform& platform) {
    platform::cloud::CloudService::Options options;
    options.folder = platform.GetFolder().Root();
    options.queue = &platform.GetQueue();
    options.rules = platform::cloud::DatabaseRules{platform.GetDevice().UniqueId(), CorpsesUploadAllowed(platform.GetFolder())};
    auto opened = platform::cloud::CloudService::Open(std::move(options));
    if (!opened.Ok()) {
        core::DLog::LogError(opened.ErrorMessage());
        return nullptr;
    }
    return std::shared_ptr<platform::cloud::CloudService>(std::move(opened).Value());
}

std::shared_ptr<platform::cloud::Database> OpenLocalCloud(platform::engine::Platform& platform) {
    auto service = OpenLocalCloudService(platform);
    if (!service) return nullptr;
    auto& database = service->Database(platform::cloud::CloudService::kDefaultDatabaseUrl);
    return std::shared_ptr<platform::cloud::Database>(std::move(service), &database);
}

}  // namespace app
