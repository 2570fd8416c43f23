/*
 * Shows two accounts side by side and lets the player confirm or cancel replacing one with the
 * other. Show stores the request, fills the texts and works out whether the action is available;
 * the buttons then act on that stored state. Yes goes through ShowConfirm, which either refuses
 * with a tooltip or opens a confirmation whose right button runs the request's `right`. No closes
 * the popup and runs `left`.
 */
#include "ui/account/FacebookDataSelectionPopup.h"

#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "ui/prompts/BinderSignals.h"
#include "ui/account/LinkAccountPopup.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/views/UserDataPreview.h"
#include "userdata/UserData.h"

namespace ui {
namespace {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;

}  // namespace

platform::inject::InjectionBinder* FacebookDataSelectionPopup::Binder() const {
    platform::inject::Context* context = RegisteredContext();
    return context != nullptr ? &context->Injection() : nullptr;
}

// Null both when the object is gone and when it has no preview component, so callers need a single
// test.
UserDataPreview* FacebookDataSelectionPopup::Preview(const platform::engine::ObjectHandle& part) const {
    platform::engine::SceneObject* object = part.Get();
    return object != nullptr ? object->GetComponent<UserDataPreview>() : nullptr;
}

void FacebookDataSelectionPopup::OnPopupAwake() {
    // The handles are resolved first, since the click handlers and the text below are attached
    // through them.
    links.Resolve(Owner());
    OnClick(btn_no, [this] { No(nullptr); });
    OnClick(btn_yes, [this] { Yes(nullptr); });
    SetText(lb_buttonLeft, Localized("BTN_CANCEL"));
}

void FacebookDataSelectionPopup::Show(ShowFacebookDataSelectionParameter p) {
    Owner().SetActive(true);
    parameter = std::move(p);
    const bool save = parameter.isSave;
    SetText(lb_buttonRight, Localized(save ? "BTN_SAVE" : "BTN_LOAD"));
    SetText(lb_title, Localized(save ? "SAVE_DATA_TITLE" : "LOAD_DATA_TITLE"));
    SetText(lb_content, Localized(save ? "SAVE_DATA_CONTENT" : "LOAD_DATA_CONTENT"));
    // A missing cloud account counts as no loads left, which makes a load unavailable.
    const int32_t left = parameter.cloud ? parameter.cloud->todayLoadAvailable : 0;
    if (save) {
        // Saving is not limited by the day's loads, so the counter is blanked and the action is
        // open.
        SetText(lb_available, "");
        saveLoadAvailable = true;
    } else {
        // The localized text carries the placeholder for the count, and the daily limit is added
        // behind a slash. With a text of "Left: {0}" and 2 loads left, the label reads "Left: 2/"
        // followed by the limit.
        const std::string format = Localized("DAILY_LOADING_AVAILABLE") + "/" + std::to_string(LinkAccountPopup::kLoadsADay);
        std::string shown = format;
        try {
            // The text is known only at run time, so a malformed placeholder throws here; the
            // unformatted text is then shown instead.
            shown = fmt::format(fmt::runtime(format), left);
        } catch (const fmt::format_error&) {
        }
        SetText(lb_available, shown);
        saveLoadAvailable = left > 0;
    }
    if (UserDataPreview* local = Preview(userDataLeft)) {
        if (parameter.local)
            local->Show(*parameter.local);
        else
            local->Hide();
    }
    if (UserDataPreview* cloud = Preview(userDataRight); cloud != nullptr && parameter.cloud) cloud->Show(*parameter.cloud);
    platform::ui::parts::Relayout(table);
}

void FacebookDataSelectionPopup::No(platform::engine::SceneObject*) {
    // Copied before Hide, so that the call no longer depends on the popup's own state. An empty
    // function is allowed.
    const std::function<void()> cancel = parameter.left;
    Hide();
    if (cancel) cancel();
}

void FacebookDataSelectionPopup::Yes(platform::engine::SceneObject*) {
    // Nothing is carried out yet: the lambda runs only if the player accepts the confirmation.
    // Input is blocked before the request's function runs and released after this popup has been
    // hidden.
    ShowConfirm(
        [this] {
            platform::inject::InjectionBinder* binder = Binder();
            const std::function<void()> confirmed = parameter.right;
            if (const auto block = binder ? binder->TryGet<ShowBlockInputPopupSignal>() : nullptr) block->Dispatch();
            if (confirmed) confirmed();
            Hide();
            if (const auto unblock = binder ? binder->TryGet<HideBlockInputPopupSignal>() : nullptr) unblock->Dispatch();
        },
        !parameter.isSave);
}

void FacebookDataSelectionPopup::ShowConfirm(std::function<void()> action, bool isLoadFromCloud) {
    platform::inject::InjectionBinder* binder = Binder();
    // A load with none left stops here with a tooltip, and the popup stays open so the player can
    // still cancel.
    if (!saveLoadAvailable) {
        if (const auto tooltip = binder ? binder->TryGet<dungeon::ShowTooltipPopupSignal>() : nullptr)
            tooltip->Dispatch(dungeon::ShowTooltipParameter{Localized("DAILY_SAVE_LOAD_LIMITED")});
        return;
    }
    dungeon::ShowConfirmPopupParameter confirm;
    confirm.content = Localized(isLoadFromCloud ? "LOAD_DATA_FROM_CLOUD_WARNING" : "SAVE_DATA_TO_CLOUD_WARNING");
    confirm.btnLefttext = Localized("BTN_NO");
    confirm.btnRightText = Localized("BTN_YES");
    // Only the right button gets an action; the left one is given just its text.
    confirm.btnRightAction = std::move(action);
    confirm.enableClose = false;
    confirm.enableBack = true;
    if (const auto signal = binder ? binder->TryGet<dungeon::ShowConfirmPopupSignal>() : nullptr) signal->Dispatch(confirm);
}

}  // namespace ui
