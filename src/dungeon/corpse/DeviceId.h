#pragma once

#include <string>

namespace platform::engine {
class Device;
}

namespace dungeon::corpse {

// The id of the install that leaves a corpse: the platform's random
// per-install id, which prefixes the ids of every corpse it leaves. It is
// never logged.
class DeviceId {
public:
    // The device must outlive the id.
    explicit DeviceId(const platform::engine::Device& device) : device(&device) {}
    virtual ~DeviceId() = default;

    virtual std::string Value() const;

protected:
    DeviceId() = default;

private:
    const platform::engine::Device* device = nullptr;
};

}  // namespace dungeon::corpse
