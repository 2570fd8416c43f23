/*
 * Drives a button that buys something with video points and runs a callback on success.
 * InstantiateButtonWatchAds makes it from its template, hands it the payments port and then calls
 * Init with the title, price, reason and callback. A click passes these to the port, which decides
 * whether the callback runs.
 */
#include "ui/videoads/ButtonWatchAds.h"

#include <fmt/format.h>

#include <utility>

#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/VideoPointPurchasesPort.h"
#include "platform/Error.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"

namespace ui {

void ButtonWatchAds::Awake() {
    links.Resolve(Owner());
    platform::ui::parts::OnClick(btn_click, [this] { ClickButton(btn_click.Get()); });
}

// Can be called again to reuse the button: the click reads the price, reason and callback from the
// members at that moment.
void ButtonWatchAds::Init(const std::string& buttonName, int32_t price, helpers::Reason why,
                          std::function<void()> action) {
    platform::ui::parts::SetText(lb_title, buttonName);
    vodRequire = price;
    platform::ui::parts::SetText(lb_quantity, std::to_string(vodRequire));
    reason = why;
    onSuccess = std::move(action);
}

void ButtonWatchAds::Show() { Owner().SetActive(true); }

void ButtonWatchAds::Hide() { Owner().SetActive(false); }

void ButtonWatchAds::ClickButton(platform::engine::SceneObject*) {
    // Without a payments port the click does nothing.
    if (!payments) return;
    // The lambda holds its own copy of the callback, so a later Init does not change what a
    // purchase already under way will run.
    payments->PurchaseWithVideoPoints(vodRequire, reason, [action = onSuccess] {
        if (action) action();
    });
}

// Returns a button ready for clicks or throws: on a missing resource loader, a template that
// cannot be made, or one without the component.
ButtonWatchAds& InstantiateButtonWatchAds(const platform::inject::InjectionBinder& binder,
                                          platform::engine::SceneObject& parent, const std::string& buttonName,
                                          int32_t vodRequire, helpers::Reason reason, std::function<void()> onSuccess) {
    const auto resources = binder.TryGet<core::ResourcesLoader>();
    if (!resources) throw platform::Error("There is no resource loader to make the video button with");
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), parent.OwnerScene(),
                                                      ButtonWatchAds::kTemplatePath, &parent);
    if (!made.Ok()) throw platform::Error(made.ErrorMessage());
    platform::engine::SceneObject& object = *made.Value();
    // Takes the parent's layer, because a camera draws only the layers in its mask.
    object.SetLayer(parent.Layer(), true);
    auto* button = object.GetComponent<ButtonWatchAds>();
    if (button == nullptr) throw platform::Error(fmt::format("'{0}' has no ButtonWatchAds", ButtonWatchAds::kTemplatePath));
    // The port may be unbound; the button still appears, and ClickButton returns early.
    button->SetPayments(binder.TryGet<dungeon::VideoPointPurchases>());
    button->Init(buttonName, vodRequire, reason, std::move(onSuccess));
    return *button;
}

}  // namespace ui
