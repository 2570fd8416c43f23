#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/templates/BaseMonsterTemplate.h"

namespace config {
class PetConfig;
}

namespace battle {

// A hero's pet fighting at its side: a monster of its owner's group, driven
// by the monster AI, casting its skills by their priority, on the "Corpse"
// layer and never hit. Its skills cool down by its table's cooldowns, which
// also go into its skill component's collection.
class PetTemplate final : public BaseMonsterTemplate {
public:
    static constexpr std::string_view Name = "pet";
    static constexpr std::string_view kCorpseLayer = "Corpse";

    // The pet table as the pet's skill factory reads it.
    class PetConfigToFactoryMonsterConfig final : public skills::DefaultSkillFactory::FactoryMonsterConfig {
    public:
        // Throws core::NullReferenceError "petConfig is null" without a table.
        explicit PetConfigToFactoryMonsterConfig(std::shared_ptr<const config::PetConfig> petConfig);

        // A copy of the row, or null after logging the table's error.
        const config::AbsHeroConfig::SkillStats* FindSkillStatsById(const std::string& id) override;
        // The pet table builds its lists: the last one is kept here.
        std::span<const std::string> ListAllActiveAndPassiveSkills(int32_t groupId, int32_t subId) override;
        std::optional<config::AbsHeroConfig::SkillListPlace> FindSkillPlace(int32_t groupId, int32_t subId,
                                                                            const std::string& skillId) override;
        // The row's cooldown; 0 after logging "PetTemplate: Cannot find
        // SkillState for skill of id: <id>" when the table has no row.
        float ShowSkillCooldown(const std::string& skillId) override;

    private:
        std::shared_ptr<const config::PetConfig> petConfig;
        std::vector<std::string> listedSkills;
    };

    using BaseMonsterTemplate::BaseMonsterTemplate;

    // A PrioritizedCharacterInput: each of the kind's skill rows, in table
    // order, at its priority.
    std::unique_ptr<CharacterInput> GetCharacterInput(config::ConfigManager& configManager, int32_t groupId,
                                                      int32_t subId) override;
    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    // The owner's group, from the build's groupOverride.
    std::string GetGroup() const override;
    bool CountCooldown() const override { return true; }
    std::unique_ptr<skills::DefaultSkillFactory::FactoryMonsterConfig> GetFactoryMonsterConfig(
        config::ConfigManager& configManager) const override;
};

}  // namespace battle
