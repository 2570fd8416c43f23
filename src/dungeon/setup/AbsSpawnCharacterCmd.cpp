/*
 * Puts the player's hero into the battle scene. Run() checks the services, reads the hero and
 * starts two loads, the hero template and the cosmetic weapon, whose callbacks meet in TryJoin().
 * Once both have answered, Continue() sums the stats, copies and dresses the model, builds the
 * entity and casts its passives. ReEnable() then hides the model until the end of the frame, shows
 * it, calls the finishing hook, summons the pet if wanted and releases the command. The fields
 * filled by Run() and the callbacks carry the state between these steps, so the order matters.
 */
#include "dungeon/setup/AbsSpawnCharacterCmd.h"

#include <fmt/format.h>

#include <exception>

#include "av/effects/DashShadow.h"
#include "battle/BattleUtils.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "battle/templates/SummonPet.h"
#include "battle/view/ModifierCacheComponent.h"
#include "config/economy/equipment/WeaponPassiveSkillEnums.h"
#include "config/enums/SkillEnums.h"
#include "config/fighters/HeroData.h"
#include "config/fighters/PetUtilities.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroEquipmentDresserPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/signals/DungeonSignalManager.h"
#include "helpers/EnumParseUtils.h"
#include "platform/Error.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {
namespace {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

// Heroes of these three groups get their dash shadow rebuilt from the dressed model, see
// DressModel().
constexpr int32_t kDazGroup = 1;
constexpr int32_t kRuzozGroup = 2;
constexpr int32_t kDoravGroup = 3;

// A hidden copy of the object's tree that keeps only what is drawn: names,
// active flags, layers, local transforms and renderers.
SceneObject& CopyDrawnParts(const SceneObject& source, SceneObject* parent) {
    // The new object itself stays active, and hiding it is left to the caller; only the children
    // take over their source's own active flag. With a null parent the copy stands at the scene
    // root but keeps the source's local transform values.
    SceneObject& copy = source.OwnerScene().CreateObject(source.Name(), parent);
    copy.SetLayer(source.Layer());
    const auto& from = source.GetTransform();
    auto& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalEulerAngles(from.LocalEulerAngles());
    to.SetLocalScale(from.LocalScale());
    for (const auto* renderer : source.GetComponents<platform::engine::Renderer>()) renderer->CopyTo(copy);
    for (int i = 0; i < source.ChildCount(); ++i) {
        const SceneObject& child = *source.GetChild(i);
        // A destroyed child can still be listed under its parent, and copying it would bring a
        // removed part back into the picture.
        if (child.IsDestroyed()) continue;
        CopyDrawnParts(child, &copy).SetActive(child.ActiveSelf());
    }
    return copy;
}

void DrawAllWith(SceneObject& object, const std::shared_ptr<platform::engine::Material>& material) {
    for (auto* renderer : object.GetComponents<platform::engine::Renderer>()) {
        // One entry per material slot, and at least one: a renderer with three materials gets the
        // same material three times, a renderer with none gets it once.
        const std::size_t slots = std::max<std::size_t>(renderer->SharedMaterials().size(), 1);
        renderer->SetSharedMaterials(platform::engine::Renderer::Materials(slots, material));
    }
    for (int i = 0; i < object.ChildCount(); ++i) DrawAllWith(*object.GetChild(i), material);
}

// The records of the template root's first component of that type, decoded.
std::shared_ptr<const skills::SkillEventFrameConfig> RootRecords(const SceneTemplate& prefab,
                                                                 std::string_view componentType) {
    for (const auto& component : prefab.Root().components) {
        if (component.type != componentType) continue;
        // componentType only picks the component; the fields are read as
        // ActiveSkillEventFrameConfig whatever name is passed, so a new caller needs a component
        // with that layout.
        auto records = std::make_shared<skills::ActiveSkillEventFrameConfig>();
        records->ReadTemplateFields(platform::engine::ComponentFields(component.Fields()));
        return records;
    }
    return nullptr;
}

// A cast that throws is logged and dropped, so one bad skill id does not stop the spawn or the
// casts after it. An entity without a SkillComponent is passed over silently.
void CastSkillOn(core::Entity& entity, const std::string& skillId) {
    auto* skills = entity.GetComponent<skills::SkillComponent>();
    if (!skills) return;
    try {
        skills->Character().CastSkill(skillId);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("Cannot cast passive skill '{0}': {1}", skillId, error.what()));
    }
}

}  // namespace

