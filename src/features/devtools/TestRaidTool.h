#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/FieldTable.h"

namespace features {

// The raid test's hero and companions, a tool asset changed in memory only:
// the test hero and each companion as a hero record's JSON text, and per
// companion whether it joins the raid.
struct TestRaidTool {
    bool testMode = false;  // read by nothing
    int32_t seasonId = 0;   // read by nothing
    std::string mainCharacterData;
    std::vector<std::string> companionData;
    std::vector<bool> enableCompanion;

    // Gives every companion text a flag: unless there are flags enough
    // already, the flags become one per text, all on.
    void Init();

    static const platform::json::FieldTable<TestRaidTool>& JsonFields();
};

}  // namespace features
