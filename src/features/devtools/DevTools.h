#pragma once

#include <cstdint>
#include <string>

#include "platform/json/FieldTable.h"

namespace features {

// The developer switches, a tool asset: a clock offset for trying out
// day-bound features, the scene the boot starts in, and the PvP test's two
// heroes as hero records' JSON texts (changed in memory only). A shipped
// build leaves every switch off.
struct DevTools {
    bool enableTimeOffset = false;
    int32_t offsetDays = 0;
    int32_t offsetHours = 0;
    int32_t offsetMinutes = 0;
    int32_t offsetSeconds = 0;
    bool overrideSceneStart = false;
    std::string sceneStart;
    std::string pvpLeftData;
    std::string pvpRightData;

    static const platform::json::FieldTable<DevTools>& JsonFields();
};

}  // namespace features
