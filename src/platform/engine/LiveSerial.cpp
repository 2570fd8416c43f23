#include "platform/engine/LiveSerial.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform::engine {
namespace {

struct LiveEntry {
    uint64_t serial;
    void* object;
};

// Few objects take serials (one store, one effect helper per battle and the
// materials of each fighter), so a short list searched from the newest is
// enough. It starts with room for a crowded wave's fighters, so that one
// spawned mid-battle does not grow it.
std::vector<LiveEntry>& LiveEntries() {
    constexpr std::size_t kLiveRoom = 64;
    static std::vector<LiveEntry> live = [] {
        std::vector<LiveEntry> room;
        room.reserve(kLiveRoom);
        return room;
    }();
    return live;
}

uint64_t NextSerial() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

LiveSerial::LiveSerial(void* object) : serial_(NextSerial()) { LiveEntries().push_back({serial_, object}); }

LiveSerial::~LiveSerial() {
    std::erase_if(LiveEntries(), [this](const LiveEntry& entry) { return entry.serial == serial_; });
}

void* LiveSerial::FindObject(uint64_t serial) {
    const std::vector<LiveEntry>& live = LiveEntries();
    const auto found = std::find_if(live.rbegin(), live.rend(), [serial](const LiveEntry& entry) { return entry.serial == serial; });
    return found == live.rend() ? nullptr : found->object;
}

}  // namespace platform::engine
