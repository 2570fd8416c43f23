#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class SceneObject;
}

namespace platform::webview {

// A message a page sends: its path and its text arguments.
struct WebViewMessage {
    std::string path;
    std::vector<std::pair<std::string, std::string>> args;

    // The argument of that name; null when the message has none.
    const std::string* Arg(std::string_view name) const;
};

enum class EdgeTransition { None, Top, Bottom, Left, Right };

// An in-game web page. The machine's web view loads nothing: it records the
// address it was given (a page's "data" query carries state as the caller
// wrote it), and, while shown, its presenter draws a panel with the
// address's host and a Close button that sends "close". Messages reach it
// only from tests and the developer console, through InjectMessage.
class WebView final : public engine::Component {
public:
    // Draws the panel of a web view being shown (under the view's object,
    // so it goes with it); none headless.
    using Presenter = std::function<void(WebView&)>;
    static void SetPresenter(Presenter presenter);

    void SetUrl(std::string url) { url_ = std::move(url); }
    void ClearCache() { cacheCleared_ = true; }
    void SetShowToolbar(bool shown) { toolbar_ = shown; }
    void SetBackButtonEnabled(bool enabled) { backButton_ = enabled; }
    void SetEdgeInsets(int top, int left, int bottom, int right) { insets_ = {top, left, bottom, right}; }
    void OnMessage(std::function<void(const WebViewMessage&)> handler) { handler_ = std::move(handler); }
    void Load() { loaded_ = true; }
    void Show(bool fade, EdgeTransition edge, float duration);

    // As a page would send it; nothing before a handler is attached.
    void InjectMessage(const WebViewMessage& message);

    const std::string& Url() const { return url_; }
    // The host of the address, the one part of it the panel shows.
    std::string Host() const;
    bool IsLoaded() const { return loaded_; }
    bool IsShown() const { return shown_; }
    bool CacheCleared() const { return cacheCleared_; }
    bool ToolbarShown() const { return toolbar_; }
    bool BackButtonEnabled() const { return backButton_; }
    std::vector<int> EdgeInsets() const { return insets_; }

private:
    std::string url_;
    std::function<void(const WebViewMessage&)> handler_;
    std::vector<int> insets_;
    bool cacheCleared_ = false;
    bool toolbar_ = false;
    bool backButton_ = false;
    bool loaded_ = false;
    bool shown_ = false;
};

// Makes and destroys web views on a host object: each view is a child of its
// own, so destroying it leaves the host.
class WebViewHost {
public:
    static constexpr const char* kViewObjectName = "WebViewPage";

    static WebView& Create(engine::SceneObject& host);
    static void Destroy(WebView& view);
};

}  // namespace platform::webview
