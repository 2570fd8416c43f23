#pragma once

#include "skills/engine/events/BuffRecords.h"
#include "skills/engine/events/EventFrame.h"

namespace skills::Ancient {

// The buff record of a buff frame when it is of the record's kind; none for
// any other frame.
template <class Record>
Record* BuffOfFrame(const EventFrame& frame) {
    skills::Buff* buff = frame.Buff();
    if (frame.Type() != EventType::Buff || buff == nullptr || buff->Type() != Record::kType) return nullptr;
    return static_cast<Record*>(buff);
}

}  // namespace skills::Ancient
