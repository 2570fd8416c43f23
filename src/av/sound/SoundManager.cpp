/*
 * Plays effects, music and ambience on the audio device and keeps a Track for each voice it
 * started. Every play ends in Start; from then on a track's loudness is its group volume times its
 * gain, or 0 while its kind is muted. Fades are only noted on the track, and Update moves them on,
 * stops voices that have faded out and drops ended tracks, so it has to run regularly for a fade
 * to progress. The last requested music scene and ambience are remembered apart from the tracks,
 * to avoid restarting them and to replay them later.
 */
#include "av/sound/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/DLog.h"
#include "helpers/EnumNameText.h"
#include "helpers/EnumNames.h"

namespace av {
namespace {

// A fade has ended once this little of it is left (tick lengths do not add
// up exactly in floating point).
constexpr float kFadeEndTolerance = 1e-5f;

// The numbers index the set of reported sounds in UISfxClip, so each must lie from 0 up to, but
// not including, the bound. The sign is tested first because a negative number cast to size_t
// would become huge.
constexpr bool EveryUISfxNumberIsBelow(std::size_t bound) {
    for (const auto& member : helpers::EnumMembers<UISfx>()) {
        if (static_cast<int>(member.value) < 0 || static_cast<std::size_t>(member.value) >= bound) return false;
    }
    return true;
}

// A warning that names a setting's key, put together on the stack.
template <class E>
void WarnAbout(E key, fmt::format_string<std::string_view> message) {
    fmt::memory_buffer name;
    helpers::AppendEnumName(name, key);
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), message, std::string_view(name.data(), name.size()));
    core::DLog::LogWarning(std::string_view(text.data(), text.size()));
}

}  // namespace

static_assert(EveryUISfxNumberIsBelow(SoundManager::kUISfxNumbers), "a UISfx number does not fit the reported set");

SoundManager::SoundManager(SoundClips& clips, SoundConfig config) : clips_(clips), config_(std::move(config)) {
    tracks_.reserve(kTrackRoom);
}

// The kind decides which mute and which stop calls reach a track: music and ambience follow
// MuteMusic, while all other groups count as effects and follow MuteSound.
SoundManager::Kind SoundManager::KindOf(SoundGroup group) {
    switch (group) {
        case SoundGroup::BGM: return Kind::Music;
        case SoundGroup::AMBIENCE: return Kind::Ambience;
        default: return Kind::Effect;
    }
}

void SoundManager::PlayGamSfx(SoundGroup soundGroup, const std::string& path, float speed, bool checkInterrupt,
                              const ClipCallback& callback) {
    PlayGameSfx(soundGroup, path, false, speed, checkInterrupt, callback);
}

void SoundManager::PlayGameSfx(SoundGroup soundGroup, const std::string& path, bool loop, float speed, bool checkInterrupt,
                               const ClipCallback& callback) {
    const AudioClip* clip = clips_.Get(path);
    if (!clip) return;
    if (checkInterrupt) {
        auto& device = clips_.Device();
        // The device is asked as well because a track whose voice has ended can stay in the list
        // until the next Update.
        const bool playing = std::any_of(tracks_.begin(), tracks_.end(),
                                         [&](const Track& track) { return track.clip == clip && device.IsPlaying(track.voice); });
        if (playing) return;
    }
    if (Start(*clip, KindOf(soundGroup), config_.Volume(soundGroup), speed, loop, 0.0f) && callback) callback(path, clip);
}

void SoundManager::PlaySfx(UISfx uiSfx) { PlaySfx(uiSfx, false, false); }

void SoundManager::PlaySfx(UISfx uiSfx, bool loop, bool checkInterrupt) {
    if (uiSfx == UISfx::NONE) return;
    // Called for its report: a sound without a path is logged once here, whereas Get would answer
    // null for the empty path silently.
    if (!UISfxClip(uiSfx)) return;
    PlayGameSfx(SoundGroup::BUTTON, config_.GetUISfxPath(uiSfx), loop, 1.0f, checkInterrupt);
}

void SoundManager::StopSfx(const AudioClip* clip) {
    if (!clip) return;
    // Compares names, not clip pointers as fadeOutSfx does, so effects with the same file name in
    // other folders stop too.
    StopWhere([&](const Track& track) { return track.kind == Kind::Effect && track.clip->name == clip->name; });
}

