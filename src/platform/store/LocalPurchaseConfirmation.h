#pragma once

#include "platform/store/LocalStore.h"

namespace platform::store {

// Asks the player, in a system dialog over the window, whether a local
// purchase goes ahead; the dialog says that no money moves. The window's
// video part must be up.
LocalStore::Approval SystemPurchaseConfirmation();

}  // namespace platform::store
