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

// The settings "cloud.faults.{name}" turn on a switch of the local cloud's
// faults ("cloud.faults.faultWrites": true), and "cloud.faults.delayTicks"
// holds its answers back, so a tester sees how the game takes each failure.
inline constexpr const char* kCloudFaultSettingPrefix = "cloud.faults.";
// The settings "cloud.faults.function.<key>.<field>" force what the cloud
// function of that configuration key answers: ".error" (a transport failure
// saying this), ".httpStatus" (400 to 599), ".status" (an envelope with this
// status in place of the work), ".delayPolls" (answers that many polls
// later) and ".silent" (never answers).
inline constexpr const char* kCloudFunctionFaultSettingPrefix = "cloud.faults.function.";

// The cloud as this machine keeps it ("cloud.sqlite" in the data folder),
// written as this install and signed in as nobody until the game signs in.
// The setting "corpses.upload" of the data folder's settings.json (on unless
// it says false) lets corpses be written, and its fault settings hold from
// the start. Null, with the reason logged, when
// the file cannot be opened: the game then plays without the cloud.
std::shared_ptr<platform::cloud::CloudService> OpenLocalCloudService(platform::engine::Platform& platform);

// The default database of that cloud; it keeps the cloud open.
std::shared_ptr<platform::cloud::Database> OpenLocalCloud(platform::engine::Platform& platform);
// The default database of a cloud, keeping it open; null without one.
std::shared_ptr<platform::cloud::Database> DefaultDatabaseOf(std::shared_ptr<platform::cloud::CloudService> service);

}  // namespace app
