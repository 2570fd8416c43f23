#include "av/sound/SoundSystem.h"

#include "core/Service.h"
#include "platform/audio/AudioDevice.h"

namespace av {

SoundSystem::SoundSystem(platform::audio::AudioDevice& device, const std::filesystem::path& contentFolder)
    : device_(device),
      clips_(device, contentFolder / kAudioFolder),
      manager_(std::make_shared<SoundManager>(clips_, SoundConfig::Load(contentFolder / kAudioFolder / SoundConfig::kFileName))) {
    core::Service::Set(manager_);
}

SoundSystem::~SoundSystem() {
    if (core::Service::Get<SoundManager>() == manager_) core::Service::Unset<SoundManager>();
    device_.StopAll();
}

}  // namespace av
