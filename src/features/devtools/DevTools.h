#pragma once

#include <cstdint>
#include <string>

#include "platform/json/FieldTable.h"

namespace features {

// The developer switches, a tool asset: a clock offset for trying out
// day-bound features, and the scene the boot starts in. A shipped build
// leaves every switch off.
struct DevTools {
    bool enableTimeOffset = false;
    int32_t offsetDays = 0;
    int32_t offsetHours = 0;
    int32_t offsetMinutes = 0;
    int32_t offsetSeconds = 0;
    bool overrideSceneStart = false;
    std::string sceneStart;

    static const platform::json::FieldTable<DevTools>& JsonFields();
};

}  // namespace features
