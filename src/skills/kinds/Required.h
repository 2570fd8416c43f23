#pragma once

#include <string_view>

#include "core/NotNullReference.h"

namespace skills {

// What a required pointer points to; core::NullReferenceError "{name} is
// null" without it.
template <class T>
T& Required(T* pointer, std::string_view name) {
    core::NotNullReference::Check(pointer, name);
    return *pointer;
}

}  // namespace skills
