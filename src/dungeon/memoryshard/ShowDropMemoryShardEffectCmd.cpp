/*
 * Plays the memory shard's drop scene as a chain of callbacks: load five templates, let the piece
 * fly, show the popup, finish. The state goes from Loading to Flying, PopupShown and Finished, and
 * callbacks test it so that late or repeated calls do nothing. Failures while loading or setting
 * up go through Release, which logs the reason and still finishes, so that input, camera and music
 * are given back. The waiting routine, the flight and the popup in turn hold the command by shared
 * pointer, which keeps it alive; the load callbacks hold it weakly.
 */
#include "dungeon/memoryshard/ShowDropMemoryShardEffectCmd.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "av/sound/MusicScene.h"
#include "av/sound/SoundManager.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraComponent.h"
#include "battle/effects/EaseMove.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/CacheTemplateArgsComponent.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/fighters/AbsHeroData.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "core/Service.h"
#include "core/ecs/Entity.h"
#include "core/subsystems/ResourcesLoader.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/ports/MemoryShardBattleScreensPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/setup/BattleField.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/settings/Settings.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace dungeon {

namespace {

using Keys = battle::DungeonBlackBoardName;
using platform::engine::SceneObject;
using platform::engine::SceneTemplate;
using platform::engine::Vector3;
using Slot = ShowDropMemoryShardEffectCmd::Slot;

// Indexed by Slot, so the order must match the enum, as must the paths in LoadAssets.
constexpr const char* kDropSlotNames[] = {"appear effect", "shard piece", "hit effect", "anchor", "flight template"};

// Null when the board has no camera entity, or the entity has no camera component; callers have to
// cope with a battle without a camera.
platform::engine::Camera* DropSceneCameraOf(const core::BlackBoard& board) {
    auto* entity = board.GetEntry<core::Entity*>(Keys::ENTITY_CAMERA);
    auto* camera = entity != nullptr ? entity->GetComponent<battle::CameraComponent>() : nullptr;
    return camera != nullptr ? camera->camera : nullptr;
}

SceneObject* DropModelOf(const core::Entity* entity) {
    const auto* mediator = entity != nullptr ? entity->GetComponent<battle::CharacterMediatorComponent>() : nullptr;
    return mediator != nullptr ? mediator->GetSceneObject() : nullptr;
}

// None when the cached arguments or the hero data in them are missing. SetUpFlight treats that as
// an error, since the group decides the kind of flight.
std::optional<int32_t> DropHeroGroupIdOf(const core::Entity& hero) {
    const auto* cached = hero.GetComponent<battle::CacheTemplateArgsComponent>();
    if (cached == nullptr || !cached->args || !cached->args->heroData) return std::nullopt;
    return cached->args->heroData->GroupId();
}

int32_t DropLoadTimeoutTicks() {
    const auto settings = core::Service::Get<platform::Settings>();
    const auto text = settings ? settings->Text(ShowDropMemoryShardEffectCmd::kLoadTimeoutSetting) : std::nullopt;
    float seconds = ShowDropMemoryShardEffectCmd::kDefaultLoadTimeoutSeconds;
    if (text) {
        float read = 0.0f;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), read);
        // The whole text must be one number: "2.5" is taken, while "5s" stops before its end and
        // "0" is not positive. The finiteness test is needed because "inf" parses and is greater
        // than zero. A rejected text is logged and the default holds.
        if (error == std::errc{} && end == text->data() + text->size() && read > 0.0f && std::isfinite(read))
            seconds = read;
        else
            core::DLog::LogError(fmt::format("The setting '{0}' is no positive number of seconds: the default {1} holds",
                                             ShowDropMemoryShardEffectCmd::kLoadTimeoutSetting, seconds));
    }
    // Rounded up, so that a short positive time never becomes 0 ticks; at 30 ticks a second, 0.05
    // s would be 1.5 and give 2.
    return static_cast<int32_t>(std::ceil(seconds * static_cast<float>(ShowDropMemoryShardEffectCmd::kTicksPerSecond)));
}

core::Routine WaitForDropLoads(std::shared_ptr<ShowDropMemoryShardEffectCmd> scene, int32_t ticks) {
    // The wait runs its full length even when the loads are done sooner, hence the state test
    // after it. Meanwhile the routine's shared pointer keeps the command alive for the weakly
    // bound load callbacks.
    co_await core::WaitFrames{ticks};
    if (scene->IsWaitingForAssets()) scene->OnLoadTimeOut();
}

