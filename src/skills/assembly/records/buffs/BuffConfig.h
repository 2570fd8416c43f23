#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/buffs/BuffTargetModeInfoConfig.h"
#include "skills/engine/events/Buff.h"

// A status effect that a skill hands out, as skill data describes it: which
// kind, on whom, for how long and with which chance. Each kind has a class of
// its own (BuffConfigKinds.h); the kind named in `type` is the one that
// counts. A configuration belongs to the skill record that holds its text and
// is only read by the skills built from it.
namespace skills {

class BuffConfig {
public:
    // Everything zero, false or null, except `successRate` 1.
    BuffConfig() = default;
    BuffConfig(std::string type, std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
               float successRate, bool isLifeCycleDependOnParentSkill);
    virtual ~BuffConfig() = default;

    BuffConfig(BuffConfig&&) noexcept = default;
    BuffConfig& operator=(BuffConfig&&) noexcept = default;

    // The kind `type` names, by the enumeration's exact names. Throws
    // core::NullReferenceError when it is null and core::FormatError naming
    // the field when it names no kind.
    BuffType ShowBuffType() const;

    // The name of a BuffType value ("Attack", "CritDamageOverride", ...).
    std::optional<std::string> type;
    std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo;
    // Seconds of battle time.
    float duration = 0.0f;
    // Chance, 0 to 1, that a target receives the buff.
    float successRate = 1.0f;
    // The modifier is also taken off when the skill that gave it finishes.
    bool isLifeCycleDependOnParentSkill = false;

    static const platform::json::FieldTable<BuffConfig>& JsonFields();

protected:
    // The full constructor of a kind's own class: `type` names that kind.
    BuffConfig(BuffType kind, std::unique_ptr<BuffTargetModeInfoConfig> buffTargetModeInfo, float duration,
               float successRate, bool isLifeCycleDependOnParentSkill);
};

// How a buff configuration is always stored: inside this wrapper, so the
// hint on `buffConfig` names the concrete class and reading rebuilds it.
class BuffConfigJsonWrapper {
public:
    BuffConfigJsonWrapper() = default;
    explicit BuffConfigJsonWrapper(std::unique_ptr<BuffConfig> buffConfig) : buffConfig(std::move(buffConfig)) {}

    std::unique_ptr<BuffConfig> buffConfig;

    static const platform::json::FieldTable<BuffConfigJsonWrapper>& JsonFields();
};

}  // namespace skills
