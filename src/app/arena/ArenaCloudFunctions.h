#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class Settings;
}
namespace platform::http {
class RoutingHttpClient;
}
namespace platform::cloud {
class CloudService;
}
namespace platform::cloud::functions {
class CloudFunctions;
struct SeasonSchedule;
}
namespace platform::engine {
class WallClock;
}

namespace app {

// The setting of the scramble key the arena shares with its server: a whole
// number from 0 to 127 (0 when absent).
inline constexpr const char* kArenaScrambleKeySetting = "arena.scrambleKey";
// The lowest client version the local cloud's functions serve ("1.0.0").
inline constexpr const char* kMinClientVersionSetting = "cloud.minClientVersion";

// A feature's season schedule on the local cloud ("arena" or "raid"):
// "cloud.<feature>.firstStartUtc" (a UTC time as yyyy-MM-ddTHH:mm:ssZ; the
// cloud file's kept start, or its first opening, without it),
// "cloud.<feature>.seasonDays" (1 to 365; 28 without it) and
// "cloud.<feature>.gapMinutes" (0 to 10080; 60 without it). A setting that
// cannot be used is left aside, with a warning naming it.
void ApplyScheduleSettings(const platform::Settings& settings, const char* feature, platform::cloud::functions::SeasonSchedule& schedule);

// Where the local cloud's functions run: the cloud (none when its file could
// not be opened), the data folder holding its file, the operator's seed for
// a fresh file, and the clock they keep (the wall clock, which the setting
// "clock.startUtc" sets).
struct LocalCloudFunctionsPlace {
    std::shared_ptr<platform::cloud::CloudService> cloud;
    std::filesystem::path folder;
    std::filesystem::path seedFile;
    const platform::engine::WallClock* clock = nullptr;
};

// The client the arena's and the raid's cloud-function requests go through,
// attached for as long as it lives (the caller polls it every tick), with
// the scramble key of the settings and this device's id for character ids.
// The shipped addresses are local ("local://cloud/..."): the local cloud's
// functions answer them; without the cloud every request fails as
// unreachable.
class ArenaCloudFunctions {
public:
    ArenaCloudFunctions(const platform::Settings& settings, std::string deviceId, LocalCloudFunctionsPlace place);
    ~ArenaCloudFunctions();
    ArenaCloudFunctions(const ArenaCloudFunctions&) = delete;
    ArenaCloudFunctions& operator=(const ArenaCloudFunctions&) = delete;

    void Poll();

private:
    std::unique_ptr<platform::http::RoutingHttpClient> client_;
    std::shared_ptr<platform::cloud::CloudService> cloud_;
    std::unique_ptr<platform::cloud::functions::CloudFunctions> functions_;
};

}  // namespace app