void SoundManager::StopSfx(UISfx uiSfx) {
    if (uiSfx != UISfx::NONE) StopSfx(UISfxClip(uiSfx));
}

void SoundManager::fadeOutSfx(const std::string& path, float time) {
    const AudioClip* clip = clips_.Get(path);
    if (!clip) return;
    for (Track& track : tracks_) {
        // A time of 0 or less means the default fade, not an immediate stop.
        if (track.kind == Kind::Effect && track.clip == clip) FadeOut(track, time > 0.0f ? time : kDefaultFadeTime);
    }
}

void SoundManager::playMusic(MusicScene musicScene, float fadeTime) {
    auto& device = clips_.Device();
    // A track that is fading out does not count as playing. After a change from MAP_1 to a scene
    // without a track, MAP_1 may still be heard, but it must not pass for the new scene's music.
    if (music_ == musicScene && std::any_of(tracks_.begin(), tracks_.end(), [&](const Track& track) {
            return track.kind == Kind::Music && !track.fade.value_or(Fade{}).stopAtEnd && device.IsPlaying(track.voice);
        })) {
        return;
    }
    for (Track& track : tracks_) {
        if (track.kind != Kind::Music) continue;
        if (fadeTime > 0.0f) {
            FadeOut(track, fadeTime);
        } else {
            // The track stays listed with a stopped voice until Update or a full list drops it.
            device.Stop(track.voice);
        }
    }
    // Remembered before the lookups, so a scene without a usable track still replaces the old one
    // and can be cached.
    music_ = musicScene;
    const std::string& path = config_.GetMusicPath(musicScene);
    if (path.empty()) {
        WarnAbout(musicScene, "Music scene '{0}' has no track in the sound settings");
        return;
    }
    if (const AudioClip* clip = clips_.Get(path)) Start(*clip, Kind::Music, config_.Volume(SoundGroup::BGM), 1.0f, true, fadeTime);
}

void SoundManager::stopMusic() {
    StopWhere([](const Track& track) { return track.kind == Kind::Music; });
    // Forgetting the scene keeps it out of a later CacheBgmAndAmbience.
    music_.reset();
}

void SoundManager::PlayAmbience(Ambience ambience) { StartAmbience(ambience, 0.0f); }

void SoundManager::StopAmbience() {
    StopWhere([](const Track& track) { return track.kind == Kind::Ambience; });
    ambience_ = Ambience::NONE;
}

void SoundManager::StartAmbience(Ambience ambience, float fadeInTime) {
    if (ambience == Ambience::NONE) {
        StopAmbience();
        return;
    }
    auto& device = clips_.Device();
    if (ambience_ == ambience && std::any_of(tracks_.begin(), tracks_.end(), [&](const Track& track) {
            return track.kind == Kind::Ambience && device.IsPlaying(track.voice);
        })) {
        return;
    }
    StopAmbience();
    // Must follow StopAmbience, which sets this to NONE.
    ambience_ = ambience;
    const std::string& path = config_.GetAmbiencePath(ambience);
    if (path.empty()) {
        WarnAbout(ambience, "Ambience '{0}' has no sound in the sound settings");
        return;
    }
    if (const AudioClip* clip = clips_.Get(path)) {
        Start(*clip, Kind::Ambience, config_.Volume(SoundGroup::AMBIENCE), 1.0f, true, fadeInTime);
    }
}

void SoundManager::CacheBgmAndAmbience() {
    cachedMusic_ = music_;
    cachedAmbience_ = ambience_;
}

void SoundManager::ReplayBgmAndAmbience() {
    // Music that is still playing for the cached scene is left alone by playMusic; otherwise it
    // fades in from silence. The cache survives the replay until it is cleared or overwritten.
    if (cachedMusic_) playMusic(*cachedMusic_, kDefaultFadeTime);
    if (cachedAmbience_ != Ambience::NONE) StartAmbience(cachedAmbience_, kDefaultFadeTime);
}

void SoundManager::ClearCacheBgmAndAmbience() {
    cachedMusic_.reset();
    cachedAmbience_ = Ambience::NONE;
}

