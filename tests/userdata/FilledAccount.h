#pragma once

#include <memory>

#include "userdata/UserData.h"

namespace userdata_test {

// An account of `heroes` heroes in which every record exists and every list
// and map holds at least one entry, so that writing it reaches every member
// of every saved record. Scalars keep mostly default values; see
// AccountRoundTripTest for how they are varied. The compressed-section
// classes must be registered first.
std::unique_ptr<userdata::UserData> FilledAccount(int heroes);

}  // namespace userdata_test