core::Routine SwitchDropCameraOffLater(std::shared_ptr<ShowDropMemoryShardEffectCmd> scene, std::function<void()> switchOff) {
    co_await core::WaitSeconds{ShowDropMemoryShardEffectCmd::DELAY_DISABLE_CAMERA};
    // A popup closed meanwhile has switched the camera on for good.
    if (!scene->IsFinished()) switchOff();
}

// The scene's slow motion, held from the flight's request to its end.
struct DropSlowMotionHold {
    TimeScaleRequests::Scope scope;
};

}  // namespace

// The body and battleBound read this->services because the parameter of the same name has been
// moved from. battleBound remembers that a battle field was there at the start: an expired pointer
// alone cannot tell a field that has gone from one never given.
ShowDropMemoryShardEffectCmd::ShowDropMemoryShardEffectCmd(Services services)
    : services(std::move(services)), battleBound(!this->services.battleField.expired()) {
    core::NotNullReference::Check(this->services.board, "dungeonService");
    core::NotNullReference::Check(this->services.resources, "resourcesLoader");
    core::NotNullReference::Check(this->services.effectPaths, "HackToolsForEffector");
    core::NotNullReference::Check(this->services.routines, "routineRunner");
    core::NotNullReference::Check(this->services.timeScale, "TimeScaleRequests");
}

// Services fetched with Get are expected in the binder. Of those fetched with TryGet, effectPaths
// is still checked by the other constructor, while sounds and screens may stay null and are tested
// where they are used.
ShowDropMemoryShardEffectCmd::ShowDropMemoryShardEffectCmd(const platform::inject::InjectionBinder& binder)
    : ShowDropMemoryShardEffectCmd(Services{binder.Get<core::BlackBoard>().get(), binder.Get<core::ResourcesLoader>().get(),
                                            binder.TryGet<skills::HackToolsForEffector>().get(),
                                            binder.Get<core::RoutineRunner>().get(), binder.Get<TimeScaleRequests>().get(),
                                            PopupServices::Of(binder), binder.TryGet<av::SoundManager>().get(),
                                            binder.TryGet<MemoryShardBattleScreens>().get(), DropLoadTimeoutTicks(),
                                            binder.TryGet<BattleField>()}) {}

Vector3 ShowDropMemoryShardEffectCmd::Destination(Vector3 heroViewport, Vector3 viewCentre, Vector3 offset) {
    // Just the size of the sideways offset counts; its direction leads away from the hero's side
    // of the view. With the centre at (10, 4) and an offset of (2, 1, 0), a hero at viewport x 0.7
    // gives (8, 5, 0), and one at 0.55 or less gives (12, 5, 0). The centre's depth is dropped, so
    // z comes from the offset.
    const float dx = heroViewport.x > 0.55f ? -std::fabs(offset.x) : std::fabs(offset.x);
    return Vector3{viewCentre.x, viewCentre.y, 0.0f} + Vector3{dx, std::fabs(offset.y), offset.z};
}

battle::EaseMove* ShowDropMemoryShardEffectCmd::AddFlightOfGroup(SceneObject& shard, int32_t groupId) {
    using Add = std::function<battle::EaseMove&(SceneObject&)>;
    // The table maps a hero group to the flight component to add, and groups 2, 4 and 5 share one.
    // Group 4 therefore gets EaseMoveChar2, while group 6 has no entry, so nothing is added and
    // the result is null.
    static const std::map<int32_t, Add> flights = {
        {1, [](SceneObject& o) -> battle::EaseMove& { return o.AddComponent<battle::EaseMove>(); }},
        {2, [](SceneObject& o) -> battle::EaseMove& { return o.AddComponent<battle::EaseMoveChar2>(); }},
        {3, [](SceneObject& o) -> battle::EaseMove& { return o.AddComponent<battle::EaseMoveChar3>(); }},
        {4, [](SceneObject& o) -> battle::EaseMove& { return o.AddComponent<battle::EaseMoveChar2>(); }},
        {5, [](SceneObject& o) -> battle::EaseMove& { return o.AddComponent<battle::EaseMoveChar2>(); }},
    };
    const auto found = flights.find(groupId);
    return found == flights.end() ? nullptr : &found->second(shard);
}

