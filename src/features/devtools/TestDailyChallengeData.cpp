/*
 * Maps the daily challenge test's inputs to JSON names through a shared table.
 */
#include "features/devtools/TestDailyChallengeData.h"

#include "platform/json/Mapper.h"

namespace features {

const platform::json::FieldTable<TestDailyChallengeData>& TestDailyChallengeData::JsonFields() {
    using S = TestDailyChallengeData;
    // Built once, on the first call. The strings must match the names in the stored asset,
    // whatever the members are called.
    static const auto fields = platform::json::FieldTable<S>("TestDailyChallengeData")
                                   .Field("mainCharacterData", &S::mainCharacterData)
                                   .Field("roundIds", &S::roundIds)
                                   .Field("difficulty", &S::difficulty)
                                   .Field("randomSeed", &S::randomSeed);
    return fields;
}

}  // namespace features
