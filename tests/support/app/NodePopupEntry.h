#pragma once

#include <cstdint>

namespace platform::inject {
class InjectionBinder;
}

namespace app_test {

// Opens a node's popup as the win popup's next and retry do, and plays it
// (its enter button's action) at once; false when no popup showed.
bool PlayNodeFromItsPopup(const platform::inject::InjectionBinder& application, int32_t nodeId);

}  // namespace app_test
