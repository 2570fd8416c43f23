/*
 * Feeds the hub's token tab from the event shop: EventShopUtils gives availability and the
 * window's end, and the container draws the cards.
 */
#include "features/liveevents/hub/EventShopTokenPanel.h"

#include "features/liveevents/shop/EventShopTokenViews.h"
#include "features/liveevents/shop/EventShopUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"

namespace features {

bool EventShopTokenPanel::IsOpen() const { return Binder() != nullptr && EventShopUtils::Of(*Binder()).IsEventAvailable(); }

void EventShopTokenPanel::Refresh() {
    if (auto* container = platform::ui::parts::ComponentOf<EventShopTokenContainer>(tokenContainer)) container->Show();
}

// Without a binder or a window the end is the greatest date, so it never lies in the past.
helpers::DateTime EventShopTokenPanel::WindowEnd() const {
    const auto window = Binder() ? EventShopUtils::Of(*Binder()).GetWindow() : std::nullopt;
    return window ? window->end : helpers::DateTime::MaxValue();
}

}  // namespace features
