/*
 * Builds a panel in code under a web view's object: a dimming backdrop, a framed box with the host
 * and a note, and a button whose click injects a message into the view. Small helpers make the
 * children, plates and labels, and Present stacks them by depth: backdrop 0, frame 1, texts and
 * button 2, button label 3.
 */
#include "ui/webview/LocalWebViewPanel.h"

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchArea.h"
#include "platform/webview/WebView.h"

namespace ui {

namespace {

// Over every popup of its camera.
constexpr int kWebViewPanelDepth = 90;
// The frame fits inside the 1280 by 720 backdrop; the host and note take its width less 60, which
// is 840.
constexpr float kWebViewWidth = 900.0f;
constexpr float kWebViewHeight = 560.0f;

// The child takes the parent's layer, so a camera that selects by layer treats both alike. The
// position is relative to the parent: the button's label at 0, 0 sits on the button, not in the
// middle of the panel.
platform::engine::SceneObject& WebViewChild(platform::engine::SceneObject& parent, const char* name, float x, float y) {
    platform::engine::SceneObject& child = parent.OwnerScene().CreateObject(name, &parent);
    child.SetLayer(parent.Layer());
    child.GetTransform().SetLocalPosition({x, y, 0.0f});
    return child;
}

// The size goes to both the picture and the widget, so the colour is drawn at the picture's own
// size.
platform::ui::Texture& WebViewPlate(platform::engine::SceneObject& object, float width, float height, platform::engine::Color color,
                             int depth) {
    auto& plate = object.AddComponent<platform::ui::Texture>();
    plate.mainTexture = platform::ui::Picture{"", {width, height}, color};
    plate.width = width;
    plate.height = height;
    plate.depth = depth;
    return plate;
}

platform::ui::Label& WebViewText(platform::engine::SceneObject& object, const std::string& text, int size, float width, int depth) {
    auto& label = object.AddComponent<platform::ui::Label>();
    label.text = text;
    // Markup is off so that a host name is shown as it is and not read as formatting.
    label.supportMarkup = false;
    label.fontSize = size;
    label.width = width;
    // Leaves room for one line with some spacing: size 30 gives a height of 48, size 22 gives
    // 35.2.
    label.height = static_cast<float>(size) * 1.6f;
    label.depth = depth;
    return label;
}

}  // namespace

void LocalWebViewPanel::Present(platform::webview::WebView& view) {
    platform::engine::SceneObject& panel = WebViewChild(view.Owner(), "Panel", 0.0f, 0.0f);
    panel.AddComponent<platform::ui::Panel>().depth = kWebViewPanelDepth;
    WebViewPlate(panel, 1280.0f, 720.0f, {0.0f, 0.0f, 0.0f, 0.6f}, 0);
    // Sized to the backdrop, so taps beside the button land on this panel and not on the screens
    // under it.
    panel.AddComponent<platform::ui::TouchArea>().SetResizeToWidget(true);
    WebViewPlate(WebViewChild(panel, "Frame", 0.0f, 0.0f), kWebViewWidth, kWebViewHeight, {0.07f, 0.09f, 0.15f, 1.0f}, 1);
    WebViewText(WebViewChild(panel, "Host", 0.0f, 60.0f), view.Host(), 30, kWebViewWidth - 60.0f, 2).bold = true;
    WebViewText(WebViewChild(panel, "Note", 0.0f, 0.0f), kText, 22, kWebViewWidth - 60.0f, 2);

    platform::engine::SceneObject& close = WebViewChild(panel, "Close", 0.0f, -200.0f);
    WebViewPlate(close, 200.0f, 56.0f, {0.73f, 0.11f, 0.11f, 1.0f}, 2);
    close.AddComponent<platform::ui::TouchArea>().SetResizeToWidget(true);
    close.AddComponent<platform::ui::Button>();
    WebViewText(WebViewChild(close, "Label", 0.0f, 0.0f), kCloseText, 22, 180.0f, 3).bold = true;
    // The lambda holds only a reference to the view, which relies on the button being below the
    // view's object and going away with it.
    platform::ui::parts::OnClick(close.Handle(), [&view] { view.InjectMessage(platform::webview::WebViewMessage{"close", {}}); });
}

}  // namespace ui
