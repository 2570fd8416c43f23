#pragma once

#include <functional>
#include <memory>

#include "platform/store/StoreModule.h"

namespace platform::store {

// What the game buys through: the store module and a way to run an action
// on a later tick of the main thread.
struct StoreConnection {
    std::shared_ptr<StoreModule> module;
    std::function<void(std::function<void()>)> later;
};

}  // namespace platform::store
