#pragma once

#include <typeinfo>

namespace test_support {

// The dynamic type of an object reached through a pointer or a handle. It is
// read through a plain reference: `typeid(*pointer)` of a smart pointer is a
// call inside typeid, which is evaluated and which clang warns about.
template <class T>
const std::type_info& DynamicType(const T& object) {
    return typeid(object);
}

}  // namespace test_support
