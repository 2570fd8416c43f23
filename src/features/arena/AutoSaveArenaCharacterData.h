#pragma once

#include "features/arena/api/PeriodicSnapshotUpload.h"

namespace features {

// Uploads the player's hero snapshot to the arena's path of the default
// database from the first successful arena entry of a run, so other players
// can duel a copy of the hero.
class AutoSaveArenaCharacterData final : public PeriodicSnapshotUpload {
public:
    AutoSaveArenaCharacterData(std::shared_ptr<MainCharacterDataStorage> storage,
                               std::shared_ptr<OnSaveToCloudSuccessSignal> onSaveToCloudSuccessSignal)
        : PeriodicSnapshotUpload(std::move(storage), std::move(onSaveToCloudSuccessSignal), "") {}
};

}  // namespace features
