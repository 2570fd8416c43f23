/*
 * Takes a promotion from a connection test to an open web page and then acts on the messages that
 * page sends. Show chains the steps through callbacks: the connection test, the configuration
 * download, the saved state, the marking of installed apps, and last the page, whose address
 * carries that state. The page answers through OnReceivedMessage, which closes it, grants a reward
 * or opens an app's link. Everything shares one static state, so Use has to supply the platform
 * parts before Show, and Reset clears the rest between runs. The outcome reaches the game through
 * the listener lists.
 */
#include "services/online/crosspromotion/CrossPromotion.h"

#include <charconv>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Mapper.h"
#include "platform/webview/WebView.h"
#include "services/online/crosspromotion/Coroutiner.h"

namespace crosspromotion {

namespace {

struct Listeners {
    std::vector<std::function<void(Error, std::string)>> error;
    std::vector<std::function<void(std::string, int32_t)>> reward;
    std::vector<std::function<void()>> open;
    std::vector<std::function<void()>> close;
    std::vector<std::function<void(Interact, const CrossPromotionItemConfig&)>> interact;
};

struct LibraryState {
    CrossPromotionPlatform platform;
    // The open page's object; a handle, as a scene load may take it away.
    platform::engine::ObjectHandle webView;
    // Item pointers from GetCrossPromotionItemConfig are used only briefly, as LoadConfig and
    // Reset replace this whole object.
    CrossPromotionConfig config;
    Listeners listeners;
    std::optional<CrossPromotionData> data;
};

LibraryState& PromotionState() {
    static LibraryState state;
    return state;
}

// Works on a copy of the list, so a listener may add another or call Reset without upsetting the
// loop; one added during the call is first heard the next time. Empty functions are skipped.
template <class List, class... Args>
void CallEachListener(const List& list, const Args&... args) {
    const auto copy = list;
    for (const auto& action : copy)
        if (action) action(args...);
}

// Accepts a number only when it fills the whole text: "12" gives 12 and "-3" gives -3, while
// "12a", "+5", an empty text, a missing argument and a value beyond 32 bits such as "99999999999"
// give none.
std::optional<int32_t> ParseMessageInt32(const std::string* text) {
    if (text == nullptr) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}


}  // namespace

void CrossPromotion::Use(CrossPromotionPlatform platform) { PromotionState().platform = std::move(platform); }

void CrossPromotion::Reset() {
    LibraryState& state = PromotionState();
    // The page goes first, because it is found through the handle that the next line clears. The
    // close listeners are not called on this path.
    if (platform::webview::WebView* open = OpenWebView()) platform::webview::WebViewHost::Destroy(*open);
    state.webView = {};
    state.config = {};
    state.listeners = {};
    state.data.reset();
}

void CrossPromotion::ListenError(std::function<void(Error, std::string)> action) { PromotionState().listeners.error.push_back(std::move(action)); }
void CrossPromotion::ListenClaimReward(std::function<void(std::string, int32_t)> action) {
    PromotionState().listeners.reward.push_back(std::move(action));
}
void CrossPromotion::ListenOnOpenAction(std::function<void()> action) { PromotionState().listeners.open.push_back(std::move(action)); }
void CrossPromotion::ListenOnCloseAction(std::function<void()> action) { PromotionState().listeners.close.push_back(std::move(action)); }
void CrossPromotion::ListenInteractAction(std::function<void(Interact, const CrossPromotionItemConfig&)> action) {
    PromotionState().listeners.interact.push_back(std::move(action));
}

const CrossPromotionConfig& CrossPromotion::Config() { return PromotionState().config; }
// Null until Show has loaded or made the state, and again after Reset. The pointer leads into the
// shared state, so it must not be kept across a Reset.
CrossPromotionData* CrossPromotion::Data() { return PromotionState().data ? &*PromotionState().data : nullptr; }
platform::webview::WebView* CrossPromotion::OpenWebView() {
    platform::engine::SceneObject* object = PromotionState().webView.Get();
    return object ? object->GetComponent<platform::webview::WebView>() : nullptr;
}

// Both parameters are taken by value, because they must live in the coroutine's frame across the
// waits. Online means here that the transfer ended with an empty error text; with no HTTP client
// the answer is offline at once.
platform::engine::Routine CrossPromotion::CheckInternetConnection(std::function<void(bool)> action, std::string url) {
    platform::http::HttpClient* http = PromotionState().platform.http;
    if (http == nullptr) {
        action(false);
        co_return;
    }
    const auto transfer = http->Send(platform::http::HttpRequest{url});
    while (!transfer->IsDone()) co_await platform::engine::WaitFrames{1};
    action(transfer->Error().empty());
}

// The connection test runs on the game's shared runner, but the download runs on the promotion's
// own, so that runner needs its time set before Show. The lambdas capture the domain by value,
// since they run frames after Show has returned.
void CrossPromotion::Show(std::string domain) {
    auto connected = [domain](bool online) {
        if (!online) return CallEachListener(PromotionState().listeners.error, Error::NoInternet, std::string());
        Coroutiner::StartCoroutine(LoadConfig(domain, [domain](bool success, const std::string&) {
            // LoadConfig has already reported or logged the failure, so there is only the opening
            // to give up.
            if (!success) return;
            LibraryState& state = PromotionState();
            state.data = LoadUserData();
            // This is the first opening, or the saved file could not be read. Apps already
            // installed now are marked invalid and saved at once, so that a later opening does not
            // take them for new installs.
            if (!state.data) {
                state.data.emplace();
                CheckCrosspromotionStatus(*state.data, true);
                Save(&*state.data);
            }
            // The second pass also runs right after a first opening. An app just marked invalid
            // fails its isValid test there and so is not completed. The page opens after this pass
            // because its address is written from the result.
            CheckCrosspromotionStatus(*state.data, false);
            OpenWebview(domain);
        }), true);
    };
    core::KRELCoroutiner::StartCoroutine(CheckInternetConnection(std::move(connected), domain), true);
}

// Each way out calls the callback exactly once. The stored configuration is replaced only after a
// successful read, so a failed download or an unreadable text leaves the previous one in place.
platform::engine::Routine CrossPromotion::LoadConfig(std::string domain, std::function<void(bool, std::string)> callback) {
    platform::http::HttpClient* http = PromotionState().platform.http;
    if (http == nullptr) {
        CallEachListener(PromotionState().listeners.error, Error::LoadConfig, std::string("No connection is configured"));
        callback(false, "No connection is configured");
        co_return;
    }
    // The path begins with a slash, as does the query added in OpenWebview, so the domain is
    // expected without one at its end.
    const auto transfer = http->Send(platform::http::HttpRequest{domain + kConfigPath});
    while (!transfer->IsDone()) co_await platform::engine::WaitFrames{1};
    if (!transfer->Error().empty()) {
        CallEachListener(PromotionState().listeners.error, Error::LoadConfig, transfer->Error());
        callback(false, transfer->Error());
        co_return;
    }
    auto read = platform::json::Read<CrossPromotionConfig>(transfer->Text());
    if (!read.Ok()) {
        // A configuration that cannot be read opens nothing and shows nothing.
        core::DLog::LogWarning(fmt::format("The cross-promotion's configuration is not read: {0}", read.ErrorMessage()));
        callback(false, read.ErrorMessage());
        co_return;
    }
    PromotionState().config = std::move(read).Value();
    callback(true, std::string());
}

// The first pass covers disabled apps too; otherwise an app installed before the first opening
// could count as a new install once the configuration enables it.
void CrossPromotion::CheckCrosspromotionStatus(CrossPromotionData& data, bool isInit) {
    for (const CrossPromotionItemConfig* item : PromotionState().config.GetList())
        if (item->enable || isInit) CheckCrosspromotionStatus(data, *item, isInit);
}

void CrossPromotion::CheckCrosspromotionStatus(CrossPromotionData& data, const CrossPromotionItemConfig& item, bool isInit) {
    const std::string package = GetValueFromUrl(item.androidLink, "id");
    const auto& installed = PromotionState().platform.isAppInstalled;
    // Without a way to ask the device, or when the app is not installed, the entry stays as it is.
    // An app removed later therefore does not lose its mark here.
    if (!installed || !installed(package)) return;
    CrossPromotionItemData& state = data.GetItem(item.id);
    if (isInit)
        state.SetInvalid();
    else if (state.isValid)
        state.SetComplete();
}

void CrossPromotion::OpenWebview(const std::string& domain) {
    LibraryState& state = PromotionState();
    // At most one page is open at a time; a second call leaves the open page and its address
    // untouched and does not call the open listeners.
    if (OpenWebView() != nullptr) return;
    platform::engine::SceneObject* host = state.platform.webViewHost ? state.platform.webViewHost() : nullptr;
    if (host == nullptr) {
        core::DLog::LogWarning("The cross-promotion has no web view to open its page in");
        return;
    }
    platform::webview::WebView& view = platform::webview::WebViewHost::Create(*host);
    // The handle is stored before the page loads, so OpenWebView and Close can already find the
    // page when its first message arrives.
    state.webView = view.Owner().Handle();
    view.SetShowToolbar(true);
    // The page reads the state from its address, as written.
    view.SetUrl(domain + "/?data=" + (state.data ? state.data->ToText() : CrossPromotionData().ToText()));
    view.ClearCache();
    view.SetBackButtonEnabled(true);
    view.SetEdgeInsets(0, 0, 0, 0);
    // The handler is set before Load, so that messages sent while the page loads are not missed.
    view.OnMessage([&view](const platform::webview::WebViewMessage& message) { OnReceivedMessage(view, message); });
    view.Load();
    view.Show(false, platform::webview::EdgeTransition::None, 0.4f);
    CallEachListener(state.listeners.open);
}

void CrossPromotion::OnReceivedMessage(platform::webview::WebView& webView, const platform::webview::WebViewMessage& message) {
    LibraryState& state = PromotionState();
    if (message.path == "close") return Close(webView);
    if (message.path == "reward") {
        const std::string* type = message.Arg("type");
        const auto value = ParseMessageInt32(message.Arg("value"));
        const auto id = ParseMessageInt32(message.Arg("id"));
        // A reward message needs all three arguments, but type and value only have to be present
        // and well formed; the amount paid comes from the configuration. A page that sends value
        // 500 for an app configured with 50 still gets 50 paid.
        if (type == nullptr || !value || !id) return;
        // The game decides what a promotion pays: a configured app, once.
        const CrossPromotionItemConfig* item = state.config.GetCrossPromotionItemConfig(*id);
        if (item == nullptr || !state.data) {
            core::DLog::LogWarning(fmt::format("The cross-promotion page asked a reward for app {0}, which it does not promote", *id));
            return;
        }
        CrossPromotionItemData& claimed = state.data->GetItem(*id);
        if (claimed.isClaimed) {
            core::DLog::LogWarning(fmt::format("The cross-promotion page asked again for the reward of app {0}", *id));
            return;
        }
        // The claim is recorded and saved before any listener pays. If the game ends in between,
        // the reward is lost and not paid twice. A failed save is only logged, and the reward is
        // still paid in this run.
        claimed.Claim();
        Save(&*state.data);
        CallEachListener(state.listeners.reward, item->rewardType, item->reward);
        CallEachListener(state.listeners.interact, Interact::ClaimReward, *item);
        return;
    }
    if (message.path == "OpenApp") {
        // The id is read before Close, which destroys the web view; neither the view nor the
        // message is used after that. The page therefore closes even when the id is missing or
        // unknown.
        const auto id = ParseMessageInt32(message.Arg("id"));
        Close(webView);
        if (!id) {
            CallEachListener(state.listeners.error, Error::LoadConfig, std::string("The page's OpenApp message has no app id"));
            return;
        }
        const CrossPromotionItemConfig* item = state.config.GetCrossPromotionItemConfig(*id);
        if (item == nullptr) return;
        Coroutiner::StartCoroutine(DelayOpenApp(*item), true);
    }
}

// The webView reference is dead once this returns, so callers must not use it again. The handle is
// cleared only if it leads to this page, and before the listeners run, so they see no open page
// and may open a new one.
void CrossPromotion::Close(platform::webview::WebView& webView) {
    LibraryState& state = PromotionState();
    if (OpenWebView() == &webView) state.webView = {};
    platform::webview::WebViewHost::Destroy(webView);
    CallEachListener(state.listeners.close);
}

// The item is a copy, since the configuration may be replaced or reset during the two frames. The
// listeners hear of the install before the link opens, and also when no opener is set.
platform::engine::Routine CrossPromotion::DelayOpenApp(CrossPromotionItemConfig item) {
    co_await platform::engine::WaitFrames{2};
    CallEachListener(PromotionState().listeners.interact, Interact::InstallApp, item);
    if (PromotionState().platform.openUrl) PromotionState().platform.openUrl(item.androidLink);
}

std::string CrossPromotion::FilePath() {
    const auto* folder = PromotionState().platform.folder;
    return folder ? (folder->Root() / fileName).string() : std::string(fileName);
}

// Tells only that the file exists; LoadUserData can still return none for it when its content
// cannot be read.
bool CrossPromotion::HasUserData() {
    const auto* folder = PromotionState().platform.folder;
    return folder && folder->Exists(fileName);
}

std::optional<CrossPromotionData> CrossPromotion::LoadUserData() {
    auto* folder = PromotionState().platform.folder;
    if (!folder || !folder->Exists(fileName)) return std::nullopt;
    auto bytes = folder->ReadText(fileName);
    // A failed read, a failed decoding and text that does not fit the records all end in the same
    // place below: the file is moved aside, and the caller starts as if there were none.
    std::optional<std::string> text = bytes.Ok() ? DecodeStateFile(bytes.Value()) : std::nullopt;
    if (text) {
        auto read = platform::json::Read<CrossPromotionData>(*text);
        if (read.Ok()) return std::move(read).Value();
    }
    // A state the game cannot read starts afresh; the file is kept aside.
    const auto kept = folder->MoveAside(fileName, kUnreadableMark);
    core::DLog::LogWarning(fmt::format("The cross-promotion's state file {0} cannot be read and starts afresh{1}", fileName,
                                       kept.Ok() ? "; it is kept as " + kept.Value() : ""));
    return std::nullopt;
}

// Does nothing without data or a folder. A failed write is logged and not thrown, so callers carry
// on with the state in memory. EncodeStateFile has to stay the counterpart of DecodeStateFile in
// LoadUserData, or saved states would be set aside as unreadable.
void CrossPromotion::Save(const CrossPromotionData* data) {
    auto* folder = PromotionState().platform.folder;
    if (data == nullptr || folder == nullptr) return;
    if (const auto written = folder->WriteTextAtomic(fileName, EncodeStateFile(data->ToText())); !written.Ok())
        core::DLog::LogError(fmt::format("The cross-promotion's state file {0} cannot be written: {1}", fileName, written.ErrorMessage()));
}

}  // namespace crosspromotion
