#pragma once

#include <cstdint>
#include <string>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// A regenerating key: stamina, video points or the arena key.
struct KeyConfigElement {
    int32_t id = 0;
    std::string name;
    // The most keys a hero holds by regeneration.
    int32_t max = 0;
    int32_t intervalInSeconds = 0;
    // Refilled at the daily reset.
    bool enableDailyMode = false;

    static const FieldTable<KeyConfigElement>& JsonFields();
};

// The regenerating keys, under the required rows "s" (stamina), "v" (video
// points) and "a" (arena key).
class KeyConfig : public IConfig {
public:
    OrderedMap<KeyConfigElement> keys;

    KeyConfig();
    ~KeyConfig() override;

    static const TableType& Type();
    static const FieldTable<KeyConfig>& JsonFields();

    // A missing row throws MissingKeyError.
    const KeyConfigElement& GetStaminaConfig() const { return At(keys, "s"); }
    const KeyConfigElement& GetVideoPointConfig() const { return At(keys, "v"); }
    const KeyConfigElement& GetArenaKeyConfig() const { return At(keys, "a"); }
};

}  // namespace config
