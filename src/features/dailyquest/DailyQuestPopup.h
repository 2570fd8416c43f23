#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/liveops/DailyQuestConfig.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/iteminfo/AbsQuestRowView.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"

namespace ui {
class ButtonWatchAds;
}

namespace dailyquest {

class DailyQuestLogic;
class MasterQuestView;
struct UpdateDailyQuestUISignal;

// One quest of the day, drawn from the logic of the current login.
class DailyQuestRowView final : public ui::AbsQuestRowView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/DailyQuest/DailyQuestRowView";

    config::QuestItem questItem;
    // Where the claim is sent; set by the screen that makes the row.
    const platform::inject::InjectionBinder* signals = nullptr;

protected:
    void OnShow(const std::any& datum, int32_t at) override;
    void ClickClaim(platform::engine::SceneObject* clicked) override;
    bool HasClaimed() override;
    bool CanClaim() override;
    int32_t QuestRequire() override;
    int32_t CurProgress() override;
    userdata::ItemInfo RewardItemInfo() override { return questItem.GetReward(); }
    std::string AchivementIcon() override { return "icon_dailyQuest"; }
    std::string QuestName() override;
    std::string QuestDesc() override;
};

// The day's master quest: all of the day's quests done. Its progress and
// reward stay shown once claimed.
class MasterQuestView final : public ui::AbsQuestRowView {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/DailyQuest/MasterQuestRowView";

    config::MasterQuestItem questItem;
    // Where the claim is sent; set by the screen that makes the row.
    const platform::inject::InjectionBinder* signals = nullptr;

    void Show(const config::MasterQuestItem& masterQuestItem);

protected:
    void OnShow(const std::any&, int32_t) override {}
    void ClickClaim(platform::engine::SceneObject* clicked) override;
    bool HasClaimed() override;
    bool CanClaim() override;
    int32_t QuestRequire() override;
    int32_t CurProgress() override;
    userdata::ItemInfo RewardItemInfo() override { return questItem.GetReward(); }
    std::string AchivementIcon() override { return "icon_masterQuest"; }
    std::string QuestName() override;
    std::string QuestDesc() override;
    bool DisableProgressWhenComplete() override { return false; }
    bool DisableRewardWhenComplete() override { return false; }
};

// The daily quests: the day's quests by their order, the master quest, and
// the reroll for one video point, offered until the first claim of the day
// (then its place tells "DAILYQUEST_RESET_UNAVAILABLE").
class DailyQuestPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/DailyQuest/DailyQuestPopup";
    static constexpr int32_t kRowCount = 7;
    static constexpr int32_t kResetPrice = 1;

    platform::engine::ObjectHandle table, ScrollView, btn_close, masterQuestContainer, wg_reset, btn_unavailableReset,
        lb_title;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "DailyQuestPopup"; }

    void Show(std::function<void()> onClose);
    void UpdateData();
    void Hide() override;
    // Pays the reroll's video point, then draws a new day of quests.
    void ResetQuests();

    MasterQuestView* Master() const { return masterQuestView; }
    ui::ButtonWatchAds* ResetButton() const { return buttonWatchAds; }

private:
    void OnPopupAwake() override;

    MasterQuestView* masterQuestView = nullptr;
    ui::ButtonWatchAds* buttonWatchAds = nullptr;
    std::function<void()> onClose;
};

// Redraws the screen whenever the daily-quest record changes.
class DailyQuestPopupMediator final : public platform::inject::Mediator<DailyQuestPopup> {
public:
    void OnRegister() override;
    void OnRemove() override;

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override;

private:
    std::shared_ptr<UpdateDailyQuestUISignal> updateUi;
    std::function<void()> removal;
};

// The small notice of a new set of daily quests; the back key leaves it.
class NewDailyQuestNotifyPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/DailyQuest/NewDailyQuestNotifyPopup";

    std::string_view TypeName() const override { return "NewDailyQuestNotifyPopup"; }
    bool EnableBack() const override { return false; }
    bool AddToListShow() const override { return false; }
    void Show() { Owner().SetActive(true); }
};

// Opens the daily quests (analytics: the mission screen shown and timed).
class ShowDailyQuestPopupCmd final : public ui::ShellShowPopupCmd<std::function<void()>> {
public:
    explicit ShowDailyQuestPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return DailyQuestPopup::kTemplatePath; }
    void Execute(std::function<void()> onClose) override;

private:
    const platform::inject::InjectionBinder& binder;
};

class ShowDailyQuestNotifyPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return NewDailyQuestNotifyPopup::kTemplatePath; }
    void Execute() override { GetInstance<NewDailyQuestNotifyPopup>().Show(); }
};

// The logic of the current login; null before one.
std::shared_ptr<DailyQuestLogic> CurrentDailyQuests();

}  // namespace dailyquest
