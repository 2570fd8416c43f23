#include "main/game/GameEngine.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "app/arena/ArenaDuelFromScript.h"
#include "app/input/HeroControls.h"
#include "app/input/RunInput.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "core/routines/KRELCoroutiner.h"
#include "main/game/GamePlatform.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/engine/scene/Layers.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/OffscreenRenderDevice.h"

namespace app_main {
namespace {

// The run's input could not start: the reason is the message.
class InputRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The seed and the node or floor the options ask for, entered from the title.
app::RunIdentity AskedByTheOptions(const GameOptions& options) {
    app::RunIdentity asked{options.seed, std::nullopt, false};
    if (options.node) asked.entry = app::RunEntry{app::RunEntry::Mode::Node, *options.node, {}};
    if (options.floor) asked.entry = app::RunEntry{app::RunEntry::Mode::TowerFloor, *options.floor, {}};
    return asked;
}

// The seed and entry of the options, else of the script (a record), once
// the run's input is started on the scene.
app::RunIdentity StartInput(const GameOptions& options, GamePlatform& platform, const platform::engine::MainLoop& loop,
                            const platform::engine::Scene& scene, const platform::ui::KeyBindings& keyBindings) {
    auto asked = platform.input->Start(AskedByTheOptions(options), [&loop] { return loop.TickIndex(); },
                                       platform.device->GetScript(), scene, app::HeroControls(keyBindings));
    if (!asked.Ok()) throw InputRefused(asked.ErrorMessage());
    return asked.Value();
}

// An arena duel's opponent file found where the run starts, so that a
// record names it wherever it is replayed from.
std::optional<app::RunEntry> WithOpponentFile(std::optional<app::RunEntry> entry, const std::optional<std::string>& script) {
    if (entry && entry->duel) {
        const std::optional<std::filesystem::path> scriptFile =
            script ? std::optional<std::filesystem::path>(*script) : std::nullopt;
        entry->duel->opponent = app::ResolveOpponentFile(entry->duel->opponent, scriptFile);
    }
    return entry;
}

// The seed asked for, or one drawn now, before any battle runs.
int32_t BattleSeed(std::optional<int32_t> asked) {
    if (asked) return *asked;
    std::random_device device;
    return static_cast<int32_t>(device() & 0x7FFFFFFFu);
}

}  // namespace

std::unique_ptr<GameEngine> GameEngine::Start(const GameOptions& options, const std::filesystem::path& contentFolder,
                                              GamePlatform& platform) {
    platform::ui::KeyBindings keyBindings;
    try {
        platform::engine::Layers::LoadFile(contentFolder / "engine" / "layers.json");
        keyBindings = platform::ui::KeyBindings::Load(contentFolder / "ui" / "keybindings.json");
    } catch (const std::exception& error) {
        LogCannotStart(error.what());
        return nullptr;
    }
    try {
        return std::unique_ptr<GameEngine>(new GameEngine(options, contentFolder, platform, std::move(keyBindings)));
    } catch (const InputRefused& refused) {
        LogCannotStart(refused.what());
        return nullptr;
    }
}

GameEngine::GameEngine(const GameOptions& options, const std::filesystem::path& contentFolder, GamePlatform& platform,
                       platform::ui::KeyBindings keyBindings)
    : time(platform.device->GetMonotonicClock()),
      scene(registry),
      physics(scene),
      loop(platform.device->GetEvents(), platform.device->GetQueue(), time, scene, platform.device->GetWindow(),
           platform.device->GetFastClock()),
      asked_(StartInput(options, platform, loop, scene, keyBindings)),
      played{BattleSeed(asked_.seed), WithOpponentFile(asked_.entry, options.script), asked_.fromHub},
      entersDirectly(played.entry && !played.fromHub),
      art(std::make_unique<platform::render::ArtLibrary>(contentFolder / "art")),
      interfacePass(&platform.device->GetFonts()),
      interfaceEvents(scene),
      // What the script reads of the screen; its screenshots are drawn as
      // the option's are.
      scriptScreen(scene, [this](const std::filesystem::path& file) { return SaveScreenshot(file); }, &devGui),
      keyboardPad(scene, interfaceEvents, std::move(keyBindings)),
      device_(*platform.device),
      fast_(options.fast) {
    core::KRELCoroutiner::AttachTo(loop, time);
    drawPass.SetArt(art.get());
    interfacePass.SetArt(art.get());
    // A window's art is rasterised as the objects that show it are made
    // (a level, a screen), not on the frame they first show in. Headless,
    // only a screenshot's frame rasterises what it draws.
    loop.AddUpdate([this] {
        if (device_.IsHeadless()) return;
        drawPass.PrepareArt(scene, device_.GetRenderer());
        interfacePass.PrepareArt(scene);
    });
#ifdef GAME_DEVELOPER_TOOLS
    // The developer behaviours read the frame's keys here.
    core::Service::Set<platform::engine::Input>(std::shared_ptr<platform::engine::Input>(&device_.GetInput(), [](auto*) {}));
    // The developer controls act on this frame's touches before the frame
    // that shows them is drawn, headless too.
    loop.AddRender([this] {
        const platform::render::RenderDevice& frames = device_.GetRenderer();
        devGui.RunPass(scene, device_.GetInput().Touches(), static_cast<float>(frames.Width()), static_cast<float>(frames.Height()));
    });
#endif
    loop.AddRender([this] {
        // Headless, nobody sees the frame: only what the interface reads of
        // it is done. Screenshots draw a frame of their own.
        if (device_.IsHeadless() || !WindowShowsAFrameNow()) {
            interfacePass.LayOut(scene);
        } else {
            platform::ui::DrawFrame(drawPass, interfacePass, scene, device_.GetRenderer(), &devGui);
            lastFrameDrawnAt_ = realTime_.SecondsSinceStart();
        }
    });
    if (platform::engine::ScriptedInput* scripted = device_.GetScript()) scripted->SetScreen(&scriptScreen);
    // The tick's touches and bound keys reach the interface after the
    // simulation's step, and so do the touches a record heard.
    platform.input->HearInterface(interfaceEvents, scene);
    loop.AddFixedUpdate([this, input = platform.input.get()] {
        interfaceEvents.Process(device_.GetInput());
        keyboardPad.Process(device_.GetInput());
        input->AfterInterface(loop.TickIndex());
    });
}

GameEngine::~GameEngine() {
#ifdef GAME_DEVELOPER_TOOLS
    core::Service::Unset<platform::engine::Input>();
#endif
}

bool GameEngine::WindowShowsAFrameNow() const {
    constexpr double kRefreshSeconds = 1.0 / 60.0;
    return !fast_ || realTime_.SecondsSinceStart() - lastFrameDrawnAt_ >= kRefreshSeconds;
}

std::string GameEngine::SaveScreenshot(const std::filesystem::path& file) {
    const platform::render::RenderDevice& frames = device_.GetRenderer();
    auto device = platform::render::CreateOffscreenRenderDevice(frames.Width(), frames.Height());
    if (!device.Ok()) return fmt::format("The screenshot could not be drawn: {0}", device.ErrorMessage());
    platform::ui::DrawFrame(drawPass, interfacePass, scene, *device.Value(), &devGui);
    if (const auto saved = device.Value()->SavePng(file); !saved.Ok())
        return fmt::format("The screenshot could not be written: {0}", saved.ErrorMessage());
    core::DLog::Log(fmt::format("Screenshot written to '{0}'", file.string()));
    return {};
}

}  // namespace app_main
