/*
 * Records a page's state and passes showing to one presenter shared by all views, and messages to
 * the view's own handler.
 */
#include "platform/webview/WebView.h"

#include "platform/engine/Application.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::webview {

namespace {

WebView::Presenter& InstalledPresenter() {
    static WebView::Presenter presenter;
    return presenter;
}

}  // namespace

// The first match wins when a name repeats; the pointer leads into args and lasts only as long as
// that entry.
const std::string* WebViewMessage::Arg(std::string_view name) const {
    for (const auto& [key, value] : args)
        if (key == name) return &value;
    return nullptr;
}

void WebView::SetPresenter(Presenter presenter) { InstalledPresenter() = std::move(presenter); }

void WebView::Show(bool, EdgeTransition, float) {
    // Set before the presenter runs, so it already sees the view as shown.
    shown_ = true;
    if (InstalledPresenter()) InstalledPresenter()(*this);
}

void WebView::InjectMessage(const WebViewMessage& message) {
    if (handler_) handler_(message);
}

std::string WebView::Host() const { return engine::Application::HostOf(url_); }

WebView& WebViewHost::Create(engine::SceneObject& host) {
    engine::SceneObject& page = host.OwnerScene().CreateObject(kViewObjectName, &host);
    page.SetLayer(host.Layer());
    return page.AddComponent<WebView>();
}

// Destroys the page's whole object, not just the component.
void WebViewHost::Destroy(WebView& view) { engine::SceneObject::Destroy(view.Owner()); }

}  // namespace platform::webview