std::string ShowDropMemoryShardEffectCmd::NoFlightMessage(int32_t groupId) {
    return fmt::format("EaseMove for character of group id '{0}' has not been configured", groupId);
}

// Looks the record up afresh on each call and does not keep the pointer, so callers get the one
// the board holds now.
DungeonDataManager& ShowDropMemoryShardEffectCmd::Run() const {
    auto* run = services.board->GetEntry<DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(run, "DungeonDataManager");
    return *run;
}

core::Entity* ShowDropMemoryShardEffectCmd::Hero() const {
    return services.board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
}

// The command must already be owned by a shared pointer, as shared_from_this is used below. The
// changes made here to input and music are undone in Finish; the popup camera is switched back on
// by Release when the scene ends early.
void ShowDropMemoryShardEffectCmd::Execute(std::shared_ptr<const config::MemoryShardInfo> shard) {
    core::NotNullReference::Check(shard.get(), "ShardInfo");
    shardInfo = std::move(shard);
    SetPopupCameraActive(services.popups, helpers::PopupCamera::UI_1, false);
    // The popup is requested now but set inactive at once, and its close callback does nothing;
    // OnFlightEnd asks for the visible one. Without screens the scene still starts.
    if (services.screens != nullptr)
        services.screens->ShowCollectNewShardPopup(
            true, [](SceneObject& popup) { popup.SetActive(false); }, shardInfo, [] {});
    Run().SetDelayReEnableInputWhenWill(true);
    if (services.sounds != nullptr) {
        services.sounds->CacheBgmAndAmbience();
        services.sounds->playMusic(av::MusicScene::MEMORYSHARD_DROP_IN_COMBAT, 0.0f);
    }
    // Set before the timer and the loads start, because OnLoaded and OnLoadFailed ignore answers
    // in any other state, even one that comes during the Load call.
    state = State::Loading;
    const auto self = std::static_pointer_cast<ShowDropMemoryShardEffectCmd>(shared_from_this());
    services.routines->StartCoroutine(WaitForDropLoads(self, services.loadTimeoutTicks), true);
    LoadAssets();
}

void ShowDropMemoryShardEffectCmd::LoadAssets() {
    using skills::EffectPathIndex;
    const std::string paths[kSlotCount] = {
        services.effectPaths->GetEffectPath(EffectPathIndex::MemoryShardAppear),
        services.effectPaths->GetEffectPath(EffectPathIndex::MemoryShardPiece),
        services.effectPaths->GetEffectPath(EffectPathIndex::MemoryShardHit),
        services.effectPaths->GetEffectPath(EffectPathIndex::MemoryShardAnchor),
        kFlightTemplatePath,
    };
    // A weak pointer lets an answer that comes after the command is gone fall away instead of
    // keeping it alive.
    const std::weak_ptr<ShowDropMemoryShardEffectCmd> weak =
        std::static_pointer_cast<ShowDropMemoryShardEffectCmd>(shared_from_this());
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const auto slot = static_cast<Slot>(i);
        services.resources->Load(core::LoadAssetRequest(
            paths[i],
            [weak, slot](std::shared_ptr<const platform::engine::Asset> asset) {
                if (const auto scene = weak.lock())
                    scene->OnLoaded(slot, std::static_pointer_cast<const SceneTemplate>(std::move(asset)));
            },
            [weak, slot](const std::string& error) {
                if (const auto scene = weak.lock()) scene->OnLoadFailed(slot, error);
            }));
    }
}

void ShowDropMemoryShardEffectCmd::OnLoaded(Slot slot, std::shared_ptr<const SceneTemplate> asset) {
    // Drops answers that come after a failure or timeout has ended the scene, or after the battle
    // has gone.
    if (state != State::Loading || BattleGone()) return;
    if (!asset) return OnLoadFailed(slot, "not a template");
    assets[static_cast<std::size_t>(slot)] = std::move(asset);
    // The flight is set up by the answer that fills the last empty slot, whatever the order: after
    // four of the five this returns.
    for (const auto& loaded : assets)
        if (!loaded) return;
    try {
        // SetUpFlight reports trouble by throwing; catching it here turns it into an early end, so
        // nothing escapes into the loader's callback.
        SetUpFlight();
    } catch (const std::exception& error) {
        Release(error.what());
    }
}

