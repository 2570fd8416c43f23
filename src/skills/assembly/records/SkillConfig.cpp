/*
 * Finds entries in a skill's timeline and rule list, decodes their nested texts after loading, and
 * maps the skill to JSON. The mapper fills the stored fields first; OnAfterDeserialize must then
 * run before anyone uses the objects decoded from a rule's texts. The two searches compare only
 * plain integers, so they do not depend on that step.
 */
#include "skills/assembly/records/SkillConfig.h"

#include <fmt/format.h>

#include "platform/json/Mapper.h"
#include "skills/assembly/records/RecordText.h"

namespace skills {

using platform::json::FieldTable;

std::vector<const EventFrameConfig*> SkillConfig::FindAllEventFrameConfigsOf(int32_t eventType) const {
    std::vector<const EventFrameConfig*> found;
    for (const auto& eventFrame : eventFrameConfigs) {
        // The result points into eventFrameConfigs, so it is valid only while this skill lives and
        // that vector is not resized.
        if (eventFrame.eventType == eventType) found.push_back(&eventFrame);
    }
    return found;
}

std::vector<const ModifierConfig*> SkillConfig::FindAllModifierConfigOf(int32_t triggerType, int32_t modifierType) const {
    std::vector<const ModifierConfig*> found;
    // Iterating by reference is required: the address of a copy would dangle, and ModifierConfig
    // is move-only anyway.
    for (const auto& rule : modifierConfigs) {
        // Both values must match, and duplicates are kept. With rules (1,7), (1,2), (1,7), a
        // search for (1,7) returns the first and third.
        if (rule.triggerType == triggerType && rule.modifierType == modifierType) found.push_back(&rule);
    }
    return found;
}

void SkillConfig::OnAfterDeserialize() {
    for (std::size_t i = 0; i < eventFrameConfigs.size(); ++i) {
        // A failure stops the whole pass: earlier entries stay decoded, later ones and all rules
        // remain untouched.
        records::CheckField(fmt::format("eventFrameConfigs[{0}]", i), [&] { eventFrameConfigs[i].OnAfterDeserialize(); });
    }
    for (std::size_t i = 0; i < modifierConfigs.size(); ++i) {
        // CheckField puts the index before the rule's own message, giving for example
        // "modifierConfigs[2]: castSkillConfigString: ...".
        records::CheckField(fmt::format("modifierConfigs[{0}]", i), [&] { modifierConfigs[i].OnAfterDeserialize(); });
    }
}

const FieldTable<SkillConfig>& SkillConfig::JsonFields() {
    using C = SkillConfig;
    // Maps the stored values, not those adjusted for speed: an animationActiveFrame of 15 with
    // scaleTime 2 stays 15 here, while AnimationActiveFrame() returns 7. `extras` is carried as
    // raw text, which OnAfterDeserialize does not decode.
    static const auto table = FieldTable<C>("SkillConfig")
                                  .Field("foldout", &C::foldout)
                                  .Field("skillClassName", &C::skillClassName)
                                  .Field("skillStatsId", &C::skillStatsId)
                                  .Field("animationName", &C::animationName)
                                  .Field("scaleTime", &C::scaleTime)
                                  .Field("useDurationFromAnimation", &C::useDurationFromAnimation)
                                  .Field("duration", &C::duration)
                                  .Field("channelingDuration", &C::channelingDuration)
                                  .Field("syncChannelingDurationWithDuration", &C::syncChannelingDurationWithDuration)
                                  .Field("runIgnoreInputWindowStartFrame", &C::runIgnoreInputWindowStartFrame)
                                  .Field("runIgnoreInputWindowEndFrame", &C::runIgnoreInputWindowEndFrame)
                                  .Field("animationActiveFrame", &C::animationActiveFrame)
                                  .Field("animationRecoveryFrame", &C::animationRecoveryFrame)
                                  .Field("animationLengthInFrame", &C::animationLengthInFrame)
                                  .Field("eventFrameConfigs", &C::eventFrameConfigs)
                                  .Field("eventTriggerConfigAreaExpand", &C::eventTriggerConfigAreaExpand)
                                  .Field("eventFrameAreaExpand", &C::eventFrameAreaExpand)
                                  .Field("modifierConfigs", &C::modifierConfigs)
                                  .Field("extras", &C::extras)
                                  .Field("foldoutOfTypesOfEventFrame", &C::foldoutOfTypesOfEventFrame);
    return table;
}

}  // namespace skills
