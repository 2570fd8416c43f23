#pragma once

#include <memory>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/Service.h"
#include "platform/inject/TypeName.h"

namespace helpers::Utils {

// Registers `instance` as the service of type T, first removing (and
// logging) an instance registered before. A null instance throws
// core::NullReferenceError and leaves the registered one in place.
template <class T>
void CheckAndSetNewService(std::shared_ptr<T> instance) {
    core::NotNullReference::Check(instance, "instance");
    if (core::Service::IsSet<T>()) {
        core::DLog::Log(fmt::format("Replacing the registered service {0}", platform::inject::TypeName<T>()));
        core::Service::Unset<T>();
    }
    core::Service::Set<T>(std::move(instance));
}

}  // namespace helpers::Utils