// The base class is initialised first, so sceneLoader is read before the parameter is moved into
// the member of the same name.
AbsSpawnCharacterCmd::AbsSpawnCharacterCmd(Services services)
    : DungeonSetupCommand(services.sceneLoader), services(std::move(services)) {}

AbsSpawnCharacterCmd::Services AbsSpawnCharacterCmd::ServicesOf(const platform::inject::InjectionBinder& binder) {
    // The get() calls hand over plain pointers that keep nothing alive, so those services have to
    // be held elsewhere until the command has finished. The injection binder and the routine
    // runner come from the blackboard, and must be stored there before this is called.
    const auto scene = BattleSceneServices::Of(binder);
    const auto staticData = binder.TryGet<GameStaticData>();
    return Services{binder.TryGet<core::ResourcesLoader>().get(),
                    scene.battleModeLogic,
                    staticData ? staticData->GetConfigManager() : nullptr,
                    binder.TryGet<Templates>(kWeaponPassiveSkillPrefabsName),
                    binder.TryGet<Templates>(kAncientSkillPrefabsName),
                    scene.board->GetEntry<platform::inject::InjectionBinder*>(DungeonService::INJECTION_BINDER),
                    scene.board,
                    binder.TryGet<platform::engine::Scene>().get(),
                    scene.board->GetEntry<core::RoutineRunner*>(DungeonService::Keys::ROUTINE_RUNNER),
                    binder.TryGet<HeroProgress>().get(),
                    binder.TryGet<CosmeticWeaponPrefabLoadingOperation>().get(),
                    binder.TryGet<HeroEquipmentDresser>().get(),
                    binder.TryGet<AddWingToCharacterModelAction>().get(),
                    scene.sceneLoader};
}

void AbsSpawnCharacterCmd::ApplyPassiveSkill(config::ConfigManager& configManager, int32_t groupId,
                                             int32_t subId, int32_t level, userdata::SkillEquippedData& skillData,
                                             config::EntityAbilities& abilities) {
    const auto heroConfig = configManager.GetConfig<config::HeroConfig>();
    if (!heroConfig) return;
    for (const config::CharacterPassiveSkillStat* stat : heroConfig->GetAllPassiveSkillStats(groupId, subId)) {
        if (!stat->IsUnlock(level)) continue;
        const int32_t learnt = skillData.GetPassiveSkillLevel(stat->skillId);
        if (learnt <= 0) continue;
        const double value = stat->GetValue(learnt);
        if (value <= 0) continue;
        switch (stat->GetPassiveSkillCode()) {
            case config::PassiveSkillCode::BonusSoulGain: abilities.BonusSoulGain += value; break;
            case config::PassiveSkillCode::BonusExpGain: abilities.BonusExpGain += value; break;
            case config::PassiveSkillCode::BonusItemDropRate: abilities.BonusItemDropRate += value; break;
            default: break;
        }
    }
}

// Copies the model as it looks at the moment of the call, so it has to run after the armor,
// helmet, weapon and wing steps. Without a chest armor or a DashShadow component the shadow stays
// as the template made it.
void AbsSpawnCharacterCmd::AdjustDashShadow(const SceneTemplate* chestArmor, SceneObject& model) {
    auto* shadow = model.GetComponent<av::DashShadow>();
    if (!chestArmor || !shadow) return;
    SceneObject& copy = CopyDrawnParts(model, nullptr);
    shadow->prefab = copy.Handle();
    if (shadow->material) {
        // The copy draws with a material object of its own, shared by all its renderers, so a
        // change to it does not reach the one the shadow component holds.
        auto material = std::make_shared<platform::engine::Material>(*shadow->material);
        DrawAllWith(copy, material);
    }
    shadow->SetReady(true);
    copy.SetActive(false);
}

