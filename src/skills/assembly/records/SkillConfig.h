#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/EventFrameConfig.h"
#include "skills/assembly/records/ModifierConfig.h"

namespace skills {

// One skill of a fighter as designers describe it: its behaviour class and
// stats row, its animation and timing, its timeline of events and its
// trigger rules. Frames count 30 a second at speed 1; `scaleTime` is the
// playback speed (2 plays the skill twice as fast).
class SkillConfig {
public:
    bool foldout = false;  // authoring view state
    std::string skillClassName;
    std::string skillStatsId;
    std::string animationName;
    float scaleTime = 1.0f;
    bool useDurationFromAnimation = true;  // authoring choice
    float duration = 0.0f;
    float channelingDuration = 0.0f;
    bool syncChannelingDurationWithDuration = true;  // authoring choice
    int32_t runIgnoreInputWindowStartFrame = 0;
    int32_t runIgnoreInputWindowEndFrame = 0;
    int32_t animationActiveFrame = 0;
    int32_t animationRecoveryFrame = 0;
    int32_t animationLengthInFrame = 0;
    std::vector<EventFrameConfig> eventFrameConfigs;
    bool eventTriggerConfigAreaExpand = false;  // authoring view state
    bool eventFrameAreaExpand = false;          // authoring view state
    std::vector<ModifierConfig> modifierConfigs;
    // JSON text of parameters a skill behaviour class reads itself.
    std::string extras;
    std::vector<bool> foldoutOfTypesOfEventFrame;  // authoring view state

    // The stored values at this skill's speed; frames truncated toward zero.
    float Duration() const { return duration / scaleTime; }
    float ChannelingDuration() const { return channelingDuration / scaleTime; }
    int32_t RunIgnoreInputWindowStartFrame() const { return AtSpeed(runIgnoreInputWindowStartFrame); }
    int32_t RunIgnoreInputWindowEndFrame() const { return AtSpeed(runIgnoreInputWindowEndFrame); }
    int32_t AnimationActiveFrame() const { return AtSpeed(animationActiveFrame); }
    int32_t AnimationRecoveryFrame() const { return AtSpeed(animationRecoveryFrame); }
    int32_t AnimationLengthInFrame() const { return AtSpeed(animationLengthInFrame); }

    // The timeline entries of one event type, in timeline order.
    std::vector<const EventFrameConfig*> FindAllEventFrameConfigsOf(int32_t eventType) const;
    // The rules with both values, in list order; empty when none matches.
    std::vector<const ModifierConfig*> FindAllModifierConfigOf(int32_t triggerType, int32_t modifierType) const;

    // Decodes every event frame, then every rule, in list order. Throws
    // platform::Error naming the entry and field at fault.
    void OnAfterDeserialize();

    static const platform::json::FieldTable<SkillConfig>& JsonFields();

private:
    int32_t AtSpeed(int32_t storedFrame) const {
        return static_cast<int32_t>(static_cast<float>(storedFrame) / scaleTime);
    }
};

}  // namespace skills
