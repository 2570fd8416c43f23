#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/loop/Routine.h"
#include "services/online/crosspromotion/CrossPromotionRecords.h"

namespace platform::engine {
class PersistentFolder;
class SceneObject;
}  // namespace platform::engine
namespace platform::http {
class HttpClient;
}
namespace platform::webview {
class WebView;
struct WebViewMessage;
}  // namespace platform::webview

// The cross-promotion: a web page that advertises the makers' other apps and
// rewards the player for installing them. The library knows nothing of the
// game: the game listens to its callbacks.
namespace crosspromotion {

enum class Error { NoInternet = 0, LoadConfig = 1 };
enum class Interact { InstallApp = 0, ClaimReward = 1 };
enum class ConditionType { INSTALL_APP = 0 };

// What the library works with: the HTTP client its address is asked through
// (whose allow-list decides what it may reach), the data folder of its state
// file, the device's installed apps and address opener, and the object the
// web views are made on.
struct CrossPromotionPlatform {
    platform::http::HttpClient* http = nullptr;
    platform::engine::PersistentFolder* folder = nullptr;
    std::function<bool(std::string_view package)> isAppInstalled;
    std::function<bool(std::string_view url)> openUrl;
    // The root object "WebView", found or made.
    std::function<platform::engine::SceneObject*()> webViewHost;
};

class CrossPromotion {
public:
    static constexpr const char* fileName = "crossPromotion.data";
    static constexpr const char* kConfigPath = "/config/CrossPromotionConfig.txt";
    // The state file's mark when it cannot be read and is kept aside.
    static constexpr const char* kUnreadableMark = "unreadable";

    // What it works with; empty parts (Use({})) let go of the last ones.
    static void Use(CrossPromotionPlatform platform);
    // Forgets the listeners, the configuration, the state and any page, as
    // at the start of a run (the next run of the start-up); what it works
    // with stays.
    static void Reset();

    static void ListenError(std::function<void(Error, std::string)> action);
    static void ListenClaimReward(std::function<void(std::string, int32_t)> action);
    static void ListenOnOpenAction(std::function<void()> action);
    static void ListenOnCloseAction(std::function<void()> action);
    static void ListenInteractAction(std::function<void(Interact, const CrossPromotionItemConfig&)> action);

    // Tests the connection to the address, downloads the configuration,
    // reads the state (made and saved at the first opening) and opens the
    // page; each failure reaches the error listeners.
    static void Show(std::string domain);

    // Marks, for each app the configuration enables (every app at the first
    // opening), an installed app: invalid at the first opening, so an app
    // that was there before never pays, else complete.
    static void CheckCrosspromotionStatus(CrossPromotionData& data, bool isInit);
    static void CheckCrosspromotionStatus(CrossPromotionData& data, const CrossPromotionItemConfig& item, bool isInit);

    static void OpenWebview(const std::string& domain);
    // The page's messages: "close"; "reward" (granted only for a configured
    // app not claimed yet, in the configured type and amount, whatever the
    // page asks); "OpenApp" (the page closes, the app's store link opens two
    // frames later).
    static void OnReceivedMessage(platform::webview::WebView& webView, const platform::webview::WebViewMessage& message);
    static void Close(platform::webview::WebView& webView);

    // The state kept in the file; none when there is no readable file (an
    // unreadable one is kept aside).
    static std::optional<CrossPromotionData> LoadUserData();
    static bool HasUserData();
    static void Save(const CrossPromotionData* data);
    static std::string FilePath();

    static const CrossPromotionConfig& Config();
    static CrossPromotionData* Data();
    static platform::webview::WebView* OpenWebView();

private:
    static platform::engine::Routine LoadConfig(std::string domain, std::function<void(bool, std::string)> callback);
    static platform::engine::Routine DelayOpenApp(CrossPromotionItemConfig item);
    static platform::engine::Routine CheckInternetConnection(std::function<void(bool)> action, std::string url);
};

}  // namespace crosspromotion
