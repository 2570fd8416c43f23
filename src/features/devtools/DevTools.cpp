/*
 * Maps the developer switches to their JSON names through one field table.
 */
#include "features/devtools/DevTools.h"

namespace features {

const platform::json::FieldTable<DevTools>& DevTools::JsonFields() {
    using S = DevTools;
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // strings are the stored names: a member can be renamed freely, but changing its string breaks
    // the match with existing assets.
    static const auto fields = platform::json::FieldTable<S>("DevTools")
                                   .Field("enableTimeOffset", &S::enableTimeOffset)
                                   .Field("offsetDays", &S::offsetDays)
                                   .Field("offsetHours", &S::offsetHours)
                                   .Field("offsetMinutes", &S::offsetMinutes)
                                   .Field("offsetSeconds", &S::offsetSeconds)
                                   .Field("overrideSceneStart", &S::overrideSceneStart)
                                   .Field("sceneStart", &S::sceneStart)
                                   .Field("pvpLeftData", &S::pvpLeftData)
                                   .Field("pvpRightData", &S::pvpRightData);
    return fields;
}

}  // namespace features
