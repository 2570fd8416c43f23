/*
 * Keeps the sub-systems in one owning vector, whose order decides start-up, shut-down and which
 * match a lookup finds first.
 */
#include "core/subsystems/DefaultSystem.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "platform/inject/TypeName.h"

namespace core {

// Popped from the back by hand, because the order in which a vector destroys its elements is not
// specified.
DefaultSystem::~DefaultSystem() {
    while (!subSystems_.empty()) subSystems_.pop_back();
}

void DefaultSystem::AddSubSystem(std::unique_ptr<SubSystem> subSystem) {
    if (!subSystem) throw NullReferenceError("SubSystem is null");
    subSystems_.push_back(std::move(subSystem));
}

void DefaultSystem::StartUp() {
    for (const auto& subSystem : subSystems_) subSystem->StartUp();
}

void DefaultSystem::ShutDown() {
    for (const auto& subSystem : subSystems_) subSystem->ShutDown();
}

SubSystem& DefaultSystem::Find(const std::type_info& type) const {
    for (const auto& owned : subSystems_) {
        SubSystem& subSystem = *owned;
        // Compares the dynamic type, so a class derived from the requested one does not match.
        if (typeid(subSystem) == type) return subSystem;
    }
    throw InvalidOperationError(fmt::format("Sub system of type '{0}' is not defined", platform::inject::TypeName(type)));
}

}  // namespace core
