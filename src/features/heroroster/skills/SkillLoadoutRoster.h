#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ports/HeroRosterPort.h"

namespace config {
class ConfigManager;
class HeroConfig;
}

namespace platform::inject {
class InjectionBinder;
}

namespace features {

class NewSkillUnlockDataManager;
class NewSkillUnlockNotifyData;

// The skill points, slots and new skills of the account's heroes over the
// hero table: points by level for level-ups and bonus points otherwise,
// slots filled as levels open them in both presets, the skills a level-up
// opened kept as unseen for the hub's badges and queued for their
// announcements. Without the hero table the slots stay and no skill counts
// as new (logged).
class SkillLoadoutRoster final : public ui::HeroRosterPort {
public:
    using HeroSource = std::function<userdata::MainCharacterData*()>;
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;
    using LevelUpRecorder = std::function<void(int32_t levelBefore, int32_t levelAfter)>;
    using UnlockSource = std::function<std::shared_ptr<NewSkillUnlockDataManager>()>;
    using NoticeSource = std::function<std::shared_ptr<NewSkillUnlockNotifyData>()>;

    SkillLoadoutRoster(HeroSource hero, ConfigSource configManager, LevelUpRecorder levelUps, UnlockSource unlocked,
                       NoticeSource notices)
        : hero(std::move(hero)),
          configManager(std::move(configManager)),
          levelUps(std::move(levelUps)),
          unlocked(std::move(unlocked)),
          notices(std::move(notices)) {}

    void AddCharacterSkillPoint(int32_t value, userdata::RewardReason reason) override;
    void AutoGenerateActiveSkillEquipped(userdata::MainCharacterData& hero) override;
    std::vector<std::string> GetNewSkillUnlocked(userdata::MainCharacterData& hero, int32_t levelBefore,
                                                 int32_t levelAfter) override;
    // Queues the rows of the skill keys for their announcements; a key
    // without a row is logged and left out.
    void AddNewSkillNotice(std::vector<std::string> skills) override;
    // Also keeps the skills the levels opened as unseen.
    void RecordLevelUp(int32_t levelBefore, int32_t levelAfter) override;

    userdata::MainCharacterData* GetMainCharacterData() override { return hero ? hero() : nullptr; }
    int32_t GetSkillPointRemaining(userdata::MainCharacterData& hero, int32_t preset) override;
    int32_t GetSkillPointTotal(userdata::MainCharacterData& hero) override;
    bool HasNewUnlockedSkills(int32_t kind) override;
    bool IsCharacterAvailable(std::string_view code) override;
    bool AccountHasHeroOfGroup(int32_t groupId) override;

private:
    // The hero table, null (logged with `use`) without one.
    std::shared_ptr<const config::HeroConfig> Heroes(std::string_view use) const;

    HeroSource hero;
    ConfigSource configManager;
    LevelUpRecorder levelUps;
    UnlockSource unlocked;
    NoticeSource notices;
};

// Binds the roster as the game layer's hero roster unless one is bound.
void BindSkillLoadoutRoster(platform::inject::InjectionBinder& binder, SkillLoadoutRoster::HeroSource hero,
                            SkillLoadoutRoster::ConfigSource configManager, SkillLoadoutRoster::LevelUpRecorder levelUps);

}  // namespace features
