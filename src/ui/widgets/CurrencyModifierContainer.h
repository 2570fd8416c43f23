#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace dungeon {
struct ShowTooltipPopupSignal;
}

namespace ui {

// The amount slider of the dialogs that sell, combine, split or buy a
// number of things: a scroll bar from 0 to the maximum, a label with the
// amount, and plus and minus buttons one step each (minus never below 1).
class CurrencyModifierContainer : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/CurrencyModifierContainer";

    platform::engine::ObjectHandle lb_currentValue;
    platform::engine::ObjectHandle scrollBar;
    platform::engine::ObjectHandle btn_plus;
    platform::engine::ObjectHandle btn_minus;
    dungeon::ControlLinks links;

    // The slider at start / maximum. A maximum below 1 is refused (logged):
    // the slider shows 0.
    void Init(int start, int maximum);
    void ListenerOnChangeValue(std::function<void(int)> action) { changeValue.push_back(std::move(action)); }
    int MaxValue() const { return m_maxvalue; }
    int CurrentValue() const { return currentValue; }

    // The buttons' steps (their clicks run these).
    void OnClickPlus();
    void OnClickMinus();

    // The scroll bar's value times the maximum, halves away from zero,
    // within 0 and the maximum.
    static int ValueAt(float scroll, int maximum);

private:
    void OnViewAwake() override;
    // Reads the scroll bar into the amount, its label and the listeners.
    void UpdateValue();
    void SetScroll(float value);
    void ShowTooltip(const char* key);

    int currentValue = 0;
    int m_maxvalue = 0;
    std::vector<std::function<void(int)>> changeValue{[](int) {}};
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> showTooltip;
};

}  // namespace ui
