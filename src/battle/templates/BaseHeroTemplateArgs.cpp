#include "battle/templates/BaseHeroTemplateArgs.h"

#include <utility>

namespace battle {

BaseHeroTemplateArgs::BaseHeroTemplateArgs(std::shared_ptr<config::AbsHeroData> heroData,
                                           std::shared_ptr<const config::EntityAbilities> abilities,
                                           platform::engine::Vector3 pos, platform::engine::SceneObject& instance,
                                           battle::HpBarType hpBarType)
    : pos(pos), heroData(std::move(heroData)), abilities(std::move(abilities)), instance(&instance), HpBarType(hpBarType) {}

BaseHeroTemplateArgs::BaseHeroTemplateArgs(std::shared_ptr<config::AbsHeroData> heroData,
                                           std::shared_ptr<const config::EntityAbilities> abilities,
                                           platform::engine::Vector3 pos, platform::engine::SceneObject& instance,
                                           battle::HpBarType hpBarType, int32_t spawnedTicketId,
                                           skills::SpawnSource spawnSource, std::optional<SkillRecords> comboVfxToReplace)
    : BaseHeroTemplateArgs(std::move(heroData), std::move(abilities), pos, instance, hpBarType) {
    this->spawnedTicketId = spawnedTicketId;
    SpawnSource = spawnSource;
    if (comboVfxToReplace) this->comboVfxToReplace = std::move(*comboVfxToReplace);
}

std::shared_ptr<const BaseHeroTemplateArgs> BaseHeroTemplateArgs::Share() const {
    return std::make_shared<const BaseHeroTemplateArgs>(*this);
}

std::shared_ptr<const BaseHeroTemplateArgs> MainCharacterTemplateArgs::Share() const {
    return std::make_shared<const MainCharacterTemplateArgs>(*this);
}

MainCharacterTemplateArgs::MainCharacterTemplateArgs(std::shared_ptr<config::AbsHeroData> heroData,
                                                     std::shared_ptr<const config::EntityAbilities> abilities,
                                                     platform::engine::Vector3 pos,
                                                     platform::engine::SceneObject& instance,
                                                     std::shared_ptr<userdata::MainCharacterData> mainCharacterData,
                                                     battle::HpBarType hpBarType)
    : BaseHeroTemplateArgs(std::move(heroData), std::move(abilities), pos, instance, hpBarType),
      MainCharacterData(std::move(mainCharacterData)) {}

}  // namespace battle
