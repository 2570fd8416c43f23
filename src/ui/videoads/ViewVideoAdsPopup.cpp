/*
 * Asks a question with two answers: the command hands its parameter to the popup, which stores it,
 * fills three labels from it and later runs one of the two callbacks. Both answers first check
 * that the popup is still active, hide it and only then call back.
 */
#include "ui/videoads/ViewVideoAdsPopup.h"

#include <string>
#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"

namespace ui {

using platform::ui::parts::OnClick;
using platform::ui::parts::SetText;

void ViewVideoAdsPopup::OnPopupAwake() {
    links.Resolve(Owner());
    OnClick(btn_cancel, [this] { Hide(nullptr); });
    OnClick(btn_watch, [this] { Watch(nullptr); });
}

void ViewVideoAdsPopup::Show(ShowViewVideoAdsPopupParameter p) {
    Owner().SetActive(true);
    // Replaces the callbacks of an earlier showing. The labels below read the stored copy, because
    // p has been moved from.
    parameter = std::move(p);
    SetText(lb_desc, parameter.desc);
    SetText(lb_currentVod, std::to_string(parameter.currentVod));
    SetText(lb_vodRequire, std::to_string(parameter.vodRequire));
}

// A second tap in the frame the popup closed in runs nothing more.
void ViewVideoAdsPopup::Hide(platform::engine::SceneObject*) {
    if (!Owner().ActiveSelf()) return;
    dungeon::BasePopup::Hide();
    // The parameter's constructor swaps empty callbacks for no-ops, but the field is public and
    // can be emptied later; calling it then would throw std::bad_function_call.
    if (parameter.cancel) parameter.cancel();
}

void ViewVideoAdsPopup::Watch(platform::engine::SceneObject*) {
    if (!Owner().ActiveSelf()) return;
    dungeon::BasePopup::Hide();
    if (parameter.confirm) parameter.confirm();
}

void ShowViewVideoAdsPopupCmd::Execute(ShowViewVideoAdsPopupParameter parameter) {
    GetInstance<ViewVideoAdsPopup>().Show(std::move(parameter));
}

}  // namespace ui
