#pragma once

#include <cstdint>

namespace battle::template_testing {

struct ShippedModel {
    int32_t groupId;
    int32_t subId;
    bool hero;
};

// Every fighter model the game ships: the heroes, the first map's monsters
// and boss, and the pets.
inline constexpr ShippedModel kShippedModels[] = {
    {1, 1, true},        {2, 1, true},     {3, 1, true},    {3, 2, true},    {4, 1, true},
    {1002, 1, false},    {1002, 2, false}, {1003, 1, false}, {1004, 1, false}, {3005, 1, false},
    {2002, 1, false},    {4001, 1, false}, {1000001, 1, false}, {4004, 1, false}, {4005, 1, false},
    {1001, 1, false},    {1001, 2, false}, {75014, 1, false}, {75015, 1, false},
};

}  // namespace battle::template_testing
