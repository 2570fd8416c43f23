#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/SkillConfig.h"

namespace platform::engine {
class ComponentFields;
class ComponentRegistry;
}  // namespace platform::engine

namespace skills {

// The skills of a fighter's template, in designer order. The template's
// component entry holds `name` and `skillConfigs`; once they are read, every
// JSON text in them is decoded (OnAfterDeserialize), and from then on the
// records are only read. Whoever edits or merges records works on copies
// (CloneSkillConfig).
class SkillEventFrameConfig : public platform::engine::Component {
public:
    std::string name;
    std::vector<SkillConfig> skillConfigs;

    // The first skill whose stats id is exactly `skillStatsId`. Throws
    // core::ArgumentError "Cannot find skill config for skill stats id of
    // '<id>'" when none is.
    const SkillConfig& FindSkillConfigBySkillStatsId(const std::string& skillStatsId) const;

    // Exchanges two entries; throws core::ArgumentError for an index out of
    // range.
    void SwapSkillConfig(int i, int j);

    // Decodes every skill's texts, in list order. Throws platform::Error
    // naming the skill's index and stats id and the field at fault.
    void OnAfterDeserialize();

    // Sets the fields from a template's component entry and decodes them.
    // Throws platform::Error naming the member at fault.
    void ReadTemplateFields(const platform::engine::ComponentFields& fields);

    // An independent, decoded copy of a record.
    static SkillConfig CloneSkillConfig(const SkillConfig& config);

    static const platform::json::FieldTable<SkillEventFrameConfig>& JsonFields();
};

// The records of a fighter's active skills.
class ActiveSkillEventFrameConfig final : public SkillEventFrameConfig {};

// The records of a fighter's passive skills.
class PassiveSkillEventFrameConfig final : public SkillEventFrameConfig {};

// Registers the classes skill records may name in type hints.
void RegisterSkillRecordTypes();

// Registers the three record components under their class names (and the
// record types with them).
void RegisterSkillRecordComponents(platform::engine::ComponentRegistry& registry);

}  // namespace skills
