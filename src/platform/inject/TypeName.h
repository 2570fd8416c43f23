#pragma once

#include <string>
#include <typeinfo>

namespace platform::inject {

// The readable C++ name of a type, namespaces included ("core::SignalManager"),
// for error messages.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace platform::inject
