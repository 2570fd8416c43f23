#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

namespace platform::ui {

// A choice among a list of texts. A click on its object moves to the next
// item (after the last, back to the first); the owner shows the value.
// onChange is raised after every change of the value.
class PopupList : public engine::Component, public UiEventHandler {
public:
    UiEvent<> onChange;

    const std::vector<std::string>& Items() const { return items_; }
    // Replaces the items; the value stays as it was.
    void SetItems(std::vector<std::string> items) { items_ = std::move(items); }
    const std::string& Value() const { return value_; }
    // Any text, also one that is no item; nothing is raised when it stays.
    void SetValue(std::string_view value);

    void OnUiClick() override;

private:
    std::vector<std::string> items_;
    std::string value_;
};

}  // namespace platform::ui
