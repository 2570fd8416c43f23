#pragma once

#include <functional>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "helpers/DateTime.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// A panel of the event hub: shown while its tab is selected; each showing
// redraws it and starts the countdown to the end of its window (`lb_time`),
// which stops when the panel hides.
class EventContainer : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_time;
    dungeon::ControlLinks links;

    // The hub's binder; the panel builds itself on the first call.
    void Setup(const platform::inject::InjectionBinder& binder);
    // Showing a panel already shown (and counting) changes nothing.
    void SetActive(bool active);
    // The hub hides: the countdown stops and the next showing runs again.
    void StopCountdown() { counting = false; }
    virtual void Refresh() {}
    // Whether the hub offers the panel's tab: its window holds now (after
    // Setup; closed before).
    virtual bool IsOpen() const;

    bool CountdownRunning() const { return counting; }

protected:
    void Awake() override { links.Resolve(Owner()); }
    void Update(float deltaTime) override;

    // The panel's remote window key; none by default.
    virtual const char* WindowKey() const { return ""; }
    // The end its countdown runs to: its remote window's (the largest date
    // without one).
    virtual helpers::DateTime WindowEnd() const;
    virtual void Build() {}
    // The panel's own work each time it is shown (after Refresh).
    virtual void OnShown() {}
    const platform::inject::InjectionBinder* Binder() const { return binder; }
    void RequestSave() const;

private:
    void WriteCountdown();

    const platform::inject::InjectionBinder* binder = nullptr;
    helpers::DateTime end;
    bool counting = false;
};

}  // namespace features