void SoundManager::MuteMusic(bool value) {
    // Set before the loop because ApplyVolume reads it. Muted voices run on at volume 0, so
    // unmuting picks them up where they have got to.
    musicMuted_ = value;
    for (Track& track : tracks_) {
        if (track.kind != Kind::Effect) ApplyVolume(track);
    }
}

void SoundManager::MuteSound(bool value) {
    soundMuted_ = value;
    for (Track& track : tracks_) {
        if (track.kind == Kind::Effect) ApplyVolume(track);
    }
}

void SoundManager::Update(float unscaledDeltaTime) {
    auto& device = clips_.Device();
    device.Update(unscaledDeltaTime);
    for (Track& track : tracks_) {
        if (!track.fade) continue;
        Fade& fade = *track.fade;
        fade.elapsed += unscaledDeltaTime;
        if (fade.elapsed + kFadeEndTolerance >= fade.duration) {
            track.gain = fade.to;
            if (fade.stopAtEnd) device.Stop(track.voice);
            // Comes last in this branch: `fade` refers into the optional being emptied.
            track.fade.reset();
        } else {
            // Linear: a fade from 1 to 0 over 0.3 seconds has a gain of about 0.67 after 0.1
            // seconds. A duration of 0 ends in the branch above, so nothing is divided by zero.
            track.gain = fade.from + (fade.to - fade.from) * (fade.elapsed / fade.duration);
        }
        ApplyVolume(track);
    }
    std::erase_if(tracks_, [&](const Track& track) { return !device.IsPlaying(track.voice); });
}

bool SoundManager::Start(const AudioClip& clip, Kind kind, float volume, float speed, bool loop, float fadeInTime) {
    Track track{{}, &clip, kind, volume, fadeInTime > 0.0f ? 0.0f : 1.0f, std::nullopt};
    if (fadeInTime > 0.0f) track.fade = Fade{0.0f, 1.0f, fadeInTime, 0.0f, false};
    // The voice starts at its faded or muted level, so nothing is heard at full volume before the
    // first Update. A group volume of 0.6 with a fade-in starts at 0 and is at 0.3 halfway.
    const float startVolume = IsMuted(kind) ? 0.0f : volume * track.gain;
    auto& device = clips_.Device();
    track.voice = device.Play(clip.handle, startVolume, speed, loop);
    if (!track.voice) return false;
    // A track whose voice ended (or gave up its channel) does nothing any
    // more, as its voice id is never reused: the full list drops them here
    // as well as in Update, so that it keeps its room when no Update comes.
    if (tracks_.size() == tracks_.capacity()) {
        std::erase_if(tracks_, [&](const Track& kept) { return !device.IsPlaying(kept.voice); });
    }
    // If all the kept voices still play, the list grows, and the next clean-up waits for the
    // larger capacity.
    tracks_.push_back(track);
    return true;
}

void SoundManager::FadeOut(Track& track, float time) {
    if (track.fade && track.fade->stopAtEnd) return;  // already on its way out
    // Starts from the present gain, so a fade-in cut short at 0.4 falls from 0.4 without a jump.
    track.fade = Fade{track.gain, 0.0f, time, 0.0f, true};
}

void SoundManager::StopWhere(const std::function<bool(const Track&)>& match) {
    auto& device = clips_.Device();
    // Stops and removes in one pass, so matching tracks are gone on return without waiting for
    // Update.
    std::erase_if(tracks_, [&](const Track& track) {
        if (!match(track)) return false;
        device.Stop(track.voice);
        return true;
    });
}

void SoundManager::ApplyVolume(Track& track) {
    clips_.Device().SetVolume(track.voice, IsMuted(track.kind) ? 0.0f : track.volume * track.gain);
}

const AudioClip* SoundManager::UISfxClip(UISfx uiSfx) {
    const std::string& path = config_.GetUISfxPath(uiSfx);
    if (path.empty()) {
        const auto number = static_cast<std::size_t>(uiSfx);
        // One report per sound, however often it is asked for; a path whose file is missing is
        // logged by Get instead.
        if (!unconfiguredSfxReported_.test(number)) {
            unconfiguredSfxReported_.set(number);
            WarnAbout(uiSfx, "Interface sound '{0}' has no sound path in the sound settings");
        }
        return nullptr;
    }
    return clips_.Get(path);
}

}  // namespace av
