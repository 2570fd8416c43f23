/*
 * Assembles a playable dungeon from a level template in one pass and then lets a keyboard driver
 * advance it. Start loads the tables, instantiates the level, merges both into dungeon definitions
 * and builds the first of them. The environment, the random source and the part registry are
 * handed on as raw pointers to members, so each must exist before the step that uses it. Update
 * only forwards to the driver, which Start makes last.
 */
#include "devtools/doubles/DungeonLogic.h"

#include <fmt/format.h>

#include "battle/SeededDraws.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/level/DungeonConfigInspector.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "devtools/doubles/BenchSpawner.h"
#include "devtools/doubles/KeyboardDungeonDriver.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/factory/DungeonFactory.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/stage/RegisterStageParts.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace devtools {
namespace {

// The bench reads only the built-in tables, which no version gates.
constexpr const char* kBenchApplicationVersion = "0.0.0";

}  // namespace

DungeonLogic::DungeonLogic(const platform::engine::Input& keyboard, platform::engine::Scene& scene,
                           platform::engine::AssetStore& assets, std::string levelTemplatePath)
    : keyboard(keyboard), scene(scene), assets(assets), levelTemplatePath(std::move(levelTemplatePath)) {}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full types.
DungeonLogic::~DungeonLogic() = default;

void DungeonLogic::Start() {
    configs = std::make_unique<config::ConfigManager>(config::GameTableTypes(), config::BuiltInTextLoader(assets),
                                                      kBenchApplicationVersion);
    // Has to come before GetConfig below, which reads the loaded tables.
    configs->Init();

    auto level = platform::engine::InstantiateTemplate(assets, scene, levelTemplatePath);
    if (!level.Ok()) throw core::InvalidOperationError(level.ErrorMessage());
    platform::engine::SceneObject& levelObject = *level.Value();
    // The inspector belongs to the level object and is passed on as a plain pointer, so the level
    // has to stay in the scene while the adapter is in use.
    const auto* inspector = levelObject.GetComponent<config::DungeonConfigInspector>();
    if (!inspector)
        throw core::NullReferenceError(fmt::format("The level '{}' has no DungeonConfigInspector", levelTemplatePath));
    dungeonConfigAdapter = config::MixDungeonConfigAdapter::Create(
        std::make_unique<config::DungeonConfigToRawDungeonConfigAdapter>(configs->GetConfig<config::DungeonConfig>()),
        inspector);
    const auto dungeons = dungeonConfigAdapter->DungeonsList();
    if (dungeons.empty())
        throw core::InvalidOperationError(fmt::format("The level '{}' defines no dungeon", levelTemplatePath));
    // Only the first dungeon of the level is played; further ones are ignored.
    const config::Configs::Dungeon& definition = *dungeons.front();

    // The environment finds gate <id> by the name "Gate<id>" among the level's objects.
    for (const int32_t gateId : definition.GateIdList()) {
        const std::string name = fmt::format("Gate{}", gateId);
        platform::engine::SceneObject* gate = levelObject.FindDeepChild(name);
        if (!gate)
            throw core::NullReferenceError(fmt::format("The level '{}' has no object '{}'", levelTemplatePath, name));
        // The list is filled before the environment receives its address, in the order of the
        // definition's gate ids.
        gates.push_back(gate);
    }
    heroObject = &scene.CreateObject("Character");
    hero = std::make_unique<dungeon::GameObjectCharacter>(heroObject);
    spawner = std::make_unique<BenchSpawner>();
    defaultEnvironment = std::make_unique<dungeon::DefaultEnvironment>(hero.get(), spawner.get(), &gates);

    battleRandom = std::make_unique<battle::SeededDraws>();
    // The registry already holds the shipped gates; this adds the stage parts. It must happen
    // before CreateDungeon, which looks parts up in it.
    dungeon::RegisterStageParts(registry, {battleRandom.get(), nullptr, nullptr});
    dungeon = dungeon::DungeonFactory(dungeonConfigAdapter.get(), defaultEnvironment.get(), &registry)
                  .CreateDungeon(definition.Id());
    core::DLog::Log(dungeon->ToString());
    dungeon->StartUp();
    dungeon->Start();
    // The driver takes references to the hero, dungeon and environment, so it is made once all of
    // them exist.
    driver = std::make_unique<KeyboardDungeonDriver>(keyboard, *heroObject, *dungeon, *defaultEnvironment);
}

// Needs a completed Start: until then the driver is null.
void DungeonLogic::Update(float dt) { driver->Update(dt); }

}  // namespace devtools
