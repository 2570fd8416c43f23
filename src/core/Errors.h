#pragma once

#include <stdexcept>
#include <string>

namespace core {

// Base of the game's own errors: what() is exactly the fixed English message,
// and Trace() holds the call stack captured where the error was made (empty
// when the platform gives none).
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message);
    const std::string& Trace() const noexcept { return trace_; }

private:
    std::string trace_;
};

// A required reference was missing: "{0} is null".
class NullReferenceError : public GameError {
public:
    using GameError::GameError;
};

// An argument that no operation accepts (an unknown pool id, a missing factory).
class ArgumentError : public GameError {
public:
    using GameError::GameError;
};

// An operation called in a state that forbids it.
class InvalidOperationError : public GameError {
public:
    using GameError::GameError;
};

// A stored value read as a type it does not have.
class InvalidCastError : public GameError {
public:
    using GameError::GameError;
};

// A text that does not parse as the expected value.
class FormatError : public GameError {
public:
    using GameError::GameError;
};

// An entity template asked for by a name that was never registered.
class MissingEntityTemplateException : public GameError {
public:
    using GameError::GameError;
};

// The call stack of the caller, one frame a line, or empty when unavailable.
std::string CaptureStackTrace();

// What callers that catch and go on write to the log: the message, a newline
// and the stack trace.
std::string DescribeException(const std::exception& error);

}  // namespace core
