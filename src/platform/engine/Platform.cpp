/*
 * Builds the game's platform services in dependency order and keeps them in one object. Create
 * returns a Failure as soon as a required step fails, while a window or SDL event pump that cannot
 * be made only turns the run headless. Events reach the loop through nested pumps: SDL or headless
 * innermost, then the input script if one is given, then the quit signals outermost.
 */
#include "platform/engine/Platform.h"

#include <fmt/format.h>

#include "platform/LogSink.h"
#include "platform/audio/OpenAudioDevice.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Device.h"
#include "platform/engine/Display.h"
#include "platform/engine/FilePreferenceStore.h"
#include "platform/engine/FileSecureStore.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/QuitSignals.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/engine/SystemShell.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/headless/HeadlessEventPump.h"
#include "platform/engine/headless/HeadlessWindow.h"
#include "platform/engine/sdl/SdlEventPump.h"
#include "platform/engine/sdl/SdlWindow.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/RenderDevice.h"

namespace platform::engine {
namespace {

constexpr const char* kWindowTitle = "Sideview RPG";

}  // namespace

Platform::Platform(PlatformOptions options) : options_(std::move(options)) {}

// Defined here, where the member types are complete, because unique_ptr cannot destroy a type that
// is only forward-declared. Members go in reverse order of declaration, so events_ is gone before
// the input_ and quitSignals_ its pumps were given.
Platform::~Platform() = default;

void Platform::FollowTicksFrom(int64_t startUnixMs) {
    // A fast run already has its manual clock and keeps it, so a pointer from GetFastClock stays
    // good. Otherwise the system clock is destroyed here, and references taken earlier from
    // GetMonotonicClock end with it.
    if (fastClock_ == nullptr) {
        auto ticked = std::make_unique<ManualMonotonicClock>();
        fastClock_ = ticked.get();
        monotonicClock_ = std::move(ticked);
    }
    wallClock_ = std::make_unique<FollowingWallClock>(startUnixMs, *fastClock_);
}

Result<std::unique_ptr<Platform>> Platform::Create(const PlatformOptions& options) {
    // The constructor is private, so make_unique cannot call it. On an early return below, this
    // pointer destroys whatever was made up to then, which also puts the previous signal handlers
    // back.
    std::unique_ptr<Platform> platform(new Platform(options));
    platform->quitSignals_ = std::make_unique<QuitSignals>();

    auto root = ResolveDataFolder(options.dataDir);
    if (!root.Ok()) return Failure{root.ErrorMessage()};
    auto folder = PersistentFolder::Open(root.Value());
    if (!folder.Ok()) return Failure{folder.ErrorMessage()};
    platform->folder_ = std::move(folder).Value();
    auto device = Device::Open(*platform->folder_);
    if (!device.Ok()) return Failure{device.ErrorMessage()};
    platform->device_ = std::move(device).Value();
    platform->preferences_ = std::make_unique<FilePreferenceStore>(*platform->folder_);
    platform->credentials_ = std::make_unique<FileSecureStore>(*platform->folder_);

    platform->wallClock_ = std::make_unique<SystemWallClock>();
    if (options.fast) {
        auto fastClock = std::make_unique<ManualMonotonicClock>();
        platform->fastClock_ = fastClock.get();
        platform->monotonicClock_ = std::move(fastClock);
    } else {
        platform->monotonicClock_ = std::make_unique<SystemMonotonicClock>();
    }
    platform->queue_ = std::make_unique<MainThreadQueue>();
    auto fonts = render::FontMetrics::Open();
    if (!fonts.Ok()) return Failure{fonts.ErrorMessage()};
    platform->fonts_ = std::move(fonts).Value();

    // Read before a window is opened, so a script with a bad line fails without one appearing.
    std::vector<ScriptStep> script;
    if (options.script) {
        auto read = ScriptedInput::ReadFile(*options.script, options.otherScriptLines);
        if (!read.Ok()) return Failure{read.ErrorMessage()};
        script = std::move(read).Value();
    }
    platform->input_ = std::make_unique<Input>();

    std::unique_ptr<EventPump> events;
    // headless_ starts true and is cleared only once both the window and its event pump exist. The
    // window result lives until the end of this if chain, so when the pump fails, the opened
    // window is closed before the headless one is made.
    if (!options.headless) {
        if (!HasDisplay()) {
            Log().Write(LogSink::Level::Info, "No display found: running headless");
        } else if (auto window = SdlWindow::Create(kWindowTitle, options.window); !window.Ok()) {
            Log().Write(LogSink::Level::Warning, fmt::format("{0}: running headless", window.ErrorMessage()));
        } else if (auto sdlEvents = SdlEventPump::Create(platform->input_.get()); !sdlEvents.Ok()) {
            Log().Write(LogSink::Level::Warning, fmt::format("{0}: running headless", sdlEvents.ErrorMessage()));
        } else {
            // Take the renderer's address first, since the next line moves the window out of the
            // result. The window object itself stays where it is, so the pointer remains good.
            platform->renderer_ = &window.Value()->Renderer();
            platform->window_ = std::move(window).Value();
            events = std::move(sdlEvents).Value();
            platform->headless_ = false;
            platform->device_->UseShell(MakeSdlSystemShell());
        }
    }
    if (platform->headless_) {
        auto headless = std::make_unique<HeadlessWindow>(options.window);
        platform->renderer_ = &headless->Renderer();
        platform->window_ = std::move(headless);
        events = std::make_unique<HeadlessEventPump>(platform->input_.get());
    }
    // Wraps whichever pump was chosen above, so a script plays the same way windowed or headless.
    if (options.script) {
        auto scripted = std::make_unique<ScriptedInput>(std::move(events), *platform->input_, std::move(script));
        platform->script_ = scripted.get();
        events = std::move(scripted);
    }
    platform->events_ = std::make_unique<QuitSignalPump>(std::move(events), *platform->quitSignals_);
    platform->audio_ = audio::OpenAudioDevice(platform->headless_);
    return platform;
}

}  // namespace platform::engine
