/*
 * Loads what a battle's characters need before it starts, in stages that follow one another
 * through callbacks: weapon passives, the cosmetic weapon, then the characters, pet and ancient
 * skills together. Loaded templates add their asset paths to one shared set, and the last stage
 * hands that set to the preload pool. Start is the entry point, since the stages need an object
 * owned by a shared pointer. The third stage is joined by two counters and a request flag that a
 * per-frame routine examines. Failed loads are recorded and counted as answers, so they do not
 * stall the sequence.
 */
#include "dungeon/setup/PreloadSkillPrefab.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "av/sound/SoundManager.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "config/dungeon/raw/MonsterId.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/fighters/HeroData.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/routines/RoutineRunner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/DailyChallengePoolCountsPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/HeroVisuals.h"
#include "dungeon/scene/DungeonService.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/SkillAssetPaths.h"
#include "skills/assembly/SkillObjectTemplate.h"
#include "skills/assembly/records/RecordEnums.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/modifiers/MaterialConfig.h"
#include "skills/kinds/SkillExtrasCheck.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {
namespace {

using platform::engine::SceneTemplate;

// Where the resource paths of effect templates and of materials start.
constexpr std::string_view kEffectRoot = "Effect/";
constexpr std::string_view kMaterialRoot = "Materials/";

// Loads one template; the answer reaches exactly one of the two callbacks.
void LoadTemplate(core::ResourcesLoader& loader, const std::string& path,
                  std::function<void(std::shared_ptr<const SceneTemplate>)> onLoaded,
                  std::function<void(const std::string& error)> onFailed) {
    // An asset that arrives but is not a scene template is reported as a failure, so callers
    // handle a missing and a wrong asset in one place.
    loader.Load(core::LoadAssetRequest(
        path,
        [onLoaded, onFailed](std::shared_ptr<const platform::engine::Asset> asset) {
            if (auto prefab = std::dynamic_pointer_cast<const SceneTemplate>(asset))
                onLoaded(std::move(prefab));
            else
                onFailed("not a template");
        },
        onFailed));
}

// Adds the monster kinds the skill summons that the list lacks, by template
// path, in the order named.
void AddSummonedMonsterPaths(const skills::SkillConfig& skill, std::vector<std::string>& paths) {
    // Skips frames without a spawn config or with an empty id, and logs ids that cannot be read;
    // neither stops the remaining frames.
    for (const skills::EventFrameConfig* frame :
         skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(skills::EventType::SpawnMonster))) {
        const skills::SpawnMonsterConfig* spawn = frame->SpawnMonsterConfig();
        if (!spawn || spawn->spawnMonsterId.empty()) continue;
        // A summon may leave the level to its summoner ("group_sub").
        const auto kind = config::MonsterId::GroupAndSubOf(spawn->spawnMonsterId);
        if (!kind) {
            core::DLog::LogError(fmt::format("Cannot read summoned monster id '{0}' of skill '{1}'",
                                             spawn->spawnMonsterId, skill.skillStatsId));
            continue;
        }
        std::string path = helpers::Utils::GetCharacterTemplatePath(kind->first, kind->second);
        // Two ids that differ in level alone give the same path, because it is built from group
        // and sub-group, so that monster is listed once.
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    }
}

// The distinct monster kinds the skills summon, by template path, in the
// order first named.
std::vector<std::string> SummonedMonsterPaths(const PrefabSkillConfigs& skillConfigs) {
    std::vector<std::string> paths;
    for (const std::vector<skills::SkillConfig>* list : skillConfigs.Lists()) {
        for (const skills::SkillConfig& skill : *list) AddSummonedMonsterPaths(skill, paths);
    }
    return paths;
}

// Polls once a frame until the check returns true. The weak pointer is taken by value, so the
// coroutine has its own copy across suspensions without keeping the preloader alive, and it ends
// by itself once the preloader is gone.
core::Routine CompletionChecks(std::weak_ptr<PreloadSkillPrefab> preloader,
                               std::function<bool(PreloadSkillPrefab&)> checkOnce) {
    for (;;) {
        // Waiting comes first, so a check never runs before the first wait is over, even when
        // loads answer at once.
        co_await core::WaitFrames{1};
        const auto alive = preloader.lock();
        if (!alive || checkOnce(*alive)) co_return;
    }
}

}  // namespace

