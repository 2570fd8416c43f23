#pragma once

#include <memory>

namespace platform::cloud {
class CloudService;
class Database;
}
namespace platform::engine {
class Platform;
}

namespace app {

// The setting that lets corpses be written to the cloud.
inline constexpr const char* kCorpsesUploadSetting = "corpses.upload";

// The cloud as this machine keeps it ("cloud.sqlite" in the data folder),
// written as this install and signed in as nobody until the game signs in.
// The setting "corpses.upload" of the data folder's settings.json (on unless
// it says false) lets corpses be written. Null, with the reason logged, when
// the file cannot be opened: the game then plays without the cloud.
std::shared_ptr<platform::cloud::CloudService> OpenLocalCloudService(platform::engine::Platform& platform);

// The default database of that cloud; it keeps the cloud open.
std::shared_ptr<platform::cloud::Database> OpenLocalCloud(platform::engine::Platform& platform);

}  // namespace app
