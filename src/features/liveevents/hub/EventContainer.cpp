/*
 * Runs a hub panel's life: Setup once, then SetActive at each selection, with Update rewriting the
 * countdown while the panel counts.
 */
#include "features/liveevents/hub/EventContainer.h"

#include "core/Service.h"
#include "features/liveevents/EventUtilities.h"
#include "features/liveevents/calendar/CountdownText.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

void EventContainer::Setup(const platform::inject::InjectionBinder& hubBinder) {
    // The stored binder doubles as the mark that the panel is built.
    if (binder != nullptr) return;
    binder = &hubBinder;
    // A panel hidden in its template has not woken yet: its parts are
    // found here so that it builds.
    links.Resolve(Owner());
    Build();
}

void EventContainer::SetActive(bool active) {
    // Whether it was shown is judged by the countdown, not by the object's active flag. After
    // StopCountdown a panel that is still active therefore runs its whole showing again.
    const bool wasShown = counting;
    Owner().SetActive(active);
    if (!active) {
        counting = false;
        return;
    }
    if (wasShown) return;
    Refresh();
    // The end is read once a showing, before the first write needs it.
    end = WindowEnd();
    counting = true;
    WriteCountdown();
    OnShown();
}

bool EventContainer::IsOpen() const {
    return binder != nullptr && EventUtilities::IsEventAvailable(EventSources::Of(*binder), WindowKey());
}

helpers::DateTime EventContainer::WindowEnd() const {
    // Before Setup there is no window to ask about, so the end is the largest date.
    return binder ? EventUtilities::GetRemoteEndTime(EventSources::Of(*binder), WindowKey()) : helpers::DateTime::MaxValue();
}

void EventContainer::Update(float) {
    if (counting) WriteCountdown();
}

void EventContainer::WriteCountdown() {
    platform::ui::parts::SetText(lb_time, RemainingTimeText(end.SecondsSince1970() - helpers::TimeUtils::CurrentTime().SecondsSince1970(), ""));
}

void EventContainer::RequestSave() const {
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
}

}  // namespace features
