/*
 * Drives the dialogs that ask a question or report an error. Each wires its buttons once when it
 * awakes, and every Show replaces the stored request, so the same handlers act on whichever
 * request is current. A press copies its callback out of that request before running it, because
 * the callback may show the same dialog again. Sounds and the sell button depend on services
 * looked up in the view's context, and the dialogs still open without them.
 */
#include "ui/dialogs/MessagePopups.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "ui/dialogs/ButtonSellView.h"


namespace ui {

namespace {

using platform::ui::parts::SetShown;

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;

// Gives null when the view has no registered context, so callers test the result before using it.
template <class T>
std::shared_ptr<T> FromContext(const platform::inject::View& view) {
    platform::inject::Context* context = view.RegisteredContext();
    return context ? context->Injection().TryGet<T>() : nullptr;
}

// Silent when there is no sound manager or the request chose NONE.
void Play(const std::shared_ptr<av::SoundManager>& sounds, av::UISfx sfx) {
    if (sounds && sfx != av::UISfx::NONE) sounds->PlaySfx(sfx, false, false);
}

}  // namespace

void ConfirmPopup::OnPopupAwake() {
    links.Resolve(Owner());
    sounds = FromContext<av::SoundManager>(*this);
    OnClick(btn_left, [this] { ClickLeft(); });
    OnClick(btn_right, [this] { ClickRight(); });
    // The close button only hides the dialog; neither action runs and no sound is played here.
    OnClick(btn_close, [this] { Hide(); });
}

void ConfirmPopup::Show(ShowConfirmPopupParameter p) {
    parameter = std::move(p);
    Owner().SetActive(true);
    SetText(lb_content, parameter.content);
    SetText(lb_button_left, parameter.btnLefttext);
    SetText(lb_button_right, parameter.btnRightText);
    SetShown(btn_close, parameter.enableClose);
}

void ConfirmPopup::Click(const std::function<void()>& action, av::UISfx sfx) {
    // The action may show the dialog again with another request.
    const std::function<void()> run = action;
    Play(sounds, sfx);
    // Hiding comes before the action, so a dialog the action shows again is not hidden right
    // after. The flag is also read here while parameter still holds the pressed request.
    if (parameter.hideAfterClick) Hide();
    CallIfSet(run);
}

void ConfirmPopup::ClickLeft() { Click(parameter.btnLeftAction, parameter.clickLeftSfx); }

void ConfirmPopup::ClickRight() { Click(parameter.btnRightAction, parameter.clickRightSfx); }

// With enableClose the back key acts like the close button and runs no action. Otherwise it counts
// as a full left press, with its sound and action, and hides only if hideAfterClick is set.
void ConfirmPopup::ExecuteBack() {
    if (parameter.enableClose) {
        Hide();
    } else {
        ClickLeft();
    }
}

void ConfirmWithSoulPopup::OnPopupAwake() {
    links.Resolve(Owner());
    OnClick(btn_close, [this] { Hide(); });
    platform::engine::SceneObject* holder = wg_btnSoul.Get();
    const auto resources = FromContext<core::ResourcesLoader>(*this);
    // buttonSellView stays null in this case, which is why Show tests it before setting the price.
    if (holder == nullptr || !resources) return;
    buttonSellView = &ButtonSellView::InstantiateUnder(resources->Assets(), *holder);
    buttonSellView->ListenerOnClick([this](platform::engine::SceneObject*) { Accept(); });
    // The title is set once here; only the price changes with each request.
    buttonSellView->UpdateTitle(kSellTitleColor + av::LocalizationText::GetString("BTN_UNEQUIP", true));
}

void ConfirmWithSoulPopup::Show(ShowConfirmWithSoulPopupParameter p) {
    Owner().SetActive(true);
    if (buttonSellView != nullptr) buttonSellView->UpdateValue(p.soul, "");
    SetText(lb_title, p.title);
    SetText(lb_content, p.content);
    accept = std::move(p.onAccept);
}

void ConfirmWithSoulPopup::Accept() {
    // Hide comes before the callback and the copy before both, so a callback that calls Show can
    // replace accept and leave the new dialog open.
    const std::function<void()> run = accept;
    Hide();
    CallIfSet(run);
}

void ConfirmWithTitlePopup::OnPopupAwake() {
    links.Resolve(Owner());
    sounds = FromContext<av::SoundManager>(*this);
    // Read after links.Resolve, and captured so that each action is handed the object of its own
    // button.
    platform::engine::SceneObject* left = btn_left.Get();
    platform::engine::SceneObject* right = btn_right.Get();
    OnClick(btn_left, [this, left] { ClickLeft(left); });
    OnClick(btn_right, [this, right] { ClickRight(right); });
}

void ConfirmWithTitlePopup::Show(ShowConfirmWithTitlePopupParameter p) {
    parameter = std::move(p);
    Owner().SetActive(true);
    SetText(lb_title, parameter.title);
    SetText(lb_content, parameter.content);
    SetText(lb_button_left, parameter.btnLeftText);
    SetText(lb_button_right, parameter.btnRightText);
}

// Hides on every press, unlike ConfirmPopup, which lets the request decide. clicked is null when
// the back key stands in for the left button, so actions must accept null.
void ConfirmWithTitlePopup::Click(const ShowConfirmWithTitlePopupParameter::Action& action, av::UISfx sfx,
                                  platform::engine::SceneObject* clicked) {
    const ShowConfirmWithTitlePopupParameter::Action run = action;
    Hide();
    Play(sounds, sfx);
    CallIfSet(run, clicked);
}

void ConfirmWithTitlePopup::ClickLeft(platform::engine::SceneObject* clicked) {
    Click(parameter.BtnLeftAction, parameter.leftButtonSfx, clicked);
}

void ConfirmWithTitlePopup::ClickRight(platform::engine::SceneObject* clicked) {
    Click(parameter.BtnRightAction, parameter.rightButtonSFX, clicked);
}

void ErrorPopup::OnPopupAwake() {
    links.Resolve(Owner());
    OnClick(btn_click, [this] { Click(); });
}

void ErrorPopup::Show(services::ShowErrorPopupParameter p) {
    parameter = std::move(p);
    Owner().SetActive(true);
    SetText(lb_content, parameter.content);
    SetText(lb_button, parameter.btnText);
}

// The back key comes through here too. With hidePopupAfterClick false, either way runs the
// callback and leaves the error on screen.
void ErrorPopup::Click() {
    const std::function<void()> run = parameter.onClick;
    if (parameter.hidePopupAfterClick) Hide();
    CallIfSet(run);
}

}  // namespace ui
