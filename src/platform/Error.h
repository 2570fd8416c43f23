#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A failure of a platform layer, with a message naming the layer, the
// operation and the offending value.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
