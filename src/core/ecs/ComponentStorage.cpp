#include "core/ecs/ComponentStorage.h"

namespace core {

std::byte* ComponentStorageBase::NoPlaces() {
    // Reading it back only maps the system's zero page: it takes no memory.
    static const ReservedRange none(kMaxSlots * kMaxComponentBytes);
    return none.Begin();
}

}  // namespace core
