/*
 * Runs an action and turns the way it ended into a value that tests can compare and print.
 * ThrownBy catches whatever leaves the action, and ErrorKind names a standard exception by its
 * dynamic type, so one equality checks both kind and message.
 */
#pragma once

#include <exception>
#include <ostream>
#include <string>

#include "core/Errors.h"
#include "platform/Error.h"

namespace test_support {

// What an action threw: the error kind and its message, or kind "none".
struct Thrown {
    std::string kind;
    std::string message;

    friend bool operator==(const Thrown&, const Thrown&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Thrown& t) {
        return out << t.kind << ": \"" << t.message << '"';
    }
};

inline std::string ErrorKind(const std::exception& error) {
    // The first match wins, so a type has to be tested before any base of it in this list.
    if (dynamic_cast<const core::NullReferenceError*>(&error)) return "NullReferenceError";
    if (dynamic_cast<const core::ArgumentError*>(&error)) return "ArgumentError";
    if (dynamic_cast<const core::InvalidOperationError*>(&error)) return "InvalidOperationError";
    if (dynamic_cast<const core::InvalidCastError*>(&error)) return "InvalidCastError";
    if (dynamic_cast<const core::FormatError*>(&error)) return "FormatError";
    if (dynamic_cast<const platform::Error*>(&error)) return "platform::Error";
    return "std::exception";
}

template <class Action>
Thrown ThrownBy(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return {ErrorKind(error), error.what()};
    } catch (...) {
        // Something thrown that is not a std::exception has no message to read.
        return {"unknown", ""};
    }
    return {"none", ""};
}

}  // namespace test_support
