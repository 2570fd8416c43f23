#include "app/LocalCloud.h"

#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/cloud/LocalDatabase.h"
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

std::shared_ptr<platform::cloud::Database> OpenLocalCloud(platform::engine::Platform& platform) {
    platform::cloud::LocalDatabase::Options options;
    options.file = platform.GetFolder().Root() / platform::cloud::LocalDatabase::kFileName;
    options.rules = platform::cloud::DatabaseRules{platform.GetDevice().UniqueId(), CorpsesUploadAllowed(platform.GetFolder())};
    options.queue = &platform.GetQueue();
    auto opened = platform::cloud::LocalDatabase::Open(std::move(options));
    if (!opened.Ok()) {
        core::DLog::LogError(opened.ErrorMessage());
        return nullptr;
    }
    return std::shared_ptr<platform::cloud::Database>(std::move(opened).Value());
}

}  // namespace app
