#include "core/ecs/ComponentType.h"

#include <fmt/format.h>

#include <atomic>

#include "core/Errors.h"
#include "platform/inject/TypeName.h"

namespace core::detail {

int NextComponentTypeIndex(const std::type_info& type) {
    static std::atomic<int> next{0};
    const int index = next.fetch_add(1);
    if (index >= kMaxComponentTypes) {
        throw InvalidOperationError(fmt::format("Too many entity component kinds: '{0}' would be kind {1}, the limit is {2}",
                                                platform::inject::TypeName(type), index + 1, kMaxComponentTypes));
    }
    return index;
}

}  // namespace core::detail
