/*
 * Answers each id request by asking the event helpers afresh; nothing is stored here but the
 * binder reference.
 */
#include "features/liveevents/CurrentLiveEventIds.h"

#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/EventWarUtils.h"
#include "userdata/records/EventRecords.h"

namespace features {

std::string CurrentLiveEventIds::CurrentDemonInvasionEventId() const {
    std::string id = DemonInvasionUtils::Of(binder).GetCurrentEventId();
    // The fallback comes from a default-constructed record, so it follows that struct's initial
    // value.
    return id.empty() ? userdata::DemonInvasionData{}.eventId : id;
}

std::string CurrentLiveEventIds::CurrentWarEventId() const { return EventWarUtils::Of(binder).GetCurrentEventId(); }

}  // namespace features
