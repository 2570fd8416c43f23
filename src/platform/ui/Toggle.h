#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

namespace platform::ui {

// A two-state switch. A click on its object turns it on (or off, outside a
// group). Toggles that share a group number other than 0 form an exclusive
// group: one turning on turns the others of the group off, among those on
// active objects. onChange is raised after every change of the value, the
// group's other members first.
class Toggle : public engine::Component, public UiEventHandler {
public:
    int group = 0;
    UiEvent<> onChange;

    bool Value() const { return value_; }
    // Changes the value (and the group's other members); nothing is raised
    // when the value stays.
    void SetValue(bool value);

    void OnUiClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool value_ = false;
};

}  // namespace platform::ui
