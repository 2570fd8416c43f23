/*
 * Counts up atomically from zero, so simultaneous callers get different numbers.
 */
#include "platform/engine/scene/ComponentKind.h"

#include <atomic>

namespace platform::engine {

uint32_t NextComponentKindIndex() {
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1);
}

}  // namespace platform::engine
