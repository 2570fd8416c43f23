#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/json/FieldTable.h"

namespace platform::engine {
class AssetStore;
}

namespace app {

// A colour of 8 bits a channel.
struct LoadingSceneColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static const platform::json::FieldTable<LoadingSceneColor>& JsonFields();
};

struct LoadingSceneCharacterAnimation {
    std::string animationName = "Idle";
    int32_t frame = 0;
    platform::engine::Vector3 rotate{};
    bool enable = true;

    static const platform::json::FieldTable<LoadingSceneCharacterAnimation>& JsonFields();
};

// How one hero group is pictured on the loading screen.
struct LoadingSceneCharacterConfig {
    int32_t groupId = 0;
    float relativePosY = 0.5f;
    float absolutePosY = 0.0f;
    float relativePosX = 0.0f;
    float absolutePosX = 0.0f;
    float scale = 200.0f;
    platform::engine::Vector2 outlineSize{};
    LoadingSceneColor outlineColor;
    LoadingSceneColor mainColor;
    std::vector<LoadingSceneCharacterAnimation> Animations;

    static const platform::json::FieldTable<LoadingSceneCharacterConfig>& JsonFields();
};

struct LoadingSceneChacterEquipment {
    LoadingSceneChacterEquipment() = default;
    LoadingSceneChacterEquipment(config::EquipmentType equipmentType, int32_t visualId)
        : EquipmentType(equipmentType), visualId(visualId) {}

    config::EquipmentType EquipmentType{};
    int32_t visualId = 0;

    static const platform::json::FieldTable<LoadingSceneChacterEquipment>& JsonFields();
};

// A named set of looks the hero display may wear.
struct LoadingSceneChacterSetEquipment {
    LoadingSceneChacterSetEquipment() = default;
    explicit LoadingSceneChacterSetEquipment(std::string name) : name(std::move(name)) {}

    std::vector<LoadingSceneChacterEquipment> list;
    std::string name;

    static const platform::json::FieldTable<LoadingSceneChacterSetEquipment>& JsonFields();
};

// The loading screen's hero display, a designer tool asset.
class LoadingSceneCharacterConfigAsset {
public:
    static constexpr const char* kResourcePath = "ScriptableObject/LoadingScene";

    std::vector<LoadingSceneCharacterConfig> CharacterConfigs;
    std::vector<LoadingSceneChacterSetEquipment> sets;

    // Appends a record with default values for each of the groups 1 to 4.
    void Init();
    // The first record of the group, or null.
    const LoadingSceneCharacterConfig* GetCharacterConfig(int32_t groupId) const;

    // The asset, or null (logged) when it is missing or malformed.
    static std::shared_ptr<const LoadingSceneCharacterConfigAsset> Load(platform::engine::AssetStore& assets);

    static const platform::json::FieldTable<LoadingSceneCharacterConfigAsset>& JsonFields();
};

}  // namespace app
