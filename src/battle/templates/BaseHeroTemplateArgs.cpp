/*
 * Fills the argument records that fighters are built from and makes shared copies of them. The
 * longer base constructor and the main character's both go through the short base constructor, so
 * the common fields are set in one place. Share is virtual, so a copy made through a base
 * reference keeps its full type.
 */
#include "battle/templates/BaseHeroTemplateArgs.h"

#include <utility>

#include "platform/memory/RecycledBlocks.h"

namespace battle {

// Taking the instance by reference means a record starts with a model, but the stored pointer is
// public and may be changed or cleared later.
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
    // The parameter hides the member of the same name, so without this-> the line would assign the
    // parameter to itself.
    this->spawnedTicketId = spawnedTicketId;
    SpawnSource = spawnSource;
    if (comboVfxToReplace) this->comboVfxToReplace = std::move(*comboVfxToReplace);
}

// Copies are made at every spawn and dropped once the fighter is built: in
// the memory an earlier copy left.
std::shared_ptr<const BaseHeroTemplateArgs> BaseHeroTemplateArgs::Share() const {
    return platform::memory::MakeRecycled<BaseHeroTemplateArgs>(*this);
}

// Without this override the base version would copy only the base part and lose MainCharacterData.
// The copy points at the same saved data and does not duplicate it.
std::shared_ptr<const BaseHeroTemplateArgs> MainCharacterTemplateArgs::Share() const {
    return platform::memory::MakeRecycled<MainCharacterTemplateArgs>(*this);
}

// The short base constructor leaves the ticket, spawn source and replacement effects at their
// defaults; a caller that needs others sets the fields afterwards.
MainCharacterTemplateArgs::MainCharacterTemplateArgs(std::shared_ptr<config::AbsHeroData> heroData,
                                                     std::shared_ptr<const config::EntityAbilities> abilities,
                                                     platform::engine::Vector3 pos,
                                                     platform::engine::SceneObject& instance,
                                                     std::shared_ptr<userdata::MainCharacterData> mainCharacterData,
                                                     battle::HpBarType hpBarType)
    : BaseHeroTemplateArgs(std::move(heroData), std::move(abilities), pos, instance, hpBarType),
      MainCharacterData(std::move(mainCharacterData)) {}

}  // namespace battle
