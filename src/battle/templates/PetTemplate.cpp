/*
 * Builds a pet on top of the monster base and lets the shared skill factory read the pet table
 * through an adapter. GetFactoryMonsterConfig wraps the table taken from the configuration
 * manager, and the adapter forwards the factory's questions to it, turning a failed row lookup
 * into a log entry and a null or zero answer. GetCharacterInput loads the skill priorities, and
 * OnBuild sets layer and health after the base build.
 */
#include "battle/templates/PetTemplate.h"

#include <exception>

#include "battle/damage/HealthComponent.h"
#include "battle/input/PrioritizedCharacterInput.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "config/economy/pets/PetConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "helpers/utils/TextUtils.h"

namespace battle {

PetTemplate::PetConfigToFactoryMonsterConfig::PetConfigToFactoryMonsterConfig(
    std::shared_ptr<const config::PetConfig> petConfig)
    : petConfig(std::move(petConfig)) {
    // this-> is needed: the plain name means the parameter, which the initializer has already
    // moved from and left empty.
    core::NotNullReference::Check(this->petConfig.get(), "petConfig");
}

const config::AbsHeroConfig::SkillStats* PetTemplate::PetConfigToFactoryMonsterConfig::FindSkillStatsById(
    const std::string& id) {
    try {
        // No copy is made here; the pointer is valid only as long as the object the table returned
        // by reference.
        return &petConfig->FindSkillStatsById(id);
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
        return nullptr;
    }
}

std::span<const std::string> PetTemplate::PetConfigToFactoryMonsterConfig::ListAllActiveAndPassiveSkills(
    int32_t groupId, int32_t subId) {
    // The span points into this member, so the next call invalidates the span handed out before.
    listedSkills = petConfig->ListAllActiveAndPassiveSkills(groupId, subId);
    return listedSkills;
}

std::optional<config::AbsHeroConfig::SkillListPlace> PetTemplate::PetConfigToFactoryMonsterConfig::FindSkillPlace(
    int32_t groupId, int32_t subId, const std::string& skillId) {
    return petConfig->FindSkillPlace(groupId, subId, skillId);
}

float PetTemplate::PetConfigToFactoryMonsterConfig::ShowSkillCooldown(const std::string& skillId) {
    try {
        return static_cast<float>(petConfig->FindSkillStatsById(skillId).cooldown);
    } catch (const std::exception&) {
        core::DLog::LogError("PetTemplate: Cannot find SkillState for skill of id: " + skillId);
        // A row with a zero cooldown gives the same answer, so only the log tells the two cases
        // apart.
        return 0.0f;
    }
}

std::unique_ptr<CharacterInput> PetTemplate::GetCharacterInput(config::ConfigManager& configManager, int32_t groupId,
                                                               int32_t subId) {
    auto input = std::make_unique<PrioritizedCharacterInput>();
    const auto pets = configManager.GetConfig<config::PetConfig>();
    core::NotNullReference::Check(pets.get(), "petConfig");
    // A kind without rows yields an input with no priorities, not null.
    for (const config::PetSkillStats* row : pets->GetAllSkillStatses(groupId, subId)) {
        input->AddPriority(helpers::Utils::GetGroupSubSkillId(groupId, subId, row->skillId), row->priority);
    }
    return input;
}

void PetTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    // The base build goes first so that the settings below have the last word on the components it
    // leaves.
    BaseMonsterTemplate::OnBuild(entity, args);
    if (auto* mediator = entity.GetComponent<CharacterMediatorComponent>()) mediator->SetLayerMask(std::string(kCorpseLayer));
    if (auto* health = entity.GetComponent<HealthComponent>()) health->SetBeatable(false);
}

std::string PetTemplate::GetGroup() const {
    const auto& args = Args();
    return args ? args->groupOverride : std::string();
}

std::unique_ptr<skills::DefaultSkillFactory::FactoryMonsterConfig> PetTemplate::GetFactoryMonsterConfig(
    config::ConfigManager& configManager) const {
    return std::make_unique<PetConfigToFactoryMonsterConfig>(configManager.GetConfig<config::PetConfig>());
}

}  // namespace battle