void ShowDropMemoryShardEffectCmd::OnLoadFailed(Slot slot, const std::string& error) {
    // The first failure ends the scene, so failures of the other loads are not reported again.
    if (state != State::Loading) return;
    Release(fmt::format("The memory shard's {0} could not be loaded: {1}", kDropSlotNames[static_cast<std::size_t>(slot)], error));
}

void ShowDropMemoryShardEffectCmd::OnLoadTimeOut() {
    if (state != State::Loading) return;
    Release(fmt::format("The memory shard's assets did not load within {0} ticks", services.loadTimeoutTicks));
}

// Each throw after an instantiation first destroys what was made so far, since Release knows
// nothing of these objects. The state changes last, so a failure on the way still finds it at
// Loading.
void ShowDropMemoryShardEffectCmd::SetUpFlight() {
    core::Entity* hero = Hero();
    core::NotNullReference::Check(hero, "MainCharacter");
    SceneObject* model = DropModelOf(hero);
    core::NotNullReference::Check(model, "MainCharacter's view");
    platform::engine::Scene& scene = model->OwnerScene();
    DungeonDataManager& run = Run();
    // Test mode starts the shard near the hero's model; otherwise it starts where the last
    // monster's death was recorded.
    const Vector3 start = run.IsTestMode() ? model->GetTransform().Position() + kTestModeStartOffset
                                           : run.DeathPositionOfLastMonster();
    const std::optional<int32_t> groupId = DropHeroGroupIdOf(*hero);
    if (!groupId) throw platform::Error("The hero has no template data: its group is unknown");

    // This instance is needed only for the EaseMove settings on its root; the moving object is the
    // piece made below.
    auto flightTemplate = scene.Instantiate(*assets[static_cast<std::size_t>(Slot::Flight)]);
    if (!flightTemplate.Ok()) throw platform::Error(flightTemplate.ErrorMessage());
    SceneObject& flightObject = *flightTemplate.Value();
    const battle::EaseMove* tuned = flightObject.GetComponent<battle::EaseMove>();
    if (tuned == nullptr) {
        SceneObject::Destroy(flightObject);
        throw platform::Error(fmt::format("'{0}' has no EaseMove", kFlightTemplatePath));
    }
    auto piece = scene.Instantiate(*assets[static_cast<std::size_t>(Slot::Piece)]);
    if (!piece.Ok()) {
        SceneObject::Destroy(flightObject);
        throw platform::Error(piece.ErrorMessage());
    }
    SceneObject& shard = *piece.Value();
    shard.GetTransform().SetPosition(start);
    battle::EaseMove* flight = AddFlightOfGroup(shard, *groupId);
    if (flight == nullptr) {
        SceneObject::Destroy(flightObject);
        SceneObject::Destroy(shard);
        throw platform::Error(NoFlightMessage(*groupId));
    }
    // Must come before the flight template's object is destroyed, because tuned refers to a
    // component on it.
    FillFlight(*flight, *tuned, shard, start);
    SceneObject::Destroy(flightObject);
    state = State::Flying;
}

