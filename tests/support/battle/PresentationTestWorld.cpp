/*
 * Wires the real effect and sound code to a scene, a recording audio device and a stepped clock,
 * so that tests can read back what a fighter's presentation produced. The constructor prepares the
 * sound files and component types, then publishes the pool, the entity world and the services on
 * the blackboard, where battle code finds them. Tests add fighters, advance time with Frames, and
 * query Effects and Sounds, which are computed from the scene and the device at each call.
 */
#include "support/battle/PresentationTestWorld.h"

#include <filesystem>
#include <utility>

#include "av/AvComponents.h"
#include "av/effects/ParticleRotation.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/audio/TestSound.h"
#include "support/platform/GameLayers.h"
#include "support/skills/FightServices.h"

namespace battle::testing {

namespace {

// No two of the seven volumes are equal, which lets a test tell the categories apart by volume;
// keep them distinct when changing one.
constexpr const char* kSoundSettings = R"({
    "volumes": {"NORMAL_ATTACK": 0.1, "SKILL": 0.2, "IMPACT": 0.3, "BGM": 0.6, "BUTTON": 0.5, "FX": 0.8, "AMBIENCE": 0.4},
    "uiSfx": {}, "music": {}, "ambience": {}})";

// Called while the scene is being initialized: the registry is declared earlier and is filled here
// before the scene receives it.
platform::engine::ComponentRegistry& EffectComponents(platform::engine::ComponentRegistry& registry) {
    test_support::LoadGameLayers();
    RegisterEffectPoolComponents(registry);
    av::RegisterComponents(registry);
    return registry;
}

const std::filesystem::path& WithSounds(const test_support::TempFolder& folder) {
    for (const std::string& path : PresentationTestWorld::SoundPaths()) {
        const auto file = folder.Path() / (path.substr(std::string("Sound/").size()) + ".tone.json");
        std::filesystem::create_directories(file.parent_path());
        test_support::WriteTestSound(file, 0.05f);
    }
    return folder.Path();
}

}  // namespace

void InstantEffectLoader::Load(core::LoadAssetRequest request) {
    if (!request.resourcePath.starts_with("Effect/")) {
        if (request.onFailure) request.onFailure("no such effect");
        return;
    }
    // The prefix check guarantees a slash, so rfind succeeds; "Effect/Hit/spark" has its last
    // slash at index 10 and yields "spark", the name Effects later reports.
    const std::string name = request.resourcePath.substr(request.resourcePath.rfind('/') + 1);
    auto parsed = platform::engine::SceneTemplate::Parse(
        request.resourcePath, R"({"name": ")" + name +
                                  R"(", "components": [{"type": "EffectGameObjectItem"}, {"type": "ParticleRotation"}]})");
    request.onSuccess(parsed.Value());
}

const std::vector<std::string>& PresentationTestWorld::SoundPaths() {
    // Built once and kept for the whole run, so the returned reference stays valid. A name added
    // here also gets its file from WithSounds.
    static const std::vector<std::string> paths{
        "Sound/Fighter/step_a", "Sound/Fighter/step_b", "Sound/Fighter/step_c", "Sound/Fighter/step_d",
        "Sound/Fighter/jump_a", "Sound/Fighter/jump_b", "Sound/Fighter/die_a",  "Sound/Fighter/die_b",
        "Sound/Fighter/landing", "Sound/Fighter/dash_a", "Sound/Fighter/dash_b", "Sound/Fighter/idle",
        "Sound/Fighter/roar",  "Sound/Arcane/glide_a", "Sound/Arcane/glide_b", "Sound/Arcane/glide_c"};
    return paths;
}

PresentationTestWorld::PresentationTestWorld()
    : scene(EffectComponents(registry)),
      effectPaths(std::vector<skills::EffectEditorInfo>(skills::kEffectPathIndexCount)),
      pool(EffectPool::Create(scene, {})),
      effects(scene, loader, effectPaths, board, frames),
      clips(device, WithSounds(soundFolder)),
      sounds(clips, av::SoundConfig::Parse(kSoundSettings, "settings.json")) {
    // Forwards each scale sent on the signal to the stepped clock, so a slow motion changes the
    // time the routines see.
    scaleGameTime.AddListener([this](float scale) { routines.time.SetTimeScale(scale); });
    board.SetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL, pool.get());
    board.SetEntry<core::EntityWorld*>(DungeonBlackBoardName::ENTITY_WORLD, &damage.world);
    services = std::make_shared<const PresentationServices>(
        PresentationServices{board, effects, sounds, slowMotion, damage.random});
    PresentationServices::Put(board, services);
}

// The damage world is declared before the scene, pool and board and would outlive them; clearing
// it here ends the fighters while what they point to still exists.
PresentationTestWorld::~PresentationTestWorld() { damage.world.Clear(); }

core::Entity& PresentationTestWorld::Fighter(float x, Direction facing) {
    core::Entity& fighter = damage.world.CreateEntity();
    platform::engine::SceneObject& model = scene.CreateObject("fighter");
    fighter.AddComponent(CharacterMediatorComponent({x, 1.0f, 0.0f}, model, "NormalEntity")).SetDirection(facing);
    fighter.AddComponent(
        MovementComponent(std::make_shared<MovementConfigData>(), 0.0f, facing, true, false, 20.0f));
    skills::testing::FightServices fight;
    // All fighters of this world share the one recording animation, so its log mixes their calls.
    fight.animation = &animation;
    fight.board = &board;
    fight.AddSkillCharacter(fighter, nullptr, nullptr, "a");
    return fighter;
}

void PresentationTestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The tick comes first, so whatever a routine does in this pass happens before the frame
        // counter moves on.
        routines.Tick();
        frames.Advance();
    }
}

std::vector<PresentationTestWorld::Spawned> PresentationTestWorld::Effects() const {
    std::vector<Spawned> spawned;
    for (int i = 0; i < scene.RootCount(); ++i) {
        const platform::engine::SceneObject* proxy = scene.GetRoot(i);
        // An effect sits as the single child of a root object named "...-proxy"; fighters and
        // other roots are skipped.
        if (proxy->ChildCount() != 1 || !proxy->Name().ends_with("-proxy")) continue;
        const platform::engine::SceneObject* effect = proxy->GetChild(0);
        const std::string name = effect->Name();
        // Trailing digits are dropped, so "spark12" is reported as "spark". The position is the
        // proxy's, while the flip is read from the negative x scale of the effect itself.
        spawned.push_back({name.substr(0, name.find_last_not_of("0123456789") + 1), proxy->GetTransform().Position(),
                           effect->GetTransform().LocalScale().x < 0.0f});
    }
    return spawned;
}

std::vector<std::string> PresentationTestWorld::Sounds() const {
    std::vector<std::string> names;
    // Lists every voice the device has started, so a sound played twice appears twice.
    for (const auto& voice : device.Started()) names.push_back(voice.clip);
    return names;
}

}  // namespace battle::testing
