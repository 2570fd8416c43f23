/*
 * Binds the event window rows to their JSON names and turns the window texts into date-times on
 * request. The texts are stored as read and parsed anew by each getter call, so a malformed one
 * throws at the getter.
 */
#include "config/liveops/EventTimeInfo.h"

#include "helpers/DateTimeText.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<EventTimeInfo>& EventTimeInfo::JsonFields() {
    using S = EventTimeInfo;
    static const auto fields =
        FieldTable<S>("EventTimeInfo").Field("startTime", &S::startTime).Field("endTime", &S::endTime);
    return fields;
}

helpers::DateTime EventTimeInfo::GetStartTime() const { return helpers::DateTimeText::ParseGeneral(startTime); }

helpers::DateTime EventTimeInfo::GetEndTime() const { return helpers::DateTimeText::ParseGeneral(endTime); }

const FieldTable<EventWarInfo>& EventWarInfo::JsonFields() {
    using S = EventWarInfo;
    // The base's fields come in through Members, so a field added to EventTimeInfo's list reaches
    // this row too.
    static const auto fields =
        FieldTable<S>("EventWarInfo").Members(EventTimeInfo::JsonFields()).Field("id", &S::id);
    return fields;
}

const FieldTable<DemonInvasionInfo>& DemonInvasionInfo::JsonFields() {
    using S = DemonInvasionInfo;
    static const auto fields =
        FieldTable<S>("DemonInvasionInfo").Members(EventTimeInfo::JsonFields()).Field("id", &S::id);
    return fields;
}

}  // namespace config
