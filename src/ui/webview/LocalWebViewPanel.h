#pragma once

namespace platform::webview {
class WebView;
}

namespace ui {

// What this machine shows for a web page: a dark panel over the screens
// naming the page's host (no page is loaded) and a Close button that sends
// the page's "close" message. It is made under the web view's object, so it
// goes with the view.
class LocalWebViewPanel {
public:
    static constexpr const char* kText = "Web page (not loaded here)";
    static constexpr const char* kCloseText = "Close";

    static void Present(platform::webview::WebView& view);
};

}  // namespace ui
