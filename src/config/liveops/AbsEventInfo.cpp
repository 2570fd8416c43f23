/*
 * Parses the derived row's texts anew on each call; nothing is cached and the two times are not
 * compared.
 */
#include "config/liveops/AbsEventInfo.h"

#include "helpers/DateTimeText.h"

namespace config {

helpers::DateTime AbsEventInfo::GetStartTime() const { return helpers::DateTimeText::ParseGeneral(StartTimeText()); }

helpers::DateTime AbsEventInfo::GetEndTime() const { return helpers::DateTimeText::ParseGeneral(EndTimeText()); }

}  // namespace config