void ShowDropMemoryShardEffectCmd::FillFlight(battle::EaseMove& flight, const battle::EaseMove& tuned, SceneObject& shard,
                                              Vector3 start) {
    core::Entity* hero = Hero();
    SceneObject* model = DropModelOf(hero);
    // Copied by value: the scene's own cues, none of them played yet.
    flight.tuning = tuned.tuning;
    // Target and shard are passed as handles, so the flight can notice when either object is gone.
    flight.target = model->Handle();
    flight.shard = shard.Handle();
    flight.appearVfx = assets[static_cast<std::size_t>(Slot::Appear)];
    flight.hitVfx = assets[static_cast<std::size_t>(Slot::Hit)];
    flight.anchor = assets[static_cast<std::size_t>(Slot::Anchor)];
    flight.startPosition = start;
    flight.cameraEntity = services.board->GetEntry<core::Entity*>(Keys::ENTITY_CAMERA);
    const Vector3 heroPosition = model->GetTransform().Position();
    // With a camera, the shard heads for a point beside the view's centre, on the side away from
    // the hero. Without one, the hero's position stands in for the centre and a viewport x of 0.5
    // picks the positive side: a hero at (3, 1) with offset (2, 1, 0) gives (5, 2, 0).
    if (platform::engine::Camera* camera = DropSceneCameraOf(*services.board))
        flight.destination = Destination(camera->WorldToViewportPoint(heroPosition),
                                         camera->ViewportToWorldPoint({0.5f, 0.5f, 0.0f}), tuned.tuning.destinationCenterOffset);
    else
        flight.destination = Destination({0.5f, 0.5f, 0.0f}, heroPosition, tuned.tuning.destinationCenterOffset);

    skills::HackToolsForEffector* effectPaths = services.effectPaths;
    core::ResourcesLoader* resources = services.resources;
    // The hook captures the two service pointers and not the command, so both services must
    // outlive the flight. An index without a path gives null and the loader is not asked.
    flight.hooks.loadEffect = [effectPaths, resources](int32_t index) {
        const std::string& path = effectPaths->GetEffectPath(static_cast<skills::EffectPathIndex>(index));
        return path.empty() ? nullptr : resources->Load<SceneTemplate>(path);
    };
    const auto hold = std::make_shared<DropSlowMotionHold>();
    TimeScaleRequests* timeScale = services.timeScale;
    flight.hooks.beginSlowMotion = [hold, timeScale](float scale) { hold->scope = timeScale->Request(scale); };
    flight.hooks.endSlowMotion = [hold] { hold->scope.End(); };
    av::SoundManager* sounds = services.sounds;
    flight.hooks.playSound = [sounds](const battle::EaseMove::SoundFx& sound) {
        // Sound is optional: without a manager the cue is skipped and the flight goes on.
        if (sounds != nullptr) sounds->PlayGamSfx(av::SoundGroup::FX, sound.clip, 1.0f, false);
    };
    // The flight keeps the scene until it ends: its end lets the win go on.
    const auto self = std::static_pointer_cast<ShowDropMemoryShardEffectCmd>(shared_from_this());
    flight.onEnd = [self] { self->OnFlightEnd(); };
}

void ShowDropMemoryShardEffectCmd::OnFlightEnd() {
    // A second end call, or one after the battle has gone, is ignored. Missing screens end the
    // scene through Release, as no popup would be there to close it.
    if (state != State::Flying || BattleGone()) return;
    if (services.screens == nullptr) return Release("No new shard popup is bound");
    // Set before the popup is requested, so that a close reported during that very call is not
    // overwritten and the scene stays finished.
    state = State::PopupShown;
    const auto self = std::static_pointer_cast<ShowDropMemoryShardEffectCmd>(shared_from_this());
    // The camera goes off after a delay, and only if the popup is still open by then; otherwise it
    // would undo the switch-on in Finish.
    services.routines->StartCoroutine(SwitchDropCameraOffLater(self, [self] { self->SetBattleCameraOn(false); }), true);
    services.screens->ShowCollectNewShardPopup(false, [](SceneObject&) {}, shardInfo, [self] { self->OnPopupClosed(); });
    core::DLog::Log("finish animation");
}

void ShowDropMemoryShardEffectCmd::OnPopupClosed() {
    // A repeated close must not run Finish again, which would restart the restored music.
    if (state == State::Finished) return;
    Finish();
}

void ShowDropMemoryShardEffectCmd::SetBattleCameraOn(bool on) {
    if (platform::engine::Camera* camera = DropSceneCameraOf(*services.board)) camera->SetEnabled(on);
}

void ShowDropMemoryShardEffectCmd::Release(const std::string& why) {
    core::DLog::LogError(fmt::format("The memory shard's scene ends early: {0}", why));
    // Switches the popup camera that Execute turned off back on, as the scene now ends without its
    // popup being closed.
    SetPopupCameraActive(services.popups, helpers::PopupCamera::UI_1, true);
    Finish();
}

void ShowDropMemoryShardEffectCmd::Finish() {
    // Marked finished before anything else, so that the delayed camera switch and late callbacks
    // stop even when the battle is gone. In that case the rest is skipped, because it works on the
    // battle's board and run record.
    state = State::Finished;
    if (BattleGone()) return;
    SetBattleCameraOn(true);
    Run().SetDelayReEnableInputWhenWill(false);
    // Counterpart of CacheBgmAndAmbience in Execute: it brings back what played before the drop
    // music.
    if (services.sounds != nullptr) services.sounds->ReplayBgmAndAmbience();
}

}  // namespace dungeon
