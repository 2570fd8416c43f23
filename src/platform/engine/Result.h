#pragma once

#include <string>
#include <utility>
#include <variant>

#include "platform/Error.h"

namespace platform::engine {

// Why an operation failed, as a message naming the operation and the value.
struct Failure {
    std::string message;
};

// The outcome of an operation that can fail without it being a bug: the value,
// or the failure. Reading the value of a failed result throws platform::Error
// with the failure's message.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const { return state_.index() == 0; }

    const T& Value() const& {
        ThrowIfFailed();
        return std::get<0>(state_);
    }
    T& Value() & {
        ThrowIfFailed();
        return std::get<0>(state_);
    }
    T Value() && {
        ThrowIfFailed();
        return std::move(std::get<0>(state_));
    }

    // Empty when the operation succeeded.
    const std::string& ErrorMessage() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(state_).message;
    }

private:
    void ThrowIfFailed() const {
        if (!Ok()) throw Error(std::get<1>(state_).message);
    }

    std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)), failed_(true) {}

    bool Ok() const { return !failed_; }
    void Value() const {
        if (failed_) throw Error(failure_.message);
    }
    const std::string& ErrorMessage() const { return failure_.message; }

private:
    Failure failure_;
    bool failed_ = false;
};

}  // namespace platform::engine