void AbsSpawnCharacterCmd::Run() {
    // The services are checked here, ahead of Retain() and the loads, so the later steps use them
    // without asking again. The two skill template lists and the injection binder are optional,
    // and Continue() tests them itself.
    Required(services.resourcesLoader, "ResourcesLoader");
    IBattleModeLogic& mode = Required(services.battleModeLogic, "IBattleModeLogic");
    Required(services.configManager.get(), "ConfigManager");
    Required(services.board, "DungeonService");
    Required(services.scene, "Scene");
    Required(services.routineRunner, "RoutineRunner");
    HeroProgress& progress = Required(services.heroProgress, "HeroProgress");
    CosmeticWeaponPrefabLoadingOperation& cosmeticLoading =
        Required(services.cosmeticWeaponLoading, "CosmeticWeaponPrefabLoadingOperation");
    Required(services.equipmentDresser, "HeroEquipmentDresser");
    Required(services.addWing, "AddWingToCharacterModelAction");
    // The hook comes before the hero is looked up, so whatever a subclass prepares in it is in
    // place when MainCharacterData() is called.
    BeforeSpawn();
    mainCharacterData = MainCharacterData();
    const userdata::MainCharacterData& hero = Required(mainCharacterData.get(), "MainCharacterData");
    // The loads and the routine may end after Run() has returned; on the successful path the
    // matching Release() is the last step of ReEnable().
    Retain();
    level = progress.Level(hero);
    heroData = progress.GenerateHeroData(hero, level);
    Required(heroData.get(), "HeroData");

    // Each callback holds this pointer, which keeps the command alive until the loader has dropped
    // them both.
    auto self = std::static_pointer_cast<AbsSpawnCharacterCmd>(shared_from_this());
    const std::string heroPath = helpers::Utils::GetCharacterTemplatePath(hero.groupId, hero.subId);
    services.resourcesLoader->Load(core::LoadAssetRequest(
        heroPath,
        [self, heroPath](std::shared_ptr<const platform::engine::Asset> asset) {
            // An asset of another type turns into null in this cast and ends the spawn, because
            // there is no hero to build without its template.
            self->heroPrefab = std::dynamic_pointer_cast<const SceneTemplate>(asset);
            if (!self->heroPrefab) {
                self->LeaveWithError(fmt::format("'{0}' is not a hero template", heroPath));
                return;
            }
            self->TryJoin();
        },
        [self, heroPath](const std::string& error) {
            core::DLog::Log(error);
            self->LeaveWithError(fmt::format("missing hero template {0}", heroPath));
        }));

    CharacterVisualInfo weapon;
    CharacterVisualInfo cosmeticWeapon;
    // The call fills both records, but only the cosmetic one is used for the load; DressModel()
    // asks again for the pair when it dresses the weapon.
    mode.EquippedEquipmentVisualInfo().GetWeaponInfo(hero, weapon, cosmeticWeapon);
    cosmeticLoading.Act(
        [self](bool success, std::shared_ptr<const SceneTemplate> prefab, const std::string&) {
            // A missing cosmetic weapon is no reason to give up: the failure flag counts as an
            // answer too, and the hero is then spawned without replacement combo effects. A
            // success that brings no prefab is treated as a failure.
            if (success && prefab) {
                self->cosmeticWeaponPrefab = std::move(prefab);
                self->cosmeticWeaponFailed = false;
            } else {
                self->cosmeticWeaponFailed = true;
            }
            self->TryJoin();
        },
        hero.groupId, hero.subId, cosmeticWeapon);
}

