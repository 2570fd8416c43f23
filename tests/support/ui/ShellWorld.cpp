/*
 * Runs the game's application context without a window: Parts starts it on a hand-moved clock and
 * an in-memory preference store, then ties the battle application, the fonts and the hero to one
 * scene, and ShellWorld hands these out by reference. The clock moves only in Parts::Frame, which
 * Frames, Seconds, PressBack and the test driver's callback all end up in. The preference store,
 * the routines' host and the context's root are registered outside the object and taken back by
 * the destructor, so keep only one world alive at a time.
 */
#include "support/ui/ShellWorld.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/ads/LocalAds.h"
#include "app/BattleApplicationBindings.h"
#include "app/GameComponents.h"
#include "app/context/EntryContext.h"
#include "app/context/EntryInjectionName.h"
#include "av/localization/LocalizationScope.h"
#include "config/registry/ConfigSubSystem.h"
#include "features/online/AdController.h"
#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/Context.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiDrawPass.h"
#include "platform/ui/UiEventSystem.h"
#include "support/app/ShippedEntrySources.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "userdata/MainCharacterData.h"

namespace ui_test {

namespace {

std::filesystem::path ShippedData() { return std::filesystem::path(GAME_SOURCE_DIR) / "data"; }

// Game seconds per frame. The clock and the scene advance by this same step and Seconds divides by
// it, so a wait of 0.3 s is 15 frames.
constexpr float kFrame = 0.02f;

}  // namespace

struct ShellWorld::Parts {
    Parts() {
        // Set before the context starts, so that what start-up reads through PlayerPrefsX comes
        // from memory.
        helpers::PlayerPrefsX::SetStore(&preferences);
        platform::engine::Layers::LoadFile(ShippedData() / "engine" / "layers.json");
        core::KRELCoroutiner::UseTime(time);
        context = std::make_unique<app::EntryContext>(app_test::ShippedEntrySources(time, queue, nullptr));
        context->Start();
        // Start leaves its failure as text; throwing here keeps a test from running on a context
        // that did not start.
        if (!context->StartFailure().empty()) throw std::runtime_error(context->StartFailure());
        auto& system =
            *context->Injection().Get<core::DefaultSystem>(app::EntryInjectionName::ENTRY_DEFAULT_SYSTEM);
        core::ResourcesLoader& resources = system.GetSubSystem<core::ResourcesSubSystem>();
        auto& configs = system.GetSubSystem<config::ConfigSubSystem>();
        atlases.LoadFolder(ShippedData() / "ui" / "atlases");
        app::RegisterGameComponents(registry, resources.Assets(), atlases);
        hero->groupId = 1;
        hero->subId = 1;
        // Both lambdas look up their value when called, not now. The hero is lent as a bare
        // pointer and stays owned by Parts.
        app::BindBattleApplication(
            *context, app::BattleApplicationParts{
                          scene, resources, system, system.GetSubSystem<core::RoutineRunnerSubSystem>(),
                          app::StandInSources{[&configs] { return configs.GetConfigManager(); }, {}, nullptr, &time,
                                              [this] { return hero.get(); }},
                          &events, nullptr, {}});
        auto opened = platform::render::FontMetrics::Open();
        if (!opened.Ok()) throw std::runtime_error(opened.ErrorMessage());
        fonts = std::shared_ptr<platform::render::FontMetrics>(std::move(opened).Value());
        context->Injection().Bind<platform::render::FontMetrics>().ToValue(fonts);
        // Built last, over a scene that is ready to run: whenever the driver needs a frame to
        // pass, it runs a whole Frame of this world.
        driver = std::make_unique<platform::ui::TestDriver>(scene, events, [this] { Frame(); });
    }

    // Takes things down from the outside in: the driver first, then the scene's objects while the
    // context they were bound to still exists, then the context, and last the routines' host and
    // the preference store.
    ~Parts() {
        driver.reset();
        // Walking by index relies on Destroy leaving the list of roots alone until FlushDestroyed.
        for (int i = 0; i < scene.RootCount(); ++i) platform::engine::SceneObject::Destroy(*scene.GetRoot(i));
        scene.FlushDestroyed();
        platform::inject::Context::RemoveThroughRoot(*context);
        context.reset();
        core::KRELCoroutiner::DestroyHost();
        helpers::PlayerPrefsX::SetStore(nullptr);
    }

