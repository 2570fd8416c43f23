#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// A battle mode's own button row on the win popup, made by the mode's
// interface logic under the popup. It takes what it needs from the battle
// scene's binder when it wakes (nothing outside a battle) and shows the
// buttons the mode allows.
class WinButtonContainer : public platform::inject::View {
public:
    platform::engine::ObjectHandle table;
    ControlLinks links;

    virtual void SetActiveButton(bool active) = 0;

protected:
    virtual void Setup(const platform::inject::InjectionBinder& binder) = 0;

private:
    void OnViewAwake() final;
};

}  // namespace dungeon
