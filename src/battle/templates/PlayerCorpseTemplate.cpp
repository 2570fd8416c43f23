/*
 * Turns a regular hero build into that of a corpse ally. OnBuild lets the hero template assemble
 * the entity, then overrides material, layer, attack, health and name on whichever components are
 * present. GetAITab and GetMainCharacterData draw on the stored build arguments, so both throw
 * when asked before there are any.
 */
#include "battle/templates/PlayerCorpseTemplate.h"

#include <fmt/format.h>

#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/dungeon/CorpseConfig.h"
#include "config/fighters/AbsHeroData.h"
#include "config/registry/ConfigManager.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"

namespace battle {

void PlayerCorpseTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    MainCharacterTemplate::OnBuild(entity, args);
    SetupMaterial(entity, materialPath);
    if (auto* mediator = entity.GetComponent<CharacterMediatorComponent>()) mediator->SetLayerMask(std::string(kCorpseLayer));
    if (auto* attack = entity.GetComponent<AttackComponent>()) {
        const auto corpses = ConfigManager()->GetConfig<config::CorpseConfig>();
        if (!corpses) throw core::NullReferenceError("CorpseConfig is null");
        // The base value is scaled in place and then copied to the current one, so both agree: 200
        // with a multiple of 0.5 becomes 100 in each. Running this twice on one component would
        // scale twice.
        attack->originalAttackDamage *= static_cast<float>(corpses->GetCorpseInfo().corpseStatMultiple);
        attack->SetCurAttackDamage(attack->originalAttackDamage);
    }
    if (auto* health = entity.GetComponent<HealthComponent>()) health->SetBeatable(false);
    if (auto* caching = entity.GetComponent<CachingComponent>()) caching->DisableImmuneFlash();
    if (auto* hud = entity.GetComponent<HUDMediatorComponent>()) hud->DisplayName(args.name.value_or(""));
}

std::string PlayerCorpseTemplate::GetAITab() const {
    const auto& args = Args();
    if (!args) throw core::NullReferenceError("args is null");
    // The format is parsed at run time, so one that does not fit the group id throws here instead
    // of failing to compile.
    return fmt::format(fmt::runtime(CharacterAIName::MAIN_CHARACTER_CORPSE_FORMAT), args->heroData->GroupId());
}

std::shared_ptr<userdata::MainCharacterData> PlayerCorpseTemplate::GetMainCharacterData() const {
    // The cast gives null for absent arguments as well as for arguments of another type, so both
    // end in the InvalidCastError.
    const auto* args = dynamic_cast<const MainCharacterTemplateArgs*>(Args().get());
    if (!args) throw core::InvalidCastError("A hero template takes MainCharacterTemplateArgs");
    if (!args->MainCharacterData) throw core::NullReferenceError("MainCharacterData is null");
    return args->MainCharacterData;
}

}  // namespace battle
