/*
 * Hands out kind indexes 0, 1, 2 and so on under a lock, as the slow path of ComponentTypeIndex.
 */
#include "core/ecs/ComponentType.h"

#include <fmt/format.h>

#include <mutex>

#include "core/Errors.h"
#include "platform/inject/TypeName.h"

namespace core::detail {

int AssignComponentTypeIndex(std::atomic<int>& index, const std::type_info& type) {
    static std::mutex assigning;
    static int next = 0;
    const std::lock_guard lock(assigning);
    // Read again under the lock: another thread may have assigned it since the caller saw -1.
    const int known = index.load(std::memory_order_relaxed);
    if (known >= 0) return known;
    // After indexes 0 to 127, the next kind is reported as 129 and keeps -1.
    if (next >= kMaxComponentTypes) {
        throw InvalidOperationError(fmt::format("Too many entity component kinds: '{0}' would be kind {1}, the limit is {2}",
                                                platform::inject::TypeName(type), next + 1, kMaxComponentTypes));
    }
    index.store(next, std::memory_order_relaxed);
    return next++;
}

}  // namespace core::detail
