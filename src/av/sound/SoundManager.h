#pragma once

#include <bitset>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "av/sound/Ambience.h"
#include "av/sound/MusicScene.h"
#include "av/sound/SoundClips.h"
#include "av/sound/SoundConfig.h"
#include "av/sound/SoundGroup.h"
#include "av/sound/UISfx.h"

namespace av {

// The game's sound: effects and interface sounds on the pooled channels,
// one music track with cross-fades, one looping ambience, mutes and fades.
// Volumes come from the sound settings per group. Fades advance in Update,
// which the game calls once per tick with the tick's real (unscaled) length.
class SoundManager {
public:
    // Receives the path and the clip of a sound that started.
    using ClipCallback = std::function<void(const std::string& path, const AudioClip* clip)>;

    // The fade-out time used when a caller asks for 0 seconds.
    static constexpr float kDefaultFadeTime = 0.5f;
    // Every UISfx number is below this (checked where the sounds play).
    static constexpr std::size_t kUISfxNumbers = 128;

    SoundManager(SoundClips& clips, SoundConfig config);

    // Plays the sound at `path` once at the group's volume and `speed`;
    // nothing for an empty path or a sound that cannot load. With
    // `checkInterrupt`, nothing when the same sound is already playing.
    void PlayGamSfx(SoundGroup soundGroup, const std::string& path, float speed, bool checkInterrupt,
                    const ClipCallback& callback = {});
    // The same, looping when asked.
    void PlayGameSfx(SoundGroup soundGroup, const std::string& path, bool loop, float speed, bool checkInterrupt,
                     const ClipCallback& callback = {});
    // Loads the sound at `path` now (see SoundClips::Prepare), so that its
    // first play reads and decodes nothing.
    void Prepare(std::string_view path) { clips_.Prepare(path); }
    // Plays an interface sound once, without interrupt check; NONE plays nothing.
    void PlaySfx(UISfx uiSfx);
    void PlaySfx(UISfx uiSfx, bool loop, bool checkInterrupt);

    // Stops every effect playing a clip of that clip's name; nothing for none.
    void StopSfx(const AudioClip* clip);
    void StopSfx(UISfx uiSfx);
    // Fades every effect playing the sound to silence over `time` seconds
    // (kDefaultFadeTime for 0) and stops it.
    void fadeOutSfx(const std::string& path, float time);

    // Plays the scene's track, looping, cross-fading from the track before
    // over `fadeTime` seconds (at once for 0), and remembers the scene. The
    // scene already playing goes on undisturbed.
    void playMusic(MusicScene musicScene, float fadeTime = 0.0f);
    void stopMusic();
    // Plays the looping ambience and remembers it; NONE stops the ambience.
    void PlayAmbience(Ambience ambience);
    void StopAmbience();

    // Remembers the music scene and ambience playing now.
    void CacheBgmAndAmbience();
    // Plays the remembered music and ambience again with a fade, each unless
    // none was remembered.
    void ReplayBgmAndAmbience();
    void ClearCacheBgmAndAmbience();

    // Music and ambience at volume 0, or back at their configured volumes.
    void MuteMusic(bool value);
    // Sound effects and interface sounds at volume 0, or back.
    void MuteSound(bool value);

    void Update(float unscaledDeltaTime);

    std::optional<MusicScene> CurrentMusic() const { return music_; }
    Ambience CurrentAmbience() const { return ambience_; }
    bool IsMusicMuted() const { return musicMuted_; }
    bool IsSoundMuted() const { return soundMuted_; }
    const SoundConfig& Config() const { return config_; }

private:
    // Room for a track on every channel and as many ended ones, which Start
    // drops when the list is full.
    static constexpr std::size_t kTrackRoom = 2 * platform::audio::AudioDevice::kChannels;

    enum class Kind { Effect, Music, Ambience };
    struct Fade {
        float from = 1.0f;
        float to = 1.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool stopAtEnd = false;
    };
    struct Track {
        platform::audio::VoiceId voice;
        const AudioClip* clip = nullptr;
        Kind kind = Kind::Effect;
        float volume = 1.0f;  // the group's configured volume
        float gain = 1.0f;    // the fade's share of it
        std::optional<Fade> fade;
    };

    static Kind KindOf(SoundGroup group);
    bool Start(const AudioClip& clip, Kind kind, float volume, float speed, bool loop, float fadeInTime);
    void FadeOut(Track& track, float time);
    void StopWhere(const std::function<bool(const Track&)>& match);
    void StartAmbience(Ambience ambience, float fadeInTime);
    void ApplyVolume(Track& track);
    bool IsMuted(Kind kind) const { return kind == Kind::Effect ? soundMuted_ : musicMuted_; }
    const AudioClip* UISfxClip(UISfx uiSfx);

    SoundClips& clips_;
    SoundConfig config_;
    std::vector<Track> tracks_;  // in start order
    std::optional<MusicScene> music_;
    Ambience ambience_ = Ambience::NONE;
    std::optional<MusicScene> cachedMusic_;
    Ambience cachedAmbience_ = Ambience::NONE;
    bool musicMuted_ = false;
    bool soundMuted_ = false;
    std::bitset<kUISfxNumbers> unconfiguredSfxReported_;  // by UISfx number
};

}  // namespace av
