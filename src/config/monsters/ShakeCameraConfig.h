#pragma once

#include <cstdint>
#include <vector>

#include "config/registry/TableMaps.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace config {

// The camera-shake presets by use.
enum class ShakeCameraConfigId : int32_t { Critical = 0, Skill = 1, Resurrection = 2, BossAppearInTutorial = 3 };

constexpr auto EnumNames(ShakeCameraConfigId) {
    using E = ShakeCameraConfigId;
    return helpers::MakeEnumNames<E>("ShakeCameraConfigId", {
        {E::Critical, "Critical"},
        {E::Skill, "Skill"},
        {E::Resurrection, "Resurrection"},
        {E::BossAppearInTutorial, "BossAppearInTutorial"},
    });
}

// One camera-shake preset.
struct ShakeCameraData {
    platform::engine::Vector2 strength{0.1f, 0.1f};
    float duration = 10.0f;
    int32_t vibrato = 10;
    float smoothness = 0.01f;
    float randomness = 0.0f;
    bool useRandomInitialAngel = false;
    platform::engine::Vector3 rotation{};
    ShakeCameraConfigId configId = ShakeCameraConfigId::Critical;

    ShakeCameraData() = default;
    ShakeCameraData(platform::engine::Vector2 strength, float duration, int32_t vibrato, float smoothness,
                    float randomness, bool useRandomInitialAngel)
        : strength(strength), duration(duration), vibrato(vibrato), smoothness(smoothness), randomness(randomness),
          useRandomInitialAngel(useRandomInitialAngel) {}
    ShakeCameraData(platform::engine::Vector2 strength, float duration, int32_t vibrato, float smoothness,
                    float randomness, bool useRandomInitialAngel, platform::engine::Vector3 rotation,
                    ShakeCameraConfigId configId)
        : strength(strength), duration(duration), vibrato(vibrato), smoothness(smoothness), randomness(randomness),
          useRandomInitialAngel(useRandomInitialAngel), rotation(rotation), configId(configId) {}

    static const FieldTable<ShakeCameraData>& JsonFields();
};

// The asset that holds the camera-shake presets: names[i] is the id of
// dict[i]. The game loads it once from kResourcePath and keeps it.
class ShakeCameraConfig {
public:
    static constexpr const char* kResourcePath = "ScriptableObject/ShakeCameraConfig";

    std::vector<ShakeCameraData> dict;
    std::vector<ShakeCameraConfigId> names;

    static const FieldTable<ShakeCameraConfig>& JsonFields();

    // The preset at the first position of the id, or null.
    const ShakeCameraData* GetConfig(ShakeCameraConfigId id) const;
    // The preset of the id, appended with the default values first when the
    // asset lacks it.
    ShakeCameraData& AddConfig(ShakeCameraConfigId id);
    // One preset per id in declaration order, adding the missing ones.
    std::vector<ShakeCameraData> GetCameraConfigs();

private:
    // Position of the id in names, or -1.
    int IndexOf(ShakeCameraConfigId id) const;
};

}  // namespace config
