#pragma once

#include "features/liveevents/hub/EventContainer.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// The event hub's token tab: the event shop's column of token cards,
// offered while the shop sells, counting down to the end of the war
// event's window.
class EventShopTokenPanel final : public EventContainer {
public:
    platform::engine::ObjectHandle tokenContainer;

    bool IsOpen() const override;
    // Shows the cards afresh.
    void Refresh() override;

protected:
    helpers::DateTime WindowEnd() const override;
};

}  // namespace features
