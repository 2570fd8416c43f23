#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "userdata/records/RaidRecords.h"

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {
class HeroProgress;
}

namespace features {

struct OnLoadRaidGlobalProgressSuccessSignal;
struct OnUpdateRaidSeasonEndTimeSuccessSignal;
struct RaidEntryServices;
struct RaidServices;
struct UpdateRaidPersonalInfoViewSignal;
struct UpdateRaidSeasonEndTimeSignal;
struct UpdateRaidTimeLeftViewSignal;

// The hero's raid record in a difficulty: level, name, avatar, power, the
// difficulty with its suggested power, the season's battles, kills and time
// played, the bonus the reached global milestone gives, the entries left
// (only with entries limited per difficulty) and the rank.
class RaidPersonalInfoView final : public platform::inject::View {
public:
    static constexpr float kAvatarHeight = 133.0f;

    platform::engine::ObjectHandle lb_lvText, lb_lv, lb_name, sp_avatar, lb_attackpower, lb_difficulty, lb_powerRecommend,
        lb_battleCount, lb_bossKill, lb_playedTime, lb_entryCount, entryContainer, lb_rewardBonus, lb_divisionPoint,
        sp_division, table;
    dungeon::ControlLinks links;
    userdata::RaidDifficulty curDifficulty = userdata::RaidDifficulty::Normal;

    void Show(userdata::RaidDifficulty difficulty);
    void UpdateRewardBonus();
    void Refresh() { Show(curDifficulty); }

private:
    void OnViewAwake() override;

    std::shared_ptr<RaidServices> raid;
    std::shared_ptr<RaidEntryServices> entry;
    std::shared_ptr<dungeon::HeroProgress> progressOfHeroes;
};

class RaidPersonalInfoMediator final : public platform::inject::Mediator<RaidPersonalInfoView> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<UpdateRaidPersonalInfoViewSignal> onUpdate;
    std::shared_ptr<OnLoadRaidGlobalProgressSuccessSignal> onGlobalProgress;
    std::vector<std::function<void()>> removals;
};

// The season's bar with the time left, refreshed once a second, and the
// reward button, which wobbles and sparkles while the previous season's
// reward of the difficulty can be claimed (a tap claims it) and otherwise
// opens the season's reward list. Before the server time is known the bar
// is full under an animated waiting text.
class RaidSeasonTimeLeftView final : public platform::inject::View {
public:
    static constexpr float DELAY = 1.0f;
    static constexpr const char* kWaitingText = "Waiting";
    static constexpr float kWaitingDotSeconds = 0.3f;
    static constexpr int kSparkFxIndex = 40;

    platform::engine::ObjectHandle lb_progress, ProgressBar, btn_reward;
    dungeon::ControlLinks links;
    userdata::RaidDifficulty curDifficulty = userdata::RaidDifficulty::Normal;
    bool wait = false;
    float time = 0.0f;
    std::function<void()> onEnabled;

    void Show(userdata::RaidDifficulty difficulty);
    void UpdateData();
    void UpdateSeasonTimeProgress();
    bool CanClaim() const;
    void ClickBtnReward();
    bool IsSparkShown() const;

private:
    void OnViewAwake() override;
    void OnEnable() override;
    void Update(float deltaTime) override;

    const platform::inject::InjectionBinder* binder = nullptr;
    std::shared_ptr<RaidServices> raid;
    platform::engine::SceneObject* fx = nullptr;
    float waitingTime = 0.0f;
};

class RaidSeasonTimeLeftMediator final : public platform::inject::Mediator<RaidSeasonTimeLeftView> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<OnUpdateRaidSeasonEndTimeSuccessSignal> onEndTime;
    std::shared_ptr<UpdateRaidTimeLeftViewSignal> onUpdate;
    std::shared_ptr<UpdateRaidSeasonEndTimeSignal> askEndTime;
    std::vector<std::function<void()>> removals;
};

void RegisterRaidPreparationViewComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
