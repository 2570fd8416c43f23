#pragma once

#include <filesystem>
#include <memory>

namespace platform {
class Settings;
}
namespace platform::engine {
class PersistentFolder;
}
namespace platform::http {
class RoutingHttpClient;
}

namespace app {

// Where the shipped cross-promotion is served from: "local://crosspromotion"
// answers with the content folder's crosspromotion/ (its index for the
// address itself, which the connection test asks).
inline constexpr const char* kCrossPromotionService = "crosspromotion";

// The cross-promotion's HTTP client: the local service, and the https host
// of the page's address when a setting names one (nothing else is reached).
std::unique_ptr<platform::http::RoutingHttpClient> MakeCrossPromotionClient(const platform::Settings& settings,
                                                                            const std::filesystem::path& contentFolder);

// Gives the cross-promotion its client, the data folder of its state, the
// application's address opener and installed apps, and the "WebView" object
// under the popup camera, found through the root context when asked. Both
// must outlive the game.
void UseCrossPromotion(platform::http::RoutingHttpClient& client, platform::engine::PersistentFolder& folder);

}  // namespace app
