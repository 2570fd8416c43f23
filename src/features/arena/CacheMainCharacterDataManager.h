#pragma once

#include <map>
#include <memory>
#include <string>

#include "features/arena/api/ArenaCloudRecords.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// Another player's hero and season progress, as fetched for the arena's
// player-info screen.
struct ArenaUserInfo {
    std::shared_ptr<const userdata::MainCharacterData> MainCharacterData;
    features::UserSeasonProgress UserSeasonProgress;
};

// The other players fetched during this run, by arena character id; the
// first copy of each stays. Never saved.
class CacheMainCharacterDataManager final {
public:
    // The cached entry, or null.
    const ArenaUserInfo* GetMainCharacterData(const std::string& userId) const {
        const auto found = dict.find(userId);
        return found != dict.end() ? &found->second : nullptr;
    }
    // Keeps the first entry of an id.
    void CacheMaincharacterData(const std::string& userId, ArenaUserInfo arenaUserInfo) {
        dict.emplace(userId, std::move(arenaUserInfo));
    }

private:
    std::map<std::string, ArenaUserInfo> dict;
};

}  // namespace features
