/*
 * Holds a shared pointer to one hero record, which can be read or replaced and is not checked for
 * null.
 */
#pragma once

#include <memory>

namespace userdata {
class MainCharacterData;
}

namespace features {

// The hero record of the arena opponent a duel spawns.
class ArenaEnemyData {
public:
    explicit ArenaEnemyData(std::shared_ptr<userdata::MainCharacterData> mainCharacterData)
        : mainCharacterData_(std::move(mainCharacterData)) {}

    // The reference follows a later SetMainCharacterData; copy the pointer to keep the current
    // record.
    const std::shared_ptr<userdata::MainCharacterData>& MainCharacterData() const { return mainCharacterData_; }
    void SetMainCharacterData(std::shared_ptr<userdata::MainCharacterData> mainCharacterData) {
        mainCharacterData_ = std::move(mainCharacterData);
    }

private:
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData_;
};

}  // namespace features
