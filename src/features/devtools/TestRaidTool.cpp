/*
 * Fills in missing companion flags and ties the asset's five JSON keys to its members.
 */
#include "features/devtools/TestRaidTool.h"

#include "platform/json/Mapper.h"

namespace features {

void TestRaidTool::Init() {
    if (enableCompanion.size() >= companionData.size()) return;
    // Earlier choices are overwritten too: three texts with flags {off, on} end as {on, on, on}.
    // With more flags than texts the early return keeps them all.
    enableCompanion.assign(companionData.size(), true);
}

const platform::json::FieldTable<TestRaidTool>& TestRaidTool::JsonFields() {
    using S = TestRaidTool;
    static const auto fields = platform::json::FieldTable<S>("TestRaidTool")
                                   .Field("testMode", &S::testMode)
                                   .Field("seasonId", &S::seasonId)
                                   .Field("mainCharacterData", &S::mainCharacterData)
                                   .Field("companionData", &S::companionData)
                                   .Field("enableCompanion", &S::enableCompanion);
    return fields;
}

}  // namespace features
