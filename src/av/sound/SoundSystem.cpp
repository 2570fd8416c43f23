/*
 * Builds the clips and the manager over one audio device and keeps the manager registered as a
 * service for as long as the system lives.
 */
#include "av/sound/SoundSystem.h"

#include <utility>

#include "core/Service.h"
#include "platform/audio/AudioDevice.h"

namespace av {

SoundSystem::SoundSystem(platform::audio::AudioDevice& device, const std::filesystem::path& contentFolder, SoundConfig config)
    : device_(device),
      clips_(device, contentFolder / kAudioFolder),
      manager_(std::make_shared<SoundManager>(clips_, std::move(config))) {
    core::Service::Set(manager_);
}

SoundSystem::~SoundSystem() {
    if (core::Service::Get<SoundManager>() == manager_) core::Service::Unset<SoundManager>();
    // Members are destroyed after this body, so the clips still exist while the voices stop.
    device_.StopAll();
}

}  // namespace av