// Both callbacks call this, in either order, and the last one to answer gets through. If the hero
// template comes first, neither cosmetic field is set and the call returns; the cosmetic callback
// then finds both halves ready. The flag is set before Continue() so that a further call cannot
// spawn a second hero.
void AbsSpawnCharacterCmd::TryJoin() {
    if (continued || !heroPrefab || !(cosmeticWeaponFailed || cosmeticWeaponPrefab)) return;
    continued = true;
    // This runs inside a loader callback, so a failure while building is turned into the command's
    // own error exit here and does not escape into the loader.
    try {
        Continue();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
        LeaveWithError(error.what());
    }
}

void AbsSpawnCharacterCmd::Continue() {
    IBattleModeLogic& mode = *services.battleModeLogic;
    userdata::MainCharacterData& hero = *mainCharacterData;

    battle::BaseHeroTemplateArgs::SkillRecords comboVfxToReplace;
    if (cosmeticWeaponPrefab) {
        if (auto records = RootRecords(*cosmeticWeaponPrefab, "ActiveSkillEventFrameConfig"))
            comboVfxToReplace.push_back(std::move(records));
    }

    const platform::engine::Vector3 position = battle::BattleUtils::ClampPositionToGround(*services.board, PositionSpawn());

    std::shared_ptr<config::EntityAbilities> abilities = heroData->GetTotalStats();
    // The bonuses must be in before the template arguments are made below, as those take this same
    // abilities object.
    ApplyPassiveSkill(*services.configManager, hero.groupId, hero.subId, level,
                      hero.GetPreset(mode.GetPreset()).GetSkillEquippedData(), *abilities);

    // The holder carries the template root's z rotation, and the model is instantiated under it.
    // The steps below, from dressing to the entity, work on the model and not on the holder.
    SceneObject& holder = services.scene->CreateObject(heroPrefab->Name());
    holder.GetTransform().SetLocalRotationZ(heroPrefab->Root().rotationZ);
    auto made = services.scene->Instantiate(*heroPrefab, &holder);
    if (!made.Ok()) throw platform::Error(fmt::format("'{0}' cannot be copied: {1}", heroPrefab->Path(), made.ErrorMessage()));
    SceneObject& model = *made.Value();

    battle::MainCharacterTemplateArgs args(heroData, abilities, position, model, mainCharacterData,
                                           battle::HpBarType::MEDIUM);
    args.name = hero.GetDisplayName();
    args.comboVfxToReplace = std::move(comboVfxToReplace);
    // Each list is copied into the arguments before its binding is removed. The Unbind calls run
    // even when the list was not there, and afterwards the binder no longer offers either list to
    // a later ServicesOf().
    if (services.weaponPassiveSkillPrefabs) args.weaponPassiveSkillTemplates = *services.weaponPassiveSkillPrefabs;
    if (services.injectionBinder) services.injectionBinder->Unbind<Templates>(kWeaponPassiveSkillPrefabsName);
    if (services.ancientSkillPrefabs) args.ancientSkillTemplates = *services.ancientSkillPrefabs;
    if (services.injectionBinder) services.injectionBinder->Unbind<Templates>(kAncientSkillPrefabsName);

    // An arcane form keeps the look of its own template: no equipment, no wing and no rebuilt dash
    // shadow. For the others dressing comes first, so the entity is built on the finished model.
    if (!IsArcaneForm(hero.groupId, hero.subId)) DressModel(model);

    core::Entity* entity = CreateEntityFromTemplate(args);
    if (!entity) throw platform::Error(fmt::format("the hero {0}_{1} could not be built", hero.groupId, hero.subId));
    CastHeroPassiveSkills(*entity);
    AddWeaponPassiveStatusIcons(*entity);
    CastWeaponPassiveSkills(*entity);
    // Every relic skill is an active one: the relics reach the fighter
    // through its template's relic list, and no relic passive is cast here.
    services.routineRunner->StartRoutine(
        ReEnable(std::static_pointer_cast<AbsSpawnCharacterCmd>(shared_from_this()), entity->Id()), true);
}

