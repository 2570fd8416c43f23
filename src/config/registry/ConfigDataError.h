#pragma once

#include "core/Errors.h"

namespace config {

// A table lacks a row, or holds a value, that an operation cannot do without;
// the message is the operation's own.
class ConfigDataError : public core::GameError {
public:
    using core::GameError::GameError;
};

}  // namespace config
