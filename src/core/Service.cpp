/*
 * Keeps one map for the whole program, from type to type-erased instance, behind the header's
 * typed templates. Set files an instance under T itself, which is what lets Get cast the void
 * pointer back to T; the dynamic type serves only the error text.
 */
#include "core/Service.h"

#include <string>
#include <unordered_map>

#include "core/Errors.h"
#include "platform/inject/TypeName.h"

namespace core {
namespace {

struct Registration {
    std::shared_ptr<void> instance;
    std::string typeName;
};

// Looked up by type only, never iterated.
std::unordered_map<std::type_index, Registration>& Registry() {
    // Built on first use, so a call during another file's static initialisation still finds a
    // constructed map.
    static std::unordered_map<std::type_index, Registration> registry;
    return registry;
}

}  // namespace

void Service::Store(std::type_index type, std::shared_ptr<void> instance, const std::type_info& dynamicType) {
    auto& registry = Registry();
    if (const auto found = registry.find(type); found != registry.end())
        throw InvalidOperationError("An instance of this service class has already been set! " +
                                    found->second.typeName);
    registry.emplace(type, Registration{std::move(instance), platform::inject::TypeName(dynamicType)});
}

std::shared_ptr<void> Service::Find(std::type_index type) {
    const auto& registry = Registry();
    const auto found = registry.find(type);
    return found == registry.end() ? nullptr : found->second.instance;
}

// Drops only the registry's share: the instance lives on while a caller holds a pointer from Get.
void Service::Erase(std::type_index type) { Registry().erase(type); }

void Service::ResetAll() { Registry().clear(); }

}  // namespace core
