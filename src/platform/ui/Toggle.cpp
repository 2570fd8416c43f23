#include "platform/ui/Toggle.h"

#include <algorithm>
#include <vector>

namespace platform::ui {
namespace {

// The toggles on active objects, in the order they became so. Main thread only.
std::vector<Toggle*>& LiveToggles() {
    static std::vector<Toggle*> toggles;
    return toggles;
}

}  // namespace

void Toggle::SetValue(bool value) {
    if (value_ == value) return;
    if (value && group != 0) {
        // A copy: a change handler may switch other toggles on or off.
        const std::vector<Toggle*> members = LiveToggles();
        for (Toggle* other : members)
            if (other != this && other->group == group) other->SetValue(false);
    }
    value_ = value;
    onChange.Raise();
}

void Toggle::OnUiClick() { SetValue(group != 0 ? true : !value_); }

void Toggle::OnEnable() { LiveToggles().push_back(this); }

void Toggle::OnDisable() { std::erase(LiveToggles(), this); }

}  // namespace platform::ui
