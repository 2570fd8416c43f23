#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/inject/Command.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/rewards/RewardSignals.h"

namespace ui {

// Shows a received item in the reward popup, on the top camera.
class ShowRewardReceivePopupCmd final : public ShellShowPopupCmd<RewardItem, std::function<void()>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_4; }
    std::string_view GetAssetPath() const override;
    void Execute(RewardItem itemInfo, std::function<void()> onHide) override;
};

// Announces an opened game mode in the same reward popup.
class ShowNotifyUnlockNewFeatureCmd final : public ShellShowPopupCmd<ShowNotifyUnlockNewFeatureParameter> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    void Execute(ShowNotifyUnlockNewFeatureParameter parameter) override;
    void Notify();

private:
    ShowNotifyUnlockNewFeatureParameter Parameter;
};

// Shows the items one at a time through the reward popup, each after the
// one before was closed, then runs the finish callback. The command lives
// until its last item was closed.
class ShowMultiRewardReceivePopupCmd final : public platform::inject::Command<std::vector<RewardItem>, std::function<void()>> {
public:
    explicit ShowMultiRewardReceivePopupCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::vector<RewardItem> ItemInfos, std::function<void()> onFinish) override;
    void Notify();

private:
    std::shared_ptr<ShowRewardReceivePopupSignal> showRewardReceivePopupSignal;
    std::deque<RewardItem> queue;
    std::function<void()> onFinish;
};

// Shows the quest notice popup (the achievement notice).
class ShowAchievementUnlockNotifyPopupCmd final
    : public ShellShowPopupCmd<QuestUnlockNotifyParameter, std::function<void()>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override;
    void Execute(QuestUnlockNotifyParameter parameter, std::function<void()> onContinue) override;
};

}  // namespace ui
