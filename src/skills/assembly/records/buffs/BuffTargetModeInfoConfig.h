#pragma once

#include <optional>
#include <string>

#include "platform/json/JsonFwd.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/events/Buff.h"

// Who receives a buff, as skill data describes it: the name of a target mode
// and the area it searches. Held through the base class, so a stored mode
// carries a type hint naming its class.
namespace skills {

class BuffTargetModeInfoConfig {
public:
    BuffTargetModeInfoConfig() = default;
    virtual ~BuffTargetModeInfoConfig() = default;

    // The mode `targetMode` names, by the enumeration's exact names. Throws
    // core::NullReferenceError when it is null and core::FormatError naming
    // the field when it names no mode.
    BuffTargetMode ShowTargetMode() const;

    // The name of a BuffTargetMode value ("Self", "Aoe", ...).
    std::optional<std::string> targetMode;

    static const platform::json::FieldTable<BuffTargetModeInfoConfig>& JsonFields();

protected:
    explicit BuffTargetModeInfoConfig(std::string targetMode) : targetMode(std::move(targetMode)) {}
};

// The caster alone.
class SelfBuffTargetModeInfoConfig : public BuffTargetModeInfoConfig {
public:
    SelfBuffTargetModeInfoConfig() : BuffTargetModeInfoConfig("Self") {}

    static const platform::json::FieldTable<SelfBuffTargetModeInfoConfig>& JsonFields();
};

// The modes that search a circle around the caster's position plus an
// offset that is never mirrored.
class AoeBuffTargetModeInfoConfig : public BuffTargetModeInfoConfig {
public:
    AoeBuffTargetModeInfoConfig() = default;
    AoeBuffTargetModeInfoConfig(float relativePositionToCasterX, float relativePositionToCasterY, float radius)
        : BuffTargetModeInfoConfig("Aoe"),
          relativePositionToCaster{relativePositionToCasterX, relativePositionToCasterY},
          radius(radius) {}

    Vector2 relativePositionToCaster{};
    float radius = 0.0f;

    static const platform::json::FieldTable<AoeBuffTargetModeInfoConfig>& JsonFields();
};

class AllyBuffTargetModeInfoConfig : public BuffTargetModeInfoConfig {
public:
    AllyBuffTargetModeInfoConfig() = default;
    AllyBuffTargetModeInfoConfig(float relativePositionToCasterX, float relativePositionToCasterY, float radius)
        : BuffTargetModeInfoConfig("Ally"),
          relativePositionToCaster{relativePositionToCasterX, relativePositionToCasterY},
          radius(radius) {}

    Vector2 relativePositionToCaster{};
    float radius = 0.0f;

    static const platform::json::FieldTable<AllyBuffTargetModeInfoConfig>& JsonFields();
};

class EnemyBuffTargetModeInfoConfig : public BuffTargetModeInfoConfig {
public:
    EnemyBuffTargetModeInfoConfig() = default;
    EnemyBuffTargetModeInfoConfig(float relativePositionToCasterX, float relativePositionToCasterY, float radius)
        : BuffTargetModeInfoConfig("Enemy"),
          relativePositionToCaster{relativePositionToCasterX, relativePositionToCasterY},
          radius(radius) {}

    Vector2 relativePositionToCaster{};
    float radius = 0.0f;

    static const platform::json::FieldTable<EnemyBuffTargetModeInfoConfig>& JsonFields();
};

// The modes that search an axis-aligned box centred on the caster's position
// plus the offset, edges included.
class AllyBoxBuffTargetModeInfoConfig : public BuffTargetModeInfoConfig {
public:
    AllyBoxBuffTargetModeInfoConfig() = default;
    AllyBoxBuffTargetModeInfoConfig(float relativePositionToCasterX, float relativePositionToCasterY, float sizeX,
                                    float sizeY)
        : BuffTargetModeInfoConfig("AllyBox"),
          relativePositionToCaster{relativePositionToCasterX, relativePositionToCasterY},
          size{sizeX, sizeY} {}

    Vector2 relativePositionToCaster{};
    Vector2 size{};

    static const platform::json::FieldTable<AllyBoxBuffTargetModeInfoConfig>& JsonFields();
};

class EnemyBoxBuffTargetModeInfoConfig : public BuffTargetModeInfoConfig {
public:
    EnemyBoxBuffTargetModeInfoConfig() = default;
    EnemyBoxBuffTargetModeInfoConfig(float relativePositionToCasterX, float relativePositionToCasterY, float sizeX,
                                     float sizeY)
        : BuffTargetModeInfoConfig("EnemyBox"),
          relativePositionToCaster{relativePositionToCasterX, relativePositionToCasterY},
          size{sizeX, sizeY} {}

    Vector2 relativePositionToCaster{};
    Vector2 size{};

    static const platform::json::FieldTable<EnemyBoxBuffTargetModeInfoConfig>& JsonFields();
};

}  // namespace skills
