#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/templates/BaseHeroTemplateArgs.h"
#include "dungeon/setup/PreloadSkillPrefabMonsters.h"
#include "dungeon/setup/SkillPrefabPaths.h"
#include "platform/json/OrderedMap.h"

namespace av {
class SoundManager;
}
namespace battle {
class HeroRunData;
}
namespace config {
class ConfigManager;
class HeroData;
}  // namespace config
namespace config::Configs {
class DungeonConfig;
}
namespace core {
class ResourcesLoader;
class RoutineRunner;
}  // namespace core
namespace platform::engine {
class SceneTemplate;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class CosmeticWeaponPrefabLoadingOperation;
class DailyChallengePoolCounts;
class DungeonService;
class HeroProgress;
class IBattleModeLogic;

// Loads, before the battle, every template the battle can need for one
// hero, and preloads every effect their skill records name into the
// scene's shared preload pool:
//   1. the weapon passive skills ("Skills/Equipments/{group}_{sub}/{name}"),
//      whose list is bound as "wpsp" at once;
//   2. then the cosmetic weapon, when the hero wears one;
//   3. then, in one pass, the dungeon's monsters, the arcane form (hero group
//      3 with skill 1008 equipped), the hero, its pet and the ancient relic
//      skills ("Skills/Equipments/Ancients/{id}/{id}_{level}", whose list is
//      bound as "asp"), each loaded monster, hero, arcane form and pet with
//      the monsters its skills summon (one level deep).
// Each character template, as it arrives, has the effect templates,
// materials and sounds it names read too (see PrepareAssetsOf).
// A frame after the last of step 3 has answered, the collected paths go to
// the preload pool (on the blackboard under SKILL_ASSET_POOL, made and bound
// unnamed when the scene has none yet); when the pool has loaded them, the
// loaded monsters are bound as "LoadedMonsterPrefabs" (unless an earlier
// preloader of the scene bound them) and the completion callback gets every
// path that failed, in the order of the failures. A failed load is logged
// and counts as answered, so the preload always completes; a scene clear
// stops it (the check runs as a routine that a scene clear stops).
class PreloadSkillPrefab : public std::enable_shared_from_this<PreloadSkillPrefab> {
public:
    using SkillPrefabPaths = dungeon::SkillPrefabPaths;
    using Templates = battle::BaseHeroTemplateArgs::Templates;
    using Template = std::shared_ptr<const platform::engine::SceneTemplate>;
    using OnComplete = std::function<void(const std::vector<std::string>& missingPaths)>;

    static constexpr std::string_view kWeaponPassiveSkillPrefabsName = "wpsp";
    static constexpr std::string_view kAncientSkillPrefabsName = "asp";
    static constexpr std::string_view kLoadedMonsterPrefabsName = "LoadedMonsterPrefabs";
    // The hero of group 3 takes this form while skill 1008 lasts.
    static constexpr int32_t kArcaneFormGroupId = 3;
    static constexpr int32_t kArcaneFormSubId = 2;
    static constexpr int32_t kArcaneFormSkillId = 1008;

    // Every service outlives the preload; the daily-challenge counts are
    // read only in that mode. The cosmetic weapon and the pet are those the
    // mode's equipped visuals name.
    struct Services {
        std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
        platform::inject::InjectionBinder* injectionBinder = nullptr;
        core::ResourcesLoader* resourcesLoader = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        std::shared_ptr<config::ConfigManager> configManager;
        const config::Configs::DungeonConfig* dungeonConfig = nullptr;
        DungeonService* board = nullptr;
        core::RoutineRunner* routineRunner = nullptr;
        battle::HeroRunData* heroRunData = nullptr;
        HeroProgress* heroProgress = nullptr;
        CosmeticWeaponPrefabLoadingOperation* cosmeticWeaponLoading = nullptr;
        DailyChallengePoolCounts* dailyChallengePoolCounts = nullptr;
        // When given, the sounds each loaded character template names are
        // loaded there as it arrives (see PrepareAssetsOf).
        av::SoundManager* sounds = nullptr;
    };

