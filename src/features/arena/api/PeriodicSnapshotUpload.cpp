/*
 * Counts simulation time down and hands the hero to the storage whenever the count falls below
 * zero. Enable has to come first, since ticks before it are ignored; the storage's answer comes
 * back through a callback.
 */
#include "features/arena/api/PeriodicSnapshotUpload.h"

#include "core/DLog.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "services/clouddata/CloudDataSignals.h"

namespace features {

PeriodicSnapshotUpload::PeriodicSnapshotUpload(std::shared_ptr<MainCharacterDataStorage> storage,
                                               std::shared_ptr<OnSaveToCloudSuccessSignal> signal, std::string successLog)
    : storage(std::move(storage)), onSaveToCloudSuccessSignal(std::move(signal)), successLog(std::move(successLog)) {}

void PeriodicSnapshotUpload::Enable(std::shared_ptr<userdata::MainCharacterData> uploaded) {
    hero = std::move(uploaded);
    enabled = true;
    time = 1.0f;
}

void PeriodicSnapshotUpload::OnSimTime(uint32_t dt) {
    if (!enabled || time < 0.0f) return;
    time -= static_cast<float>(dt) / 1000.0f;
    // A count of exactly 0 still waits: from 1.0, ticks of 500 ms give 0.5, 0.0, then -0.5, which
    // uploads.
    if (time >= 0.0f) return;
    Upload();
    // Set afresh, so the overshoot is dropped and one long tick causes one upload. A negative
    // delay stays below zero, which the check above reads as stopped until Enable runs again.
    time = delay;
}

void PeriodicSnapshotUpload::Upload() {
    if (!storage || !hero) return;
    // Held weakly, and this is not captured, so a late answer neither touches a destroyed uploader
    // nor keeps the signal alive.
    const std::weak_ptr<OnSaveToCloudSuccessSignal> signal = onSaveToCloudSuccessSignal;
    storage->Save(*hero, [signal, log = successLog](bool success, const std::string&) {
        if (!success) return;
        if (const auto succeeded = signal.lock()) succeeded->Dispatch();
        if (!log.empty()) core::DLog::LogError(log);
    });
}

}  // namespace features
