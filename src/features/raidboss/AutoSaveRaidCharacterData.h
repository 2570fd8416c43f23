#pragma once

#include "features/arena/api/PeriodicSnapshotUpload.h"

namespace features {

// Uploads the player's hero snapshot to the raid's own database once the
// raid was opened, so other players can meet the hero as a companion; each
// success is also written to the error log under the class's name.
class AutoSaveRaidCharacterData final : public PeriodicSnapshotUpload {
public:
    AutoSaveRaidCharacterData(std::shared_ptr<MainCharacterDataStorage> storage,
                              std::shared_ptr<OnSaveToCloudSuccessSignal> onSaveToCloudSuccessSignal)
        : PeriodicSnapshotUpload(std::move(storage), std::move(onSaveToCloudSuccessSignal), "AutoSaveRaidCharacterData") {}
};

}  // namespace features
