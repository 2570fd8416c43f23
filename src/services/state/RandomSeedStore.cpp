/*
 * Hands out seeds from per-key queues kept in the hero's saved store. The first request for a key
 * fills its queue through Init; each later one takes the front and appends the successor of the
 * back.
 */
#include "services/state/RandomSeedStore.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

namespace app {

namespace {

// Two's-complement wrap to the saved width.
int32_t Wrapped(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

int32_t NowMillisecondsSaturated() {
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // Clamped, not wrapped: 2147483648 or more gives 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(now, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void RandomSeeds::Init(const IGetRandomSeedKey& key) {
    const int64_t first = int64_t{store.timeCreateCharacter} + key.RandomSeedInitBonusValue();
    std::vector<int32_t>& queue = store.randomSeeds.GetOrAdd(key.GetKey());
    queue.push_back(Wrapped(first));
    queue.push_back(Wrapped(first + 1));
}

// With creation time 1000 and offset 210, the first call creates 1210, 1211, returns 1210 and
// leaves 1211, 1212.
int32_t RandomSeeds::GetRandomSeed(const IGetRandomSeedKey& key) {
    const std::string text = key.GetKey();
    if (!store.randomSeeds.Contains(text)) Init(key);
    std::vector<int32_t>& queue = *store.randomSeeds.Find(text);
    if (queue.empty()) return NowMillisecondsSaturated();
    const int32_t result = queue.front();
    // Appended before the front is erased, so a list of one entry still has a back to count from.
    queue.push_back(Wrapped(int64_t{queue.back()} + 1));
    queue.erase(queue.begin());
    return result;
}

}  // namespace app
