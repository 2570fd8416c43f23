/*
 * Reads a target mode's name as an enumeration value and describes each mode class to the JSON
 * mapper. The field tables build on one another: each mode's table takes in the base table, so
 * `targetMode` is described once. The circle modes and the box modes share a table builder each.
 * MakeRuntimeTargetMode() later uses ShowTargetMode() to choose a class and the tables' names in
 * its error text.
 */
#include "skills/assembly/records/buffs/BuffTargetModeInfoConfig.h"

#include "helpers/EnumFieldText.h"
#include "platform/json/Mapper.h"

namespace skills {

using platform::json::FieldTable;

BuffTargetMode BuffTargetModeInfoConfig::ShowTargetMode() const {
    return helpers::ParseEnumFieldText<BuffTargetMode>(targetMode, "targetMode");
}

const FieldTable<BuffTargetModeInfoConfig>& BuffTargetModeInfoConfig::JsonFields() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // between calls.
    static const auto table = FieldTable<BuffTargetModeInfoConfig>("BuffTargetModeInfoConfig")
                                  .Field("targetMode", &BuffTargetModeInfoConfig::targetMode);
    return table;
}

// This mode has no area, so the base fields are its whole record.
const FieldTable<SelfBuffTargetModeInfoConfig>& SelfBuffTargetModeInfoConfig::JsonFields() {
    static const auto table = FieldTable<SelfBuffTargetModeInfoConfig>("SelfBuffTargetModeInfoConfig")
                                  .Members(BuffTargetModeInfoConfig::JsonFields());
    return table;
}

namespace {

// The position and radius are separate members of each circle class, not of the base, so their
// pointers must be taken from `Mode` itself. `className` must name that same class.
template <typename Mode>
FieldTable<Mode> CircleModeFields(const char* className) {
    return FieldTable<Mode>(className)
        .Members(BuffTargetModeInfoConfig::JsonFields())
        .Field("relativePositionToCaster", &Mode::relativePositionToCaster)
        .Field("radius", &Mode::radius);
}

// Differs from the circle builder in its last field: `size` is a Vector2, where `radius` is one
// float.
template <typename Mode>
FieldTable<Mode> BoxModeFields(const char* className) {
    return FieldTable<Mode>(className)
        .Members(BuffTargetModeInfoConfig::JsonFields())
        .Field("relativePositionToCaster", &Mode::relativePositionToCaster)
        .Field("size", &Mode::size);
}

}  // namespace

const FieldTable<AoeBuffTargetModeInfoConfig>& AoeBuffTargetModeInfoConfig::JsonFields() {
    static const auto table = CircleModeFields<AoeBuffTargetModeInfoConfig>("AoeBuffTargetModeInfoConfig");
    return table;
}

const FieldTable<AllyBuffTargetModeInfoConfig>& AllyBuffTargetModeInfoConfig::JsonFields() {
    static const auto table = CircleModeFields<AllyBuffTargetModeInfoConfig>("AllyBuffTargetModeInfoConfig");
    return table;
}

const FieldTable<EnemyBuffTargetModeInfoConfig>& EnemyBuffTargetModeInfoConfig::JsonFields() {
    static const auto table = CircleModeFields<EnemyBuffTargetModeInfoConfig>("EnemyBuffTargetModeInfoConfig");
    return table;
}

const FieldTable<AllyBoxBuffTargetModeInfoConfig>& AllyBoxBuffTargetModeInfoConfig::JsonFields() {
    static const auto table = BoxModeFields<AllyBoxBuffTargetModeInfoConfig>("AllyBoxBuffTargetModeInfoConfig");
    return table;
}

const FieldTable<EnemyBoxBuffTargetModeInfoConfig>& EnemyBoxBuffTargetModeInfoConfig::JsonFields() {
    static const auto table = BoxModeFields<EnemyBoxBuffTargetModeInfoConfig>("EnemyBoxBuffTargetModeInfoConfig");
    return table;
}

}  // namespace skills
