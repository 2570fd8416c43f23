#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/FieldTable.h"

namespace features {

// The daily challenge test's last inputs, a tool asset changed in memory
// only: the edited hero as a hero record's JSON text, the round sample ids
// last drawn or typed in, the difficulty name to preselect (authored, never
// written) and the seed last used to draw the rounds.
struct TestDailyChallengeData {
    std::string mainCharacterData;
    std::vector<int32_t> roundIds;
    std::string difficulty;
    int32_t randomSeed = 0;

    static const platform::json::FieldTable<TestDailyChallengeData>& JsonFields();
};

}  // namespace features
