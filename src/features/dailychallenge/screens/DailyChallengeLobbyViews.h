#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/DateTime.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/tabs/AbsTabView.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {
class DungeonRewardView;
}

namespace features {

// One difficulty tab of the lobby; its labels read the difficulty's name.
class DailyChallengeTabView final : public ui::AbsTabView<config::ScenarioDifficulty> {
public:
    std::string GetTabName(config::ScenarioDifficulty tabtype) override;
    void Hide() { Owner().SetActive(false); }
};

// The war event's part of the lobby: the player's war tokens, the event's
// time left, the entries a day and the time to the entries' reset (the
// next UTC midnight); both times count down every frame while shown.
class DailyChallengeEventInfoView final : public platform::inject::View {
public:
    platform::engine::ObjectHandle lbToken;
    platform::engine::ObjectHandle lbTimeRemain;
    platform::engine::ObjectHandle lbTimeResetEntry;
    platform::engine::ObjectHandle lbEntryPerDay;
    dungeon::ControlLinks links;
    // The end of the event window; none without a window.
    std::optional<helpers::DateTime> endTime;

    void Show();
    void UpdateTime();
    void UpdateEventTimeDisplay();
    void UpdateResetTimeDisplay();

    // "XMAS_LOGIN_TIME_REMAIN_END" when not positive, the short format
    // (hours, minutes, seconds) under a day, else the long one with days.
    static std::string EventTimeText(int64_t secondsLeft);
    // The reset format with hours, minutes, seconds; empty when not positive.
    static std::string ResetTimeText(int64_t secondsLeft);

private:
    void OnViewAwake() override;
    void Update(float deltaTime) override;

    WorldMapScreenServices services;
};

// The player's record at the selected difficulty: level, name, avatar,
// power against the suggested power, the runs, the rounds reached over all
// runs and the best run, with the unranked division.
class DailyChallengePersonalInfoView final : public platform::inject::View {
public:
    static constexpr float kAvatarHeight = 133.0f;
    static constexpr const char* kUnrankKey = "RAID_UNRANK";
    static constexpr const char* kUnrankSprite = "raid_unrank";

    platform::engine::ObjectHandle lb_lvText;
    platform::engine::ObjectHandle lb_lv;
    platform::engine::ObjectHandle lb_name;
    platform::engine::ObjectHandle lb_attackpower;
    platform::engine::ObjectHandle lb_difficulty;
    platform::engine::ObjectHandle lb_battleCount;
    platform::engine::ObjectHandle lb_roundDefeated;
    platform::engine::ObjectHandle lb_highestRound;
    platform::engine::ObjectHandle lb_enemiesKilled;
    platform::engine::ObjectHandle lb_playedTime;
    platform::engine::ObjectHandle lb_powerRecommend;
    platform::engine::ObjectHandle lb_divisionPoint;
    platform::engine::ObjectHandle sp_avatar;
    platform::engine::ObjectHandle sp_division;
    platform::engine::ObjectHandle table;
    dungeon::ControlLinks links;
    config::ScenarioDifficulty curDifficulty = config::ScenarioDifficulty::NORMAL;

    void Show(config::ScenarioDifficulty difficulty);
    void Refresh() { Show(curDifficulty); }

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
};

// One round's reward row: the round and its pool's first reward with the
// span of quantities the pool may pay.
class DailyChallengeRewardView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Challenge/DailyChallengeRewardView";

    platform::engine::ObjectHandle container;
    platform::engine::ObjectHandle lbRound;
    dungeon::ControlLinks links;
    dungeon::DungeonRewardView* rewardView = nullptr;

    // Hidden for a pool without a reward of positive rate.
    void Show(const config::DailyChallengeRewardConfig::Pool& pool);
    void Hide() { Owner().SetActive(false); }
    // A crafting material shows as a material item of its table row whose
    // value is the quantity; any other reward as it is.
    userdata::ItemInfo ValidateReward(const config::DailyChallengeRewardConfig::Reward& reward) const;
    // The first reward's true quantity alone when not below the last's,
    // else "first - last".
    static std::string GetQuantityText(const std::vector<const config::DailyChallengeRewardConfig::Reward*>& rewards);

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
};

// The round rewards of the selected difficulty, one row per pool up to
// maxSize rows.
class DailyChallengeRewardContainer final : public platform::inject::View {
public:
    platform::engine::ObjectHandle table;
    dungeon::ControlLinks links;
    int32_t maxSize = 10;
    std::vector<DailyChallengeRewardView*> rewardViews;

    void Show(config::ScenarioDifficulty difficulty);

private:
    void OnViewAwake() override;

    WorldMapScreenServices services;
};

}  // namespace features
