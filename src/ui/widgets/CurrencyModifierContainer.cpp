/*
 * Keeps a whole amount in step with a scroll bar, which is the source of the value: the buttons
 * only move the bar, its onChange leads to UpdateValue, and that rounds the position, writes the
 * label and calls the listeners. Init stores the maximum before moving the bar, because each
 * reading is scaled by it.
 */
#include "ui/widgets/CurrencyModifierContainer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ScrollBar.h"

namespace ui {

using platform::ui::parts::ComponentOf;

void CurrencyModifierContainer::OnViewAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        showTooltip = context->Injection().TryGet<dungeon::ShowTooltipPopupSignal>();
    // Catches drags as well as the buttons' steps, which is why the click methods do not call
    // UpdateValue themselves.
    if (auto* bar = ComponentOf<platform::ui::ScrollBar>(scrollBar)) bar->onChange.Add([this](float) { UpdateValue(); });
    platform::ui::parts::OnClick(btn_minus, [this] { OnClickMinus(); });
    platform::ui::parts::OnClick(btn_plus, [this] { OnClickPlus(); });
}

int CurrencyModifierContainer::ValueAt(float scroll, int maximum) {
    const float scaled = scroll * static_cast<float>(maximum);
    // With a maximum of 5, a scroll of 0.5 gives 2.5 and so 3. A negative maximum is raised to 0,
    // since std::clamp needs a low bound that is not above the high one.
    return std::clamp(static_cast<int>(std::round(scaled)), 0, std::max(maximum, 0));
}

void CurrencyModifierContainer::Init(int start, int maximum) {
    m_maxvalue = maximum;
    // Returns before the division below, which a maximum of 0 would break.
    if (maximum < 1) {
        core::DLog::LogError(fmt::format("The amount slider needs a maximum of at least 1, not {0}", maximum));
        SetScroll(0.0f);
        UpdateValue();
        return;
    }
    SetScroll(static_cast<float>(start) / static_cast<float>(maximum));
    // Called outright because the bar may report no change when it already stands there, while the
    // amount still depends on the new maximum.
    UpdateValue();
}

void CurrencyModifierContainer::SetScroll(float value) {
    if (auto* bar = ComponentOf<platform::ui::ScrollBar>(scrollBar)) bar->SetValue(value);
}

void CurrencyModifierContainer::UpdateValue() {
    const auto* bar = ComponentOf<platform::ui::ScrollBar>(scrollBar);
    currentValue = ValueAt(bar != nullptr ? bar->Value() : 0.0f, m_maxvalue);
    platform::ui::parts::SetText(lb_currentValue, std::to_string(currentValue));
    // A copy, so each listener in this round gets the same number even if one of them moves the
    // bar.
    const int value = currentValue;
    for (const auto& listener : changeValue) listener(value);
}

void CurrencyModifierContainer::OnClickPlus() {
    if (currentValue < m_maxvalue) {
        // From 3 of 10 the bar goes to 0.4, which ValueAt turns back into 4.
        SetScroll(static_cast<float>(currentValue + 1) / static_cast<float>(m_maxvalue));
        return;
    }
    ShowTooltip("CLICK_BTN_PLUS_ERROR");
}

void CurrencyModifierContainer::OnClickMinus() {
    if (currentValue >= 1) {
        // From 1 the target is 1 again, so the amount reaches 0 only by dragging or Init, and the
        // tooltip below appears only at 0.
        SetScroll(static_cast<float>(std::max(currentValue - 1, 1)) / static_cast<float>(m_maxvalue));
        return;
    }
    ShowTooltip("CLICK_BTN_MINUS_ERROR");
}

void CurrencyModifierContainer::ShowTooltip(const char* key) {
    if (showTooltip) showTooltip->Dispatch({av::LocalizationText::GetString(key, true), 0.0f});
}

}  // namespace ui