void AbsSpawnCharacterCmd::DressModel(SceneObject& model) {
    const userdata::MainCharacterData& hero = *mainCharacterData;
    IEquippedEquipmentVisualInfo& visuals = services.battleModeLogic->EquippedEquipmentVisualInfo();
    HeroEquipmentDresser& dresser = *services.equipmentDresser;
    // These two records are refilled for each slot, so every Get call has to stand directly before
    // the Replace call that uses its result.
    CharacterVisualInfo equipped;
    CharacterVisualInfo cosmetic;
    visuals.GetChestArmorInfo(hero, equipped, cosmetic);
    const auto chestArmor = dresser.ReplaceChestArmor(model, hero.groupId, hero.subId, equipped, cosmetic);
    visuals.GetHelmetInfo(hero, equipped, cosmetic);
    dresser.ReplaceHelmet(model, hero.groupId, hero.subId, equipped, cosmetic);
    visuals.GetWeaponInfo(hero, equipped, cosmetic);
    dresser.ReplaceWeapon(model, hero.groupId, hero.subId, equipped, cosmetic);
    CharacterVisualInfo wing;
    visuals.GetWingInfo(hero, wing);
    if (wing.available) services.addWing->Act(model, hero.groupId, hero.subId, wing.visualId, wing.Rarity, [] {}, true);
    const bool afterimageGroup = hero.groupId == kDazGroup || hero.groupId == kDoravGroup || hero.groupId == kRuzozGroup;
    if (!chestArmor || !afterimageGroup) return;
    // The afterimage is only decoration: if it cannot be made, the error is logged and the hero
    // still enters the battle.
    try {
        AdjustDashShadow(chestArmor.get(), model);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void AbsSpawnCharacterCmd::CastHeroPassiveSkills(core::Entity& entity) {
    userdata::MainCharacterData& hero = *mainCharacterData;
    const auto heroConfig = services.configManager->GetConfig<config::HeroConfig>();
    if (!heroConfig) return;
    const userdata::Preset preset = battle::BattleUtils::IsUsePvPPreset(services.battleModeLogic->BattleMode())
                                        ? userdata::Preset::PVP
                                        : userdata::Preset::PVE;
    userdata::SkillEquippedData& build = hero.GetPreset(preset).GetSkillEquippedData();
    // An arcane form casts every passive unlocked at its level, learnt or not; other heroes cast
    // only those learnt in the chosen build.
    const bool castAll = IsArcaneForm(hero.groupId, hero.subId);
    for (const config::CharacterPassiveSkillStat* stat : heroConfig->GetAllPassiveSkillStats(hero.groupId, hero.subId)) {
        if (!stat->IsUnlock(level)) continue;
        const config::PassiveSkillCode code = stat->GetPassiveSkillCode();
        // ApplyPassiveSkill() has already turned these three into stats, so there is nothing to
        // cast for them.
        if (code == config::PassiveSkillCode::BonusExpGain || code == config::PassiveSkillCode::BonusItemDropRate ||
            code == config::PassiveSkillCode::BonusSoulGain) {
            continue;
        }
        if (!castAll && !build.IsPassiveSkillLearnt(stat->skillId)) continue;
        // Group 2, sub id 1 and skill 5 give the id "2_1_5".
        CastSkillOn(entity, fmt::format("{0}_{1}_{2}", hero.groupId, hero.subId, stat->skillId));
    }
}

void AbsSpawnCharacterCmd::CastWeaponPassiveSkills(core::Entity& entity) {
    for (const userdata::PassiveSkill& passive : heroData->ShowPassiveSkillsFromWeapons()) {
        auto number = config::WeaponPassiveSkillName::AutoHeal;
        // AutoHeal is just the starting value; a name that does not parse is skipped and never
        // cast as AutoHeal.
        if (!helpers::EnumParseUtils::Parse(passive.name, config::WeaponPassiveSkillName::AutoHeal, number)) continue;
        // DeadlyHeal is left out of the casting only; AddWeaponPassiveStatusIcons() still looks up
        // an icon for it.
        if (number == config::WeaponPassiveSkillName::DeadlyHeal) continue;
        CastSkillOn(entity,
                    fmt::format("{0}_{1}_{2}", heroData->GroupId(), heroData->SubId(), static_cast<int32_t>(number)));
    }
}

void AbsSpawnCharacterCmd::AddWeaponPassiveStatusIcons(core::Entity& entity) {
    auto* icons = entity.GetComponent<battle::ModifierCacheComponent>();
    if (!icons) return;
    for (const userdata::PassiveSkill& passive : heroData->ShowPassiveSkillsFromWeapons()) {
        auto name = config::WeaponPassiveSkillName::AutoHeal;
        if (!helpers::EnumParseUtils::Parse(passive.name, config::WeaponPassiveSkillName::AutoHeal, name)) continue;
        const std::optional<battle::ModifierVisualType> icon = battle::WeaponPassiveIcon(name);
        // A passive without an icon is reported and skipped, so the remaining ones still get
        // theirs.
        if (!icon) {
            core::DLog::LogException(
                platform::Error(fmt::format("The weapon passive '{0}' has no status icon", passive.name)));
            continue;
        }
        icons->AddSpecialModifierVisualInfo(std::make_shared<battle::SpecialModifierVisualInfo>(*icon));
    }
}

// The command is taken by value, so the coroutine keeps it alive over the wait. The hero is passed
// as an id because the entity may be gone by the time the routine resumes.
core::Routine AbsSpawnCharacterCmd::ReEnable(std::shared_ptr<AbsSpawnCharacterCmd> self, int32_t entityId) {
    auto* world = self->services.board->GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    core::Entity* entity = world ? world->GetEntity(entityId) : nullptr;
    if (!entity) {
        self->LeaveWithError("the hero left the battle before it was shown");
        co_return;
    }
    auto* mediator = entity->GetComponent<battle::CharacterMediatorComponent>();
    SceneObject* model = mediator ? mediator->GetSceneObject() : nullptr;
    if (model) model->SetActive(false);
    co_await core::WaitEndOfFrame{};
    // The pointer from before the wait may no longer be valid, so the entity is looked up again by
    // its id.
    entity = world->GetEntity(entityId);
    if (!entity) {
        self->LeaveWithError("the hero left the battle before it was shown");
        co_return;
    }
    // The model can be destroyed separately from the entity, hence its own check; the finishing
    // steps go on without it.
    if (model && !model->IsDestroyed()) model->SetActive(true);
    self->CreateEntityFinish(*entity);
    if (self->EnableSummonPest()) self->SummonPet(*entity);
    // Comes last, after the finishing hook and the pet, because it ends the hold taken in Run().
    self->Release();
}

void AbsSpawnCharacterCmd::SummonPet(core::Entity& entity) {
    PetCollectVisualData petData;
    services.battleModeLogic->EquippedEquipmentVisualInfo().GetPetCollectData(*mainCharacterData, petData);
    battle::SummonPet summon(petData.pet, entity.Group(), *services.resourcesLoader, services.configManager, entity,
                             *services.board, *services.scene);
    // The equipment list is read from the pet itself, so it is filled only when the mode reports
    // one.
    if (petData.pet) summon.equipment = config::PetUtilities::GetListEquipmentEquipped(*petData.pet, *mainCharacterData);
    // The interface shows the pet once it is out.
    summon.onPetSpawned = [board = services.board](core::Entity& owner) {
        // The signal manager is looked up when the pet appears, and a missing manager or signal
        // just means no notice. The callback captures the board and not the command, so it does
        // not depend on the command still being there.
        auto* signals = board->GetEntry<DungeonSignalManager*>(DungeonService::Keys::DUNGEON_SIGNAL_MANAGER);
        if (signals != nullptr && signals->OnSpawnPetOfEntitySignal) signals->OnSpawnPetOfEntitySignal->Dispatch(&owner);
    };
    summon.Execute();
}

}  // namespace dungeon
