/*
 * Builds and drives a price button. InstantiateUnder makes the template and returns its view,
 * Awake resolves the widget links and hooks the object's click, and ClickObj passes that click to
 * the listeners gathered by ListenerOnClick.
 */
#include "ui/dialogs/ButtonSellView.h"

#include <fmt/format.h>

#include "helpers/utils/TextUtils.h"
#include "platform/Error.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace ui {

ButtonSellView& ButtonSellView::InstantiateUnder(platform::engine::AssetStore& assets,
                                                 platform::engine::SceneObject& parent) {
    auto made = platform::engine::InstantiateTemplate(assets, parent.OwnerScene(), kTemplatePath, &parent);
    if (!made.Ok()) throw platform::Error(made.ErrorMessage());
    platform::engine::SceneObject& object = *made.Value();
    object.SetLayer(parent.Layer(), true);
    auto* view = object.GetComponent<ButtonSellView>();
    // A template that loads but lacks the component is an error too, so callers can use the
    // returned reference without a check.
    if (view == nullptr) throw platform::Error(fmt::format("'{0}' has no ButtonSellView", kTemplatePath));
    return *view;
}

void ButtonSellView::Awake() {
    links.Resolve(Owner());
    platform::engine::SceneObject* self = &Owner();
    // Passes the button's own object along, so a listener shared by several buttons can tell which
    // one was clicked.
    platform::ui::parts::OnClick(Owner().Handle(), [this, self] { ClickObj(self); });
}

void ButtonSellView::ListenerOnClick(std::function<void(platform::engine::SceneObject*)> listener) {
    onC.Add(std::move(listener));
}

void ButtonSellView::UpdateTitle(const std::string& text) { platform::ui::parts::SetText(lb_title, text); }

void ButtonSellView::UpdateValue(int32_t value, std::string_view prefix) {
    platform::ui::parts::SetText(lb_value,
                                  fmt::format("[b]{0}{1}[/b]", prefix, helpers::Utils::NumberQuantityFormat(value)));
    // Laid out after the text is set, because a new price can change the label's width.
    platform::ui::parts::Relayout(table);
}

void ButtonSellView::ClickObj(platform::engine::SceneObject* clicked) { onC.Raise(clicked); }

}  // namespace ui
