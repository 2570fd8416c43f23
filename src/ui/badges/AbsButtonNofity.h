#pragma once

#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// The mark on a button that tells of something new or claimable behind it.
// It checks its condition when made, each time it is enabled and every
// DELAY seconds of game time while active, and shows icon_notify while the
// condition holds and incon_not_notify while it does not (either may be
// missing).
class AbsButtonNofity : public platform::inject::View {
public:
    static constexpr float DELAY = 0.1f;

    platform::engine::ObjectHandle icon_notify;
    platform::engine::ObjectHandle incon_not_notify;
    dungeon::ControlLinks links;

    virtual bool IsNotify() = 0;
    // Evaluates the condition once and shows the marks by it.
    virtual void CheckIconNotify();

protected:
    // Badges that need condition objects make them first, then call this.
    void OnViewAwake() override;
    void Update(float deltaTime) override;
    void OnEnable() final;
    virtual void onEnable() {}

    // The binder of the context the badge registered with; null without one.
    const platform::inject::InjectionBinder* Binder() const;

private:
    float time = 0.0f;
};

// The badge condition of a preference flag: the flag, or the fallback while
// it is not stored; without a preference store (templates checked outside
// the game) no badge shows.
bool PreferenceFlagIsSet(std::string_view key, bool fallback);

}  // namespace ui
