#pragma once

#include <cstdint>

#include "app/standins/StandIns.h"
#include "dungeon/ports/WinPlayState.h"

namespace app {

// The play state's marks of a win until the application shell keeps its
// own.
class StandInWinPlayState final : public dungeon::WinPlayState {
public:
    void SetCollectedSoulFromTombstone(bool collected) override { collectedSoulFromTombstone = collected; }
    bool IsCollectedSoulFromTombstone() override { return collectedSoulFromTombstone; }
    void SetEnableNotiAskForRate(bool enable) override { enableNotiAskForRate = enable; }
    void SetEnableNotiAskForSave(bool enable) override { enableNotiAskForSave = enable; }
    void SetNewFloorUnlock(int32_t floor) override { newFloorUnlock = floor; }

    bool collectedSoulFromTombstone = false;
    bool enableNotiAskForRate = false;
    bool enableNotiAskForSave = false;
    int32_t newFloorUnlock = 0;
};

// Binds the play state's marks of a win where the application binds none.
void BindStandInPlayState(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
