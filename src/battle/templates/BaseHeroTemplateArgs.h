#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vector3.h"
#include "skills/assembly/SceneObjectSpawner.h"

namespace config {
class AbsHeroData;
class EntityAbilities;
}  // namespace config

namespace platform::engine {
class SceneObject;
}

namespace skills {
class ObjectTemplate;
class SkillEventFrameConfig;
}  // namespace skills

namespace userdata {
class MainCharacterData;
}

namespace battle {

// The kind of health bar a fighter's HUD shows.
enum class HpBarType : int32_t { NONE = 0, SMALL = 1, MEDIUM = 2 };

// What every fighter template except projectiles and dropped items builds a
// fighter from. Copies share the hero data, the stat block and the loaded
// templates; the scene object is the caller's (it outlives the entity, or
// the fighter's mediator finds it gone).
class BaseHeroTemplateArgs {
public:
    using SkillRecords = std::vector<std::shared_ptr<const skills::SkillEventFrameConfig>>;
    using Templates = std::vector<std::shared_ptr<const skills::ObjectTemplate>>;

    // Spawn ticket 0, source Dungeon_System, no replacement effects.
    BaseHeroTemplateArgs(std::shared_ptr<config::AbsHeroData> heroData,
                         std::shared_ptr<const config::EntityAbilities> abilities, platform::engine::Vector3 pos,
                         platform::engine::SceneObject& instance, battle::HpBarType hpBarType);
    // An absent replacement array leaves the empty one.
    BaseHeroTemplateArgs(std::shared_ptr<config::AbsHeroData> heroData,
                         std::shared_ptr<const config::EntityAbilities> abilities, platform::engine::Vector3 pos,
                         platform::engine::SceneObject& instance, battle::HpBarType hpBarType, int32_t spawnedTicketId,
                         skills::SpawnSource spawnSource, std::optional<SkillRecords> comboVfxToReplace);
    virtual ~BaseHeroTemplateArgs() = default;
    BaseHeroTemplateArgs(const BaseHeroTemplateArgs&) = default;
    BaseHeroTemplateArgs& operator=(const BaseHeroTemplateArgs&) = default;

    const SkillRecords& ComboVfxToReplace() const { return comboVfxToReplace; }
    // A shared copy of the record, of its own kind: what the entity world's
    // argument array carries.
    virtual std::shared_ptr<const BaseHeroTemplateArgs> Share() const;

    // The monster templates add an AI component only when set.
    bool shouldAddAiComponent = true;
    platform::engine::Vector3 pos;
    std::shared_ptr<config::AbsHeroData> heroData;
    std::shared_ptr<const config::EntityAbilities> abilities;
    platform::engine::SceneObject* instance = nullptr;
    battle::HpBarType HpBarType = battle::HpBarType::NONE;
    int32_t spawnedTicketId = 0;
    skills::SpawnSource SpawnSource = skills::SpawnSource::Dungeon_System;
    // The equipped cosmetic weapon's skill records, whose effect paths
    // replace the hero's own.
    SkillRecords comboVfxToReplace;
    Templates weaponPassiveSkillTemplates;
    Templates ancientSkillTemplates;
    // Shown over arena opponents and raid companions; unset otherwise.
    std::optional<std::string> name;
    // The group a pet joins (its owner's).
    std::string groupOverride;
};

// The arguments of every hero-like template: the base record plus the saved
// data of the hero being built.
class MainCharacterTemplateArgs final : public BaseHeroTemplateArgs {
public:
    MainCharacterTemplateArgs(std::shared_ptr<config::AbsHeroData> heroData,
                              std::shared_ptr<const config::EntityAbilities> abilities, platform::engine::Vector3 pos,
                              platform::engine::SceneObject& instance,
                              std::shared_ptr<userdata::MainCharacterData> mainCharacterData,
                              battle::HpBarType hpBarType);

    std::shared_ptr<const BaseHeroTemplateArgs> Share() const override;

    std::shared_ptr<userdata::MainCharacterData> MainCharacterData;
};

}  // namespace battle
