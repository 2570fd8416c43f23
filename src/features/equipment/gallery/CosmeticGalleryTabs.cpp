/*
 * Keeps a tab button's look in step with its toggle. The toggle's change event and SetOn both end
 * in ShowToggleLook, which reads the value back through IsOn and shows either wg_active or lb_tab.
 */
#include "features/equipment/gallery/CosmeticGalleryTabs.h"

#include "av/localization/LocalizationText.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Toggle.h"

namespace features {

namespace parts = platform::ui::parts;

// Links are resolved first because the toggle is looked up right after; the last call sets the
// look before any change arrives.
void CosmeticGalleryTabButton::OnViewAwake() {
    links.Resolve(Owner());
    if (auto* on = parts::ComponentOf<platform::ui::Toggle>(toggle)) on->onChange.Add([this] { ShowToggleLook(); });
    parts::OnClick(Owner().Handle(), [this] { Select(); });
    ShowToggleLook();
}

// A missing toggle counts as off, so lb_tab is shown.
bool CosmeticGalleryTabButton::IsOn() const {
    const auto* on = parts::ComponentOf<platform::ui::Toggle>(toggle);
    return on != nullptr && on->Value();
}

void CosmeticGalleryTabButton::SetLabels(const std::string& key) {
    const std::string text = av::LocalizationText::GetString(key, true);
    for (const auto& label : platform::engine::ComponentsInChildren<platform::ui::Label>(Owner())) label->text = text;
}

void CosmeticGalleryTabButton::SetOn(bool on) {
    if (auto* button = parts::ComponentOf<platform::ui::Toggle>(toggle)) button->SetValue(on);
    ShowToggleLook();
}

void CosmeticGalleryTabButton::ShowToggleLook() {
    const bool on = IsOn();
    parts::SetShown(wg_active, on);
    parts::SetShown(lb_tab, !on);
}

}  // namespace features
