#pragma once

#include <optional>

#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class ConfigManager;
}
namespace userdata {
struct EquipmentCollectData;
}

namespace features {

// The gain marker of an equipment cell: how much more main stat the piece
// gives than the one worn in its place.
class EquipmentStatDiff {
public:
    // The piece's final main stat less the worn piece's cut toward zero to a
    // whole number (the piece's own value is not cut); the piece's whole
    // value without a worn one. A weaker piece can therefore show a gain
    // (10.5 against a worn 10.9 gives 0.5); the two stats' kinds are not
    // compared.
    static double Gain(float itemMainStat, std::optional<float> wornMainStat);
    // Writes the gain in the piece's main stat format into the marker's
    // label, lays the marker out and shows it only for a gain above 0.
    // Without the tables the marker hides.
    static void CheckAndShowStatDiff(config::ConfigManager* configs, const userdata::EquipmentCollectData& item,
                                     const userdata::EquipmentCollectData* worn,
                                     const platform::engine::ObjectHandle& marker);
};

}  // namespace features
