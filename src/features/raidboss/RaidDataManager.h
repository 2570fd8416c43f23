#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace userdata {
class MainCharacterData;
}

namespace features {

// Another player's hero as fetched for the raid.
struct RaidUserInfo {
    std::shared_ptr<const userdata::MainCharacterData> mainCharacterData;
};

struct RaidStartBattleInfo {
    // The next or current raid battle is played with a party.
    bool isOnlineMode = false;
};

// What the raid keeps of other players during a run: their heroes fetched
// so far (the first copy of each stays), the companions found for the next
// online battle and whether that battle is online. Nothing is saved.
class RaidDataManager final {
public:
    // The cached hero, or null.
    const RaidUserInfo* GetCharacterData(const std::string& userId) const;
    // Keeps the first copy of an id.
    void CacheCharacterData(const std::string& userId, RaidUserInfo userInfo);

    const std::vector<RaidUserInfo>& GetCompanions() const { return companions; }
    void CacheCompanions(std::vector<RaidUserInfo> found) { companions = std::move(found); }
    void ResetCompanions() { companions.clear(); }

    void SetStartBattleInfo(bool isOnline) { startBattleInfo.isOnlineMode = isOnline; }
    bool IsOnlineMode() const { return startBattleInfo.isOnlineMode; }

private:
    std::map<std::string, RaidUserInfo> userInfos;
    std::vector<RaidUserInfo> companions;
    RaidStartBattleInfo startBattleInfo;
};

}  // namespace features
