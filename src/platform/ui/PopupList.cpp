/*
 * Steps a text choice through its items on each click, storing the new value before the change
 * event goes out.
 */
#include "platform/ui/PopupList.h"

#include <algorithm>

namespace platform::ui {

void PopupList::SetValue(std::string_view value) {
    if (value_ == value) return;
    value_ = std::string(value);
    onChange.Raise();
}

void PopupList::OnUiClick() {
    if (items_.empty()) return;
    const auto at = std::find(items_.begin(), items_.end(), value_);
    // A value that is no item leads to the first one, as the last item does.
    const auto next = at == items_.end() || at + 1 == items_.end() ? items_.begin() : at + 1;
    SetValue(*next);
}

}  // namespace platform::ui