PreloadSkillPrefab::PreloadSkillPrefab(Services services, OnComplete onComplete)
    : services(std::move(services)), onComplete(std::move(onComplete)) {
    // Reads the member, because the parameter of the same name has been moved from by now.
    const Services& s = this->services;
    core::NotNullReference::Check(s.mainCharacterData, "mainCharacterData");
    core::NotNullReference::Check(s.injectionBinder, "injectionBinder");
    core::NotNullReference::Check(s.resourcesLoader, "resourcesLoader");
    core::NotNullReference::Check(s.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(s.configManager, "configManager");
    core::NotNullReference::Check(s.dungeonConfig, "dungeonConfig");
    core::NotNullReference::Check(s.board, "DungeonService");
    core::NotNullReference::Check(s.routineRunner, "routineRunner");
    core::NotNullReference::Check(s.heroRunData, "heroRunData");
    core::NotNullReference::Check(s.heroProgress, "heroProgress");
    core::NotNullReference::Check(s.cosmeticWeaponLoading, "cosmeticWeaponLoading");
    // The pool counts are read in daily challenges alone, so other modes may leave them null. This
    // check has to follow the one on battleModeLogic, which it dereferences.
    if (s.battleModeLogic->BattleMode() == config::BattleMode::DailyChallenge)
        core::NotNullReference::Check(s.dailyChallengePoolCounts, "dailyChallengePoolCounts");
}

// The work starts here and not in the constructor, because the stages call shared_from_this, which
// needs a shared pointer that already owns the object. The returned pointer may be dropped while
// loads are pending, since their callbacks hold their own.
std::shared_ptr<PreloadSkillPrefab> PreloadSkillPrefab::Start(Services services, OnComplete onComplete) {
    auto preloader = std::make_shared<PreloadSkillPrefab>(std::move(services), std::move(onComplete));
    PreloadSkillPrefab& self = *preloader;
    self.services.routineRunner->StartRoutine(CompletionChecks(preloader,
                                                               [](PreloadSkillPrefab& checked) {
                                                                   // The flag keeps the routine from finishing too
                                                                   // early: before the third stage both counters are 0,
                                                                   // and 0 of 0 would pass as complete. It is set when
                                                                   // a third-stage answer comes in, and cleared here so
                                                                   // that each request is examined once.
                                                                   if (!checked.completionCheckRequested) return false;
                                                                   checked.completionCheckRequested = false;
                                                                   // Returning false keeps the routine polling; a later
                                                                   // answer raises the flag again. With 5 loads
                                                                   // expected and 4 answered, nothing happens until the
                                                                   // fifth.
                                                                   if (checked.loaded < checked.total) return false;
                                                                   checked.PreloadCollectedPaths();
                                                                   return true;
                                                               }),
                                              true);
    const userdata::MainCharacterData& hero = *self.services.mainCharacterData;
    self.level = self.services.heroProgress->Level(hero);
    self.heroData = self.services.heroProgress->GenerateHeroData(hero, self.level);
    // Checked before the first stage, which reads the hero's passives, group and sub-group from
    // this data.
    core::NotNullReference::Check(self.heroData, "heroData");
    self.LoadWeaponPassives();
    return preloader;
}

void PreloadSkillPrefab::LoadWeaponPassives() {
    // The list is bound while still empty and filled through the same shared pointer as the loads
    // answer, so an early reader may see it incomplete.
    services.injectionBinder->Bind<Templates>().ToName(kWeaponPassiveSkillPrefabsName).ToValue(weaponPassiveSkillPrefabs);
    const std::vector<userdata::PassiveSkill> passives = heroData->ShowPassiveSkillsFromWeapons();
    // Set before any load starts, because OnWeaponPassiveAnswered compares with it and an answer
    // may come during the loop.
    weaponPassiveCount = passives.size();
    // Without passives no answer would ever move the sequence on, so the next stage is started
    // directly.
    if (passives.empty()) {
        LoadCosmeticWeapon();
        return;
    }
    auto self = shared_from_this();
    for (const userdata::PassiveSkill& passive : passives) {
        // For group 1, sub-group 2 and a passive named "Burn" the path is
        // "Skills/Equipments/1_2/Burn".
        const std::string path = fmt::format("Skills/Equipments/{0}_{1}/{2}", heroData->GroupId(), heroData->SubId(),
                                             passive.name);
        LoadTemplate(
            *services.resourcesLoader, path,
            [self](std::shared_ptr<const SceneTemplate> prefab) {
                // Templates are appended in the order the loads answer, which need not be the
                // order of the passives.
                self->weaponPassiveSkillPrefabs->push_back(std::make_shared<skills::SkillObjectTemplate>(prefab));
                self->OnWeaponPassiveAnswered();
            },
            [self, path](const std::string& error) {
                self->Failed(path, error, true);
                self->OnWeaponPassiveAnswered();
            });
    }
}

void PreloadSkillPrefab::OnWeaponPassiveAnswered() {
    // Counts successes and failures alike; this counter belongs to the weapon passives and is
    // separate from the one the third stage uses.
    ++loadedCount;
    if (loadedCount != weaponPassiveCount) return;
    // Also when the last answer was a failure: the passives loaded before it
    // keep their effects.
    for (const auto& passive : *weaponPassiveSkillPrefabs) {
        // The downcast relies on the list's contents: LoadWeaponPassives puts nothing but
        // SkillObjectTemplate objects in it, and anything else added to it would make this cast
        // invalid.
        const auto* loadedPassive = static_cast<const skills::SkillObjectTemplate*>(passive.get());
        AddPathsOf(PrefabSkillConfigs(*loadedPassive->Template(), true), loadedPassive->Template()->Path());
    }
    LoadCosmeticWeapon();
}

void PreloadSkillPrefab::LoadCosmeticWeapon() {
    CharacterVisualInfo weapon;
    CharacterVisualInfo cosmeticWeapon;
    services.battleModeLogic->EquippedEquipmentVisualInfo().GetWeaponInfo(*services.mainCharacterData, weapon,
                                                                          cosmeticWeapon);
    // Remembered in a member because the weapon's paths are collected later, when a character
    // template has loaded.
    isHeroEquipCosmeticWeapon = cosmeticWeapon.available;
    if (!isHeroEquipCosmeticWeapon) {
        LoadStageThree();
        return;
    }
    auto self = shared_from_this();
    services.cosmeticWeaponLoading->Act(
        [self](bool success, std::shared_ptr<const SceneTemplate> prefab, const std::string& error) {
            // A failure, or a success without a template, is logged and leaves the prefab null.
            // The path is not added to the missing ones, and the third stage starts either way.
            if (success && prefab)
                self->cosmeticWeaponPrefab = std::move(prefab);
            else
                core::DLog::LogError(fmt::format("Cannot load the cosmetic weapon: {0}", error));
            self->LoadStageThree();
        },
        heroData->GroupId(), heroData->SubId(), cosmeticWeapon);
}

// Starts the loads that are counted together. The total grows while loads are already under way,
// which works because an answer merely requests a check: the comparison is made later by the
// routine, not in the middle of this method. A new kind of load has to raise the total before it
// starts and raise the loaded count exactly once when it answers, or completion comes early or
// never.
void PreloadSkillPrefab::LoadStageThree() {
    IBattleModeLogic& mode = *services.battleModeLogic;
    const std::vector<config::MonsterId> monsterIds =
        services.dungeonConfig->FindMonsterIdsSpawnInDungeon(mode.CurrentlyEnterDungeonId());
    const bool dailyChallenge = mode.BattleMode() == config::BattleMode::DailyChallenge;
    total = static_cast<int32_t>(monsterIds.size());
    for (const config::MonsterId& id : monsterIds) {
        // Outside daily challenges one copy of each listed monster is entered; in a daily
        // challenge the count comes from the port, per group and sub-group.
        const int32_t count =
            dailyChallenge ? services.dailyChallengePoolCounts->GetInitCount(id.GroupId(), id.SubId()) : 1;
        LoadCharacter(helpers::Utils::GetCharacterTemplatePath(id.GroupId(), id.SubId()), CharacterKind::Monster,
                      count);
    }

    const int32_t groupId = heroData->GroupId();
    // The extra template is loaded on two conditions: the hero belongs to this group and has the
    // skill among the equipped active ones. It comes in addition to the hero's own template below.
    if (groupId == kArcaneFormGroupId) {
        const std::vector<int32_t> actives = services.heroRunData->GetListActiveSkillEquipped(*services.mainCharacterData);
        if (std::find(actives.begin(), actives.end(), kArcaneFormSkillId) != actives.end()) {
            ++total;
            LoadCharacter(helpers::Utils::GetCharacterTemplatePath(kArcaneFormGroupId, kArcaneFormSubId),
                          CharacterKind::ArcaneForm, 0);
        }
    }

    ++total;
    // The count of 0 is unused for a hero, as OnCharacterLoaded reads it for monsters alone.
    LoadCharacter(helpers::Utils::GetCharacterTemplatePath(groupId, heroData->SubId()), CharacterKind::Hero, 0);

    PetCollectVisualData equippedPet;
    mode.EquippedEquipmentVisualInfo().GetPetCollectData(*services.mainCharacterData, equippedPet);
    if (const auto& pet = equippedPet.pet) {
        // A missing visual config gives an empty path. The pet is then skipped without being
        // counted, logged or listed as missing.
        const auto visuals = services.configManager->GetConfig<config::PetVisualConfig>();
        const std::string path =
            visuals ? visuals->GetPetVisualAvailableInfo(pet->PetConfigId.visualId).GetPath() : std::string();
        if (!path.empty()) {
            ++total;
            LoadCharacter(path, CharacterKind::Pet, 0);
        }
    }

    // Bound even when the hero has no ancient skills, so the name resolves to an empty list.
    services.injectionBinder->Bind<Templates>().ToName(kAncientSkillPrefabsName).ToValue(ancientSkillPrefabs);
    for (const config::ChargedAncientSkill& ancient : heroData->GetAncientSkills()) {
        ++total;
        // The id appears twice, as the folder and in the name: id 3 at level 2 gives
        // "Skills/Equipments/Ancients/3/3_2".
        LoadAncient(fmt::format("Skills/Equipments/Ancients/{0}/{0}_{1}", ancient.id, ancient.level));
    }
}

void PreloadSkillPrefab::LoadCharacter(const std::string& path, CharacterKind kind, int32_t monsterCount) {
    auto self = shared_from_this();
    LoadTemplate(
        *services.resourcesLoader, path,
        [self, kind, monsterCount](std::shared_ptr<const SceneTemplate> prefab) {
            self->OnCharacterLoaded(prefab, kind, monsterCount);
        },
        [self, path, kind](const std::string& error) {
            // A monster that fails to load in a daily challenge is not logged, but its path still
            // joins the missing ones.
            const bool reported = !(kind == CharacterKind::Monster &&
                                    self->services.battleModeLogic->BattleMode() == config::BattleMode::DailyChallenge);
            self->Failed(path, error, reported);
            ++self->loaded;
            self->RequestCompletionCheck();
        });
}

// Handles a loaded monster, hero, pet or arcane form alike, apart from the monster entry on the
// first line. The loaded count is not raised here: LoadSummonedMonsters does that, at once or when
// the summons have answered, so it has to be reached on each call.
void PreloadSkillPrefab::OnCharacterLoaded(const Template& prefab, CharacterKind kind, int32_t monsterCount) {
    if (kind == CharacterKind::Monster) monsterPrefabs->Enter(prefab, monsterCount);
    PrepareAssetsOf(*prefab);
    for (const std::string& path : SkillPathInPrefab(*prefab)) AddPath(path, prefab->Path(), PathLog::None);
    // Called for each loaded character, but the cosmetic weapon's paths are collected at the first
    // one, since a flag blocks later calls.
    CollectCosmeticWeaponPaths();
    const PrefabSkillConfigs skillConfigs(*prefab);
    // The fighter's casts read these extras and class names: made here, not
    // in the fight.
    for (const std::vector<skills::SkillConfig>* list : skillConfigs.Lists()) {
        skills::ReadSkillExtrasAhead(*list);
        skills::DefaultSkillFactory::PrepareForCasts(*list);
    }
    LoadSummonedMonsters(prefab, skillConfigs);
}

void PreloadSkillPrefab::LoadSummonedMonsters(const Template& summoner, const PrefabSkillConfigs& skillConfigs) {
    const std::vector<std::string> summoned = SummonedMonsterPaths(skillConfigs);
    // A character that summons nothing is complete now, so it is counted on the spot.
    if (summoned.empty()) {
        ++loaded;
        RequestCompletionCheck();
        return;
    }
    // The template's address identifies the summoner in both maps. The total is entered before the
    // loads start, because an answer compares against it.
    const SceneTemplate* key = summoner.get();
    totalByMonsterPrefab[key] = static_cast<int32_t>(summoned.size());
    loadedByMonsterPrefab[key] = 0;
    auto self = shared_from_this();
    // The summoner counts as loaded once every one of its summoned monsters
    // has answered.
    auto answered = [self, key] {
        // With three summons the inner counter goes 1, 2, 3, and the third answer alone raises the
        // outer one. The checks requested after the first two find the summoner still uncounted.
        if (++self->loadedByMonsterPrefab[key] == self->totalByMonsterPrefab[key]) ++self->loaded;
        self->RequestCompletionCheck();
    };
    for (const std::string& path : summoned) {
        LoadTemplate(
            *services.resourcesLoader, path,
            [self, answered](std::shared_ptr<const SceneTemplate> prefab) {
                // A summoned monster is entered with a count of 1, in a daily challenge too. Its
                // own summons are not followed, so the search goes one level deep.
                self->monsterPrefabs->Enter(prefab, 1);
                self->PrepareAssetsOf(*prefab);
                for (const std::string& effect : SkillPathInPrefab(*prefab))
                    self->AddPath(effect, prefab->Path(), PathLog::None);
                answered();
            },
            [self, path, answered](const std::string& error) {
                // Unlike a listed monster, a summoned one that fails is logged in every battle
                // mode.
                self->Failed(path, error, true);
                answered();
            });
    }
}

// Asks for a template's effects, materials and sounds during the preload by scanning its texts for
// the known path prefixes. Return values are not used and missing assets are not recorded, so
// nothing here affects the counters or the missing paths.
void PreloadSkillPrefab::PrepareAssetsOf(const SceneTemplate& prefab) const {
    core::ResourcesLoader& resources = *services.resourcesLoader;
    for (const std::string& path : prefab.TextsUnder(kEffectRoot)) resources.Load<SceneTemplate>(path);
    for (const std::string& path : prefab.TextsUnder(kMaterialRoot)) {
        if (const auto text = resources.Load<platform::engine::TextAsset>(path)) {
            // The decoded result is not kept here. A material that cannot be decoded must not
            // break the preload, because an exception would leave the load callback before the
            // character is counted.
            try {
                skills::DecodedMaterialResource(text);
            } catch (const std::exception&) {
                // Decoded again, and reported, where the battle asks for it.
            }
        }
    }
    // The sound manager is optional: the constructor does not check it, and without it the clips
    // are simply not prepared.
    if (services.sounds) {
        for (const std::string& path : prefab.TextsUnder(av::SoundClips::kPathRoot)) services.sounds->Prepare(path);
    }
}

void PreloadSkillPrefab::LoadAncient(const std::string& path) {
    auto self = shared_from_this();
    LoadTemplate(
        *services.resourcesLoader, path,
        [self](std::shared_ptr<const SceneTemplate> prefab) {
            // Raising the count before the paths are added is harmless, because completion is
            // examined by the routine and not within this callback.
            ++self->loaded;
            self->ancientSkillPrefabs->push_back(std::make_shared<skills::SkillObjectTemplate>(prefab));
            self->AddPathsOf(PrefabSkillConfigs(*prefab), prefab->Path());
            self->RequestCompletionCheck();
        },
        [self, path](const std::string& error) {
            self->Failed(path, error, true);
            ++self->loaded;
            self->RequestCompletionCheck();
        });
}

void PreloadSkillPrefab::CollectCosmeticWeaponPaths() {
    // The flag is set after the other two conditions hold, so a call made without a weapon
    // template does not use up the single collection.
    if (isFxFromCosmeticWeaponUsed || !isHeroEquipCosmeticWeapon || !cosmeticWeaponPrefab) return;
    isFxFromCosmeticWeaponUsed = true;
    const std::string& source = cosmeticWeaponPrefab->Path();
    auto add = [&](const std::string& path) { AddPath(path, source, PathLog::Quoted); };
    using skills::ActionType;
    using skills::EventType;
    const PrefabSkillConfigs weaponSkills(*cosmeticWeaponPrefab);
    for (const std::vector<skills::SkillConfig>* list : weaponSkills.Lists()) {
        for (const skills::SkillConfig& skill : *list) {
            core::DLog::Log(fmt::format("Cosmetic weapon skill {0}", skill.skillStatsId));
            for (const skills::EventFrameConfig& frame : skill.eventFrameConfigs) {
                const EventType type = frame.EventTypeValue();
                // Frames of other event types are skipped entirely, including any projectile their
                // action may hold.
                if (type != EventType::Damage && type != EventType::Vfx && type != EventType::VfxFollowBone) continue;
                // One field can name several assets, so it is split and each part is added
                // separately.
                for (const std::string& path : SkillPrefabPaths::Split(frame.vfxAssetPath)) add(path);
                const skills::ActionFrameConfig& action = frame.actionFrameConfig;
                const ActionType actionType = action.ActionTypeValue();
                if ((actionType == ActionType::CastRangerProjectile ||
                     actionType == ActionType::CastRangerPenetrateProjectile) &&
                    action.rangerProjectileConfig) {
                    const skills::RangerProjectileConfig& projectile = *action.rangerProjectileConfig;
                    add(projectile.rangerProjectileDestroyVfxAssetPath);
                    add(projectile.rangerProjectileImpactVfxAssetPath);
                    add(projectile.rangerProjectileAssetPath);
                }
                if (type == EventType::VfxFollowBone && frame.vfxFollowBoneConfig)
                    add(frame.vfxFollowBoneConfig->assetPath);
                if (actionType == ActionType::CastMeleeProjectile) add(action.meleeImpactVfxAssetPath);
            }
        }
    }
}

void PreloadSkillPrefab::AddPath(const std::string& path, const std::string& source, PathLog log) {
    // A path is recorded with the first source that names it. Later duplicates change nothing and
    // are not logged either, so each path appears in the log at most once.
    if (path.empty() || !skillPrefabPaths.TryAdd(path, source)) return;
    if (log == PathLog::WeaponVfx) core::DLog::Log(fmt::format("weapon vfx {0}", path));
    if (log == PathLog::Quoted) core::DLog::Log(fmt::format("path '{0}'", path));
}

void PreloadSkillPrefab::AddPathsOf(const PrefabSkillConfigs& skillConfigs, const std::string& source) {
    for (const std::vector<skills::SkillConfig>* list : skillConfigs.Lists()) {
        // Paths collected this way are logged as weapon effects, including those of ancient
        // skills, which come through here as well.
        for (const std::string& path : skills::CollectSkillAssetPaths(*list)) AddPath(path, source, PathLog::WeaponVfx);
    }
}

void PreloadSkillPrefab::Failed(const std::string& path, const std::string& error, bool logged) {
    if (logged) core::DLog::LogError(fmt::format("Load assets error: {0}", error));
    // Recorded whether or not the error is logged, because the completion callback receives these
    // paths.
    missingPaths.push_back(path);
}

void PreloadSkillPrefab::PreloadCollectedPaths() {
    // Makes the final preload a one-time step; a second call would hand the same paths to the pool
    // and report completion again.
    if (finalPreloadStarted) return;
    finalPreloadStarted = true;
    loaded = 0;
    DungeonService& board = *services.board;
    // A pool that is already on the blackboard is reused and the paths are added to it. Otherwise
    // a new one is created with no paths of its own and an empty callback, and the results arrive
    // through AddPreload below.
    auto* pool = board.GetEntry<skills::PreloadPool*>(battle::DungeonBlackBoardName::SKILL_ASSET_POOL);
    if (!pool) {
        auto made = std::make_shared<skills::PreloadPool>(*services.resourcesLoader,
                                                          [](const std::vector<std::string>&) {},
                                                          std::vector<std::string>{});
        services.injectionBinder->Bind<skills::PreloadPool>().ToValue(made);
        // The blackboard entry does not own the pool; the shared pointer given to the binding
        // does.
        board.SetEntry<skills::PreloadPool*>(battle::DungeonBlackBoardName::SKILL_ASSET_POOL, made.get());
        pool = made.get();
    }
    std::vector<std::string> paths;
    paths.reserve(skillPrefabPaths.Count());
    for (const auto& [path, description] : skillPrefabPaths) paths.push_back(path);
    // The callback holds the preloader, since the routine that led here ends after this method and
    // has just a weak pointer.
    auto self = shared_from_this();
    pool->AddPreload(paths, [self](const std::vector<std::string>& poolMissing) {
        platform::inject::InjectionBinder& binder = *self->services.injectionBinder;
        // Bound now, when the characters and their summons have answered, so a reader finds the
        // full list of monsters. An existing binding of that name is left as it is.
        if (!binder.HasBinding<LoadedMonsterPrefabs>(kLoadedMonsterPrefabsName))
            binder.Bind<LoadedMonsterPrefabs>().ToName(kLoadedMonsterPrefabsName).ToValue(self->monsterPrefabs);
        // Joins the paths that failed in the earlier stages with those the pool could not load.
        // The member list is copied, not changed, and a path that failed in both places would
        // appear twice.
        std::vector<std::string> missing = self->missingPaths;
        missing.insert(missing.end(), poolMissing.begin(), poolMissing.end());
        if (self->onComplete) self->onComplete(missing);
    });
    // Started after the paths and the callback have been added, so that this run includes them.
    pool->Preload();
}

}  // namespace dungeon
