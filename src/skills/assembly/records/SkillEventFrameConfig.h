#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "skills/assembly/records/SkillConfig.h"

namespace platform::engine {
class ComponentFields;
class ComponentRegistry;
}  // namespace platform::engine

namespace skills {

// The skills of a fighter's template, in designer order. The template's
// component entry holds `name` and `skillConfigs`; once they are read, every
// JSON text in them is decoded, and from then on the records are only read:
// the copies of one template share one decoded list. Whoever edits or merges
// records works on copies (EditSkillConfigs, CloneSkillConfig).
class SkillEventFrameConfig : public platform::engine::Component {
public:
    std::string name;

    // The records, in designer order.
    const std::vector<SkillConfig>& SkillConfigs() const { return shared_ ? *shared_ : own_; }
    // The records to change: the component's own, first copied
    // (CloneSkillConfig) from the list it shares with its template's other
    // copies, if it still does.
    std::vector<SkillConfig>& EditSkillConfigs();

    // The first skill whose stats id is exactly `skillStatsId`. Throws
    // core::ArgumentError "Cannot find skill config for skill stats id of
    // '<id>'" when none is.
    const SkillConfig& FindSkillConfigBySkillStatsId(const std::string& skillStatsId) const;

    // Exchanges two entries; throws core::ArgumentError for an index out of
    // range.
    void SwapSkillConfig(int i, int j);

    // Sets the fields from a template's component entry, decoding the
    // records: once for all the copies of one template. Throws
    // platform::Error naming the member at fault, and for a skill's texts
    // the skill's index and stats id and the field at fault.
    void ReadTemplateFields(const platform::engine::ComponentFields& fields);

    // An independent, decoded copy of a record.
    static SkillConfig CloneSkillConfig(const SkillConfig& config);

private:
    std::shared_ptr<const std::vector<SkillConfig>> shared_;  // a template's decoded records, or none
    std::vector<SkillConfig> own_;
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
