#pragma once

#include <string_view>

namespace core {

// The argument guard.
class NotNullReference {
public:
    // Does nothing when the reference is set (a pointer, smart pointer,
    // std::function or delegate); otherwise throws NullReferenceError
    // "{0} is null", {0} being referenceName.
    template <class Reference>
    static void Check(const Reference& reference, std::string_view referenceName) {
        if (!static_cast<bool>(reference)) ThrowNull(referenceName);
    }

private:
    [[noreturn]] static void ThrowNull(std::string_view referenceName);
};

}  // namespace core
