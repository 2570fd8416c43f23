#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/loop/TimeObservers.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

class MainCharacterDataStorage;
struct OnSaveToCloudSuccessSignal;

// The timed upload of the player's hero snapshot that the arena and the
// raid each run: off until a hero is given, then one second of simulation
// time later and every period after, for the rest of the run. A success
// tells the resource bar; a failure is dropped and waits for the next
// period like a success. A negative period stops it after the next upload.
class PeriodicSnapshotUpload : public core::SimTimeObserver {
public:
    // Uploads this hero from now on, the first time one second later.
    void Enable(std::shared_ptr<userdata::MainCharacterData> hero);
    // Seconds between uploads.
    void UpdateCooldown(float cooldown) { delay = cooldown; }
    void OnSimTime(uint32_t dt) override;

    bool IsEnabled() const { return enabled; }
    float Delay() const { return delay; }

protected:
    // Without a storage nothing is uploaded; successLog, when not empty, is
    // written to the error log after each success.
    PeriodicSnapshotUpload(std::shared_ptr<MainCharacterDataStorage> storage,
                           std::shared_ptr<OnSaveToCloudSuccessSignal> onSaveToCloudSuccessSignal, std::string successLog);

private:
    void Upload();

    std::shared_ptr<MainCharacterDataStorage> storage;
    std::shared_ptr<OnSaveToCloudSuccessSignal> onSaveToCloudSuccessSignal;
    std::string successLog;
    bool enabled = false;
    float time = 1800.0f;
    float delay = 3600.0f;
    std::shared_ptr<userdata::MainCharacterData> hero;
};

}  // namespace features
