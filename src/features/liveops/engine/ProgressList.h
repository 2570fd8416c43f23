#pragma once

#include <cstdint>
#include <vector>

namespace config {
struct PropertyItem;
}
namespace userdata {
struct Progress;
}

// The saved counters of a quest record (achievements, the seven-day
// campaign), kept in one list with one entry per rule id.
namespace unlockable {

// The first entry of the rule id, or null.
userdata::Progress* FindProgress(std::vector<userdata::Progress>& progresses, int32_t propertyId);
const userdata::Progress* FindProgress(const std::vector<userdata::Progress>& progresses, int32_t propertyId);
// A null progress throws "Progress cannot be null". An entry of the same id
// takes the new value (which must be ready: "Progress is not ready to use"
// otherwise); else the progress is appended.
void AddProgress(std::vector<userdata::Progress>& progresses, const userdata::Progress* progress);
// The distinct rule ids of the list, in list order.
std::vector<int32_t> GetPropertyIds(const std::vector<userdata::Progress>& progresses);
// A not-ready entry for every rule of the table without one, so that a
// save made before the table grew gets the new rules' initial values.
void StoreNewProperties(std::vector<userdata::Progress>& progresses, const std::vector<config::PropertyItem>& rules);
// The entry's value; 0 without an entry. A not-ready entry throws
// "Progress is not ready to use".
int32_t ProgressValueOf(const std::vector<userdata::Progress>& progresses, int32_t propertyId);

}  // namespace unlockable
