#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "core/routines/Routines.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "platform/engine/Vector3.h"

namespace battle {
class MainCharacterTemplateArgs;
}
namespace config {
class ConfigManager;
class EntityAbilities;
class HeroData;
}  // namespace config
namespace core {
class Entity;
class ResourcesLoader;
class RoutineRunner;
}  // namespace core
namespace platform::engine {
class Scene;
class SceneObject;
class SceneTemplate;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
class SkillEquippedData;
}  // namespace userdata

namespace dungeon {

class AddWingToCharacterModelAction;
class CosmeticWeaponPrefabLoadingOperation;
class DungeonService;
class HeroEquipmentDresser;
class HeroProgress;
class IBattleModeLogic;

// Puts one player-controlled fighter into the battle scene, holding the
// set-up sequence until it stands there: the hero's template and its
// cosmetic weapon load (in either order); then its stats with the bonus
// passives, its model dressed in its equipment looks with its dash
// afterimage (not for the arcane form), its entity built by the variant,
// its passive and weapon passive skills cast; the model stays hidden for
// the rest of that frame, then the variant finishes the entity and the pet
// comes along. A hero template that does not load takes the player out of
// the battle with an error naming it.
class AbsSpawnCharacterCmd : public DungeonSetupCommand {
public:
    using Templates = battle::BaseHeroTemplateArgs::Templates;

    static constexpr std::string_view kWeaponPassiveSkillPrefabsName = "wpsp";
    static constexpr std::string_view kAncientSkillPrefabsName = "asp";

    // Every service outlives the spawn. The two template lists are those
    // the skill preload bound; the spawn removes both bindings.
    struct Services {
        core::ResourcesLoader* resourcesLoader = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        std::shared_ptr<config::ConfigManager> configManager;
        std::shared_ptr<const Templates> weaponPassiveSkillPrefabs;
        std::shared_ptr<const Templates> ancientSkillPrefabs;
        platform::inject::InjectionBinder* injectionBinder = nullptr;
        DungeonService* board = nullptr;
        platform::engine::Scene* scene = nullptr;
        core::RoutineRunner* routineRunner = nullptr;
        HeroProgress* heroProgress = nullptr;
        CosmeticWeaponPrefabLoadingOperation* cosmeticWeaponLoading = nullptr;
        HeroEquipmentDresser* equipmentDresser = nullptr;
        AddWingToCharacterModelAction* addWing = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    // The services a battle scene's binder holds: the scene's loader,
    // scene, blackboard and mode, the preload's lists, the routine runner of
    // the blackboard and the ports the game binds (each none when unbound:
    // the spawn then fails naming it).
    static Services ServicesOf(const platform::inject::InjectionBinder& binder);

    // Answered true by the main-character variants; nothing in the spawn
    // reads it.
    virtual bool EnableModifyStatTest() const { return false; }
    // Whether the hero's pet comes along (not for a corpse).
    virtual bool EnableSummonPest() const { return true; }

    // The hero spawned, its level and fighter data, once the spawn started.
    int32_t Level() const { return level; }
    const std::shared_ptr<config::HeroData>& GetHeroData() const { return heroData; }

    // The hero of group 3, sub-id 2: the arcane form, which keeps its own
    // looks and casts all its passives.
    static bool IsArcaneForm(int32_t groupId, int32_t subId) { return groupId == 3 && subId == 2; }
    // The level-unlocked passives of the bonus codes whose learnt level and
    // value are above 0 add to the stat block's soul, experience and item
    // drop bonuses.
    static void ApplyPassiveSkill(config::ConfigManager& configManager, int32_t groupId, int32_t subId,
                                  int32_t level, userdata::SkillEquippedData& skillData,
                                  config::EntityAbilities& abilities);
    // Readies the dash afterimage of the hero's model: its source becomes a
    // hidden copy of the model that carries only its renderers, all drawn
    // with a copy of the afterimage's material. Nothing without a chest
    // armour or an afterimage.
    static void AdjustDashShadow(const platform::engine::SceneTemplate* chestArmor, platform::engine::SceneObject& model);

protected:
    explicit AbsSpawnCharacterCmd(Services services);

    // What a variant does before the spawn starts; nothing by default.
    virtual void BeforeSpawn() {}
    virtual std::shared_ptr<userdata::MainCharacterData> MainCharacterData() = 0;
    virtual platform::engine::Vector3 PositionSpawn() = 0;
    virtual core::Entity* CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args) = 0;
    virtual void CreateEntityFinish(core::Entity& entity) = 0;

private:
    void Run() final;
    void TryJoin();
    void Continue();
    void DressModel(platform::engine::SceneObject& model);
    void CastHeroPassiveSkills(core::Entity& entity);
    // A status icon of each of the worn weapon's passives, one of each kind.
    void AddWeaponPassiveStatusIcons(core::Entity& entity);
    void CastWeaponPassiveSkills(core::Entity& entity);
    static core::Routine ReEnable(std::shared_ptr<AbsSpawnCharacterCmd> self, int32_t entityId);
    void SummonPet(core::Entity& entity);

    Services services;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    std::shared_ptr<const platform::engine::SceneTemplate> heroPrefab;
    std::shared_ptr<const platform::engine::SceneTemplate> cosmeticWeaponPrefab;
    bool cosmeticWeaponFailed = false;
    bool continued = false;
    std::shared_ptr<config::HeroData> heroData;
    int32_t level = 0;
};

}  // namespace dungeon
