#include "platform/engine/scene/ComponentKind.h"

#include <mutex>
#include <vector>

namespace platform::engine {

namespace {

// Whether each numbered class overrides Update, by number.
struct KindsWithUpdate {
    std::mutex mutex;
    std::vector<bool> byIndex;
};

KindsWithUpdate& Kinds() {
    static KindsWithUpdate kinds;
    return kinds;
}

}  // namespace

uint32_t NextComponentKindIndex(bool hasUpdate) {
    KindsWithUpdate& kinds = Kinds();
    const std::lock_guard lock(kinds.mutex);
    kinds.byIndex.push_back(hasUpdate);
    return static_cast<uint32_t>(kinds.byIndex.size() - 1);
}

bool KindHasUpdate(uint32_t index) {
    KindsWithUpdate& kinds = Kinds();
    const std::lock_guard lock(kinds.mutex);
    return index < kinds.byIndex.size() && kinds.byIndex[index];
}

}  // namespace platform::engine
