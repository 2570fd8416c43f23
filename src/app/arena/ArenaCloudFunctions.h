#pragma once

#include <memory>
#include <string>

namespace platform {
class Settings;
}
namespace platform::http {
class RoutingHttpClient;
}

namespace app {

// The setting of the scramble key the arena shares with its server: a whole
// number from 0 to 127 (0 when absent).
inline constexpr const char* kArenaScrambleKeySetting = "arena.scrambleKey";

// The client the arena's and the raid's cloud-function requests go through,
// attached for as long as it lives (the caller polls it every tick), with
// the scramble key of the settings and this device's id for character ids.
// The shipped addresses are local ("local://cloud/..."): until the local
// cloud answers them, every request fails as unreachable.
class ArenaCloudFunctions {
public:
    ArenaCloudFunctions(const platform::Settings& settings, std::string deviceId);
    ~ArenaCloudFunctions();
    ArenaCloudFunctions(const ArenaCloudFunctions&) = delete;
    ArenaCloudFunctions& operator=(const ArenaCloudFunctions&) = delete;

    void Poll();

private:
    std::unique_ptr<platform::http::RoutingHttpClient> client_;
};

}  // namespace app