    // Queued work runs first, so its effects are seen in the same frame. Routines resume between
    // the scene's phases: fixed-update ones before Update, per-frame ones between Update and
    // LateUpdate, end-of-frame ones after both. Objects destroyed on the way go only at the very
    // end.
    void Frame() {
        queue.Drain();
        time.Advance(kFrame);
        auto& host = core::KRELCoroutiner::Host();
        host.ResumeFixedUpdate();
        scene.Update(kFrame);
        host.ResumeFrame();
        scene.LateUpdate(kFrame);
        host.ResumeEndOfFrame();
        scene.FlushDestroyed();
    }

    // The order of these members matters: time is built on clock, scene on registry and events on
    // scene, and destruction runs the other way round.
    test_support::MemoryPreferenceStore preferences;
    platform::engine::MainThreadQueue queue;
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    platform::ui::AtlasLibrary atlases;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::ui::UiEventSystem events{scene};
    core::ApplicationHandler application;
    av::LocalizationScope texts{ShippedData()};
    std::shared_ptr<userdata::MainCharacterData> hero = std::make_shared<userdata::MainCharacterData>();
    std::shared_ptr<platform::render::FontMetrics> fonts;
    std::unique_ptr<app::EntryContext> context;
    std::unique_ptr<platform::ui::TestDriver> driver;
};

ShellWorld::ShellWorld() : parts(std::make_unique<Parts>()) {}
// Defined here because the header only declares Parts, and unique_ptr needs the complete type to
// delete it.
ShellWorld::~ShellWorld() = default;

platform::inject::InjectionBinder& ShellWorld::Binder() { return parts->context->Injection(); }
platform::inject::CommandBinder& ShellWorld::Commands() { return parts->context->Commands(); }
platform::engine::Scene& ShellWorld::Scene() { return parts->scene; }
platform::ui::TestDriver& ShellWorld::Driver() { return *parts->driver; }
userdata::MainCharacterData& ShellWorld::Hero() { return *parts->hero; }

// Each old binding is removed before its replacement goes in. The controller is started with a
// copy of the pointer, so the move has to stay in the last line.
void ShellWorld::UseAdsNetwork(std::shared_ptr<platform::ads::AdsMediation> network) {
    Binder().Unbind<features::AdController>();
    Binder().Bind<features::AdController>().ToValue(app::StartAdController(network, ""));
    Binder().Unbind<platform::ads::AdsMediation>();
    Binder().Bind<platform::ads::AdsMediation>().ToValue(std::move(network));
}

void ShellWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) parts->Frame();
}

// Rounds to the nearest whole frame: 0.3 s gives 15 + 0.5, cut to 15. Anything clearly under half
// a frame, such as 0.005 s, runs none.
void ShellWorld::Seconds(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    Frames(frames);
}

void ShellWorld::PressBack() {
    parts->application.OnBackKey();
    Frames(1);
}

// A path that leads nowhere counts as not shown, so a false result does not prove that the object
// exists.
bool ShellWorld::IsShown(std::string_view path) {
    const platform::engine::SceneObject* object = parts->driver->Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

// Draws without advancing a frame, on a new 1280 by 720 device for each call.
void ShellWorld::SavePng(const std::filesystem::path& file) {
    auto device = platform::render::CreateOffscreenRenderDevice(1280, 720);
    if (!device.Ok()) throw std::runtime_error(device.ErrorMessage());
    platform::render::WorldDrawPass world;
    platform::ui::UiDrawPass interface(parts->fonts.get());
    platform::ui::DrawFrame(world, interface, parts->scene, *device.Value());
    if (const auto saved = device.Value()->SavePng(file); !saved.Ok()) throw std::runtime_error(saved.ErrorMessage());
}

// The box is measured in pixels of the 1280 by 720 picture that SavePng writes.
bool ShellWorld::DrawsMissingSprite(int left, int top, int right, int bottom) {
    test_support::TempFolder folder;
    const auto file = folder.Path() / "frame.png";
    SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    if (!picture) throw std::runtime_error(error);
    return picture->Shows(0xFF, 0x00, 0xFF, 20, test_support::PngPicture::Box{left, top, right, bottom});
}

}  // namespace ui_test
