#pragma once

#include <memory>

#include "platform/engine/PlatformOptions.h"
#include "platform/engine/Result.h"

namespace platform::audio {
class AudioDevice;
}

namespace platform::render {
class FontMetrics;
class RenderDevice;
}  // namespace platform::render

namespace platform::engine {

class Device;
class EventPump;
class Input;
class MainThreadQueue;
class ManualMonotonicClock;
class MonotonicClock;
class PersistentFolder;
class PreferenceStore;
class QuitSignals;
class ScriptedInput;
class SecureStore;
class WallClock;
class Window;

// Everything the game needs from the machine, made once at start-up and
// owned here. Windowed when a display is there, headless when asked or when
// there is none (which is logged in one line, as is a window that fails to
// open). The random generator is EngineRandom(), not owned here.
class Platform {
public:
    // Fails, with a message for the player, when the data folder cannot be
    // found or opened, the device id cannot be read or made, the font is
    // missing, or the input script cannot be read (naming its bad line).
    static Result<std::unique_ptr<Platform>> Create(const PlatformOptions& options);
    // Saves the preferences that are left, then closes the window.
    ~Platform();

    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    const PlatformOptions& Options() const { return options_; }
    // From now on the wall clock starts at that instant (in UTC) and both it
    // and the monotonic clock move only by the loop's ticks, 20 ms each, as
    // the fast clock does: a run sees the same times whenever it is played.
    // Before anything has read the clocks.
    void FollowTicksFrom(int64_t startUnixMs);
    bool IsHeadless() const { return headless_; }

    PersistentFolder& GetFolder() { return *folder_; }
    PreferenceStore& GetPreferences() { return *preferences_; }
    SecureStore& GetCredentials() { return *credentials_; }
    Device& GetDevice() { return *device_; }
    WallClock& GetWallClock() { return *wallClock_; }
    MonotonicClock& GetMonotonicClock() { return *monotonicClock_; }
    // In fast runs, and once the clocks follow the ticks, the monotonic
    // clock, which the loop advances by each tick's length; null otherwise.
    ManualMonotonicClock* GetFastClock() { return fastClock_; }
    MainThreadQueue& GetQueue() { return *queue_; }
    Window& GetWindow() { return *window_; }
    // What frames are drawn into: the window's renderer, or a recording when
    // headless (where the game draws no frame: nobody would see it). As
    // large as the window.
    render::RenderDevice& GetRenderer() { return *renderer_; }
    // Text sizes, the same windowed and headless.
    render::FontMetrics& GetFonts() { return *fonts_; }
    // The window's or the headless events, and a Quit when the system asks
    // the game to quit (SIGTERM, SIGINT).
    EventPump& GetEvents() { return *events_; }
    // The keys and touches of the tick, fed by the events as they are polled.
    Input& GetInput() { return *input_; }
    // The input script being played; null without --script.
    ScriptedInput* GetScript() { return script_; }
    // The sound output: the system's when windowed; when headless no device
    // is opened and a recording one serves.
    audio::AudioDevice& GetAudio() { return *audio_; }

private:
    explicit Platform(PlatformOptions options);

    PlatformOptions options_;
    bool headless_ = true;
    // Before anything that starts SDL, which then leaves the signals alone.
    std::unique_ptr<QuitSignals> quitSignals_;
    std::unique_ptr<PersistentFolder> folder_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<SecureStore> credentials_;
    std::unique_ptr<WallClock> wallClock_;
    std::unique_ptr<MonotonicClock> monotonicClock_;
    ManualMonotonicClock* fastClock_ = nullptr;
    std::unique_ptr<MainThreadQueue> queue_;
    std::unique_ptr<render::FontMetrics> fonts_;
    std::unique_ptr<Window> window_;
    render::RenderDevice* renderer_ = nullptr;  // the window's
    std::unique_ptr<Input> input_;
    ScriptedInput* script_ = nullptr;  // inside events_
    std::unique_ptr<EventPump> events_;
    std::unique_ptr<audio::AudioDevice> audio_;
};

}  // namespace platform::engine
