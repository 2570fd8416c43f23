/*
 * Asks the device on each call; without a device it returns an empty string.
 */
#include "dungeon/corpse/DeviceId.h"

#include "platform/engine/Device.h"

namespace dungeon::corpse {

std::string DeviceId::Value() const { return device ? device->UniqueId() : std::string(); }

}  // namespace dungeon::corpse
