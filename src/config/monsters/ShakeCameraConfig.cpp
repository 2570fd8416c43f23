/*
 * Looks up camera-shake presets in two parallel lists, where the position of an id in names is the
 * position of its preset in dict. GetConfig only reads, while AddConfig, and GetCameraConfigs
 * through it, can lengthen both lists.
 */
#include "config/monsters/ShakeCameraConfig.h"

#include <algorithm>

#include "platform/json/Mapper.h"

namespace config {

const FieldTable<ShakeCameraData>& ShakeCameraData::JsonFields() {
    using S = ShakeCameraData;
    static const auto fields = FieldTable<S>("ShakeCameraData")
                                   .Field("strength", &S::strength)
                                   .Field("duration", &S::duration)
                                   .Field("vibrato", &S::vibrato)
                                   .Field("smoothness", &S::smoothness)
                                   .Field("randomness", &S::randomness)
                                   .Field("useRandomInitialAngel", &S::useRandomInitialAngel)
                                   .Field("rotation", &S::rotation)
                                   .Field("configId", &S::configId);
    return fields;
}

const FieldTable<ShakeCameraConfig>& ShakeCameraConfig::JsonFields() {
    using S = ShakeCameraConfig;
    static const auto fields = FieldTable<S>("ShakeCameraConfig").Field("dict", &S::dict).Field("names", &S::names);
    return fields;
}

int ShakeCameraConfig::IndexOf(ShakeCameraConfigId id) const {
    auto found = std::find(names.begin(), names.end(), id);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const ShakeCameraData* ShakeCameraConfig::GetConfig(ShakeCameraConfigId id) const {
    const int index = IndexOf(id);
    // An id can be listed without a preset when names is longer than dict, so the index is tested
    // against dict too.
    if (index < 0 || index >= static_cast<int>(dict.size())) return nullptr;
    return &dict[static_cast<std::size_t>(index)];
}

// The returned reference points into dict, so a later call that adds a preset can invalidate it.
ShakeCameraData& ShakeCameraConfig::AddConfig(ShakeCameraConfigId id) {
    // A name without a preset gets a default one, so the lists stay parallel.
    while (dict.size() < names.size()) {
        dict.emplace_back();
        dict.back().configId = names[dict.size() - 1];
    }
    const int index = IndexOf(id);
    if (index >= 0) return dict[static_cast<std::size_t>(index)];
    // Cuts surplus presets, so that the new id and its preset get the same index: with 2 names and
    // 3 presets, the third is dropped and both land at 2.
    dict.resize(names.size());
    names.push_back(id);
    dict.emplace_back().configId = id;
    return dict.back();
}

std::vector<ShakeCameraData> ShakeCameraConfig::GetCameraConfigs() {
    std::vector<ShakeCameraData> presets;
    // Each preset is copied before the next AddConfig can move the storage.
    for (const auto& member : helpers::EnumMembers<ShakeCameraConfigId>()) presets.push_back(AddConfig(member.value));
    return presets;
}

}  // namespace config