    // Starts the preload. A missing service throws "{0} is null".
    static std::shared_ptr<PreloadSkillPrefab> Start(Services services, OnComplete onComplete);

    // The effect paths the template's skill records name.
    static std::vector<std::string> SkillPathInPrefab(const platform::engine::SceneTemplate& prefab) {
        return SkillPrefabPaths::SkillPathInPrefab(prefab);
    }

    // What the preload gathered so far: each effect path, in the order first
    // collected, with the path of the template that named it first.
    const platform::json::OrderedMap<std::string>& CollectedPaths() const { return skillPrefabPaths; }
    const LoadedMonsterPrefabs& MonsterPrefabs() const { return *monsterPrefabs; }
    const config::HeroData& HeroData() const { return *heroData; }

    PreloadSkillPrefab(Services services, OnComplete onComplete);

private:
    // What a stage-3 character template is loaded as.
    enum class CharacterKind { Monster, Hero, ArcaneForm, Pet };

    void LoadWeaponPassives();
    void OnWeaponPassiveAnswered();
    void LoadCosmeticWeapon();
    void LoadStageThree();
    void LoadCharacter(const std::string& path, CharacterKind kind, int32_t monsterCount);
    void OnCharacterLoaded(const Template& prefab, CharacterKind kind, int32_t monsterCount);
    void LoadSummonedMonsters(const Template& summoner, const PrefabSkillConfigs& skillConfigs);
    void LoadAncient(const std::string& path);
    // Reads what a character template names and the battle uses on first
    // need, so that its first use reads and decodes nothing: its effects'
    // templates and its materials (decoded) into the resources, its sounds
    // into the sounds when given. What is missing or malformed is left to
    // that first use, which reports it.
    void PrepareAssetsOf(const platform::engine::SceneTemplate& prefab) const;
    void CollectCosmeticWeaponPaths();
    // How a newly collected path is logged.
    enum class PathLog { None, WeaponVfx, Quoted };
    // Collects the path unless it is empty or known; source: the template
    // that named it.
    void AddPath(const std::string& path, const std::string& source, PathLog log);
    // The split paths of equipment skill records, logged as weapon effects.
    void AddPathsOf(const PrefabSkillConfigs& skillConfigs, const std::string& source);
    void Failed(const std::string& path, const std::string& error, bool logged);
    void RequestCompletionCheck() { completionCheckRequested = true; }
    void PreloadCollectedPaths();

    Services services;
    OnComplete onComplete;
    int32_t total = 0;
    int32_t loaded = 0;
    platform::json::OrderedMap<std::string> skillPrefabPaths;
    std::shared_ptr<LoadedMonsterPrefabs> monsterPrefabs = std::make_shared<LoadedMonsterPrefabs>();
    bool isHeroEquipCosmeticWeapon = false;
    Template cosmeticWeaponPrefab;
    std::shared_ptr<Templates> weaponPassiveSkillPrefabs = std::make_shared<Templates>();
    std::shared_ptr<Templates> ancientSkillPrefabs = std::make_shared<Templates>();
    std::size_t weaponPassiveCount = 0;
    std::size_t loadedCount = 0;
    std::shared_ptr<config::HeroData> heroData;
    int32_t level = 0;
    bool isFxFromCosmeticWeaponUsed = false;
    bool completionCheckRequested = false;
    bool finalPreloadStarted = false;
    std::vector<std::string> missingPaths;
    // Per summoning template: how many summoned templates it names, and how
    // many of them have answered. Looked up only, never iterated.
    std::map<const platform::engine::SceneTemplate*, int32_t> totalByMonsterPrefab;
    std::map<const platform::engine::SceneTemplate*, int32_t> loadedByMonsterPrefab;
};

}  // namespace dungeon
