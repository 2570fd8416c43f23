/*
 * Connects popup requests to the popups themselves. The single-popup commands name a template path
 * and pass their arguments to the popup instance. The multi-reward command shows nothing itself:
 * it queues its items, dispatches one through the reward signal and goes on when that item's
 * callback runs.
 */
#include "ui/rewards/RewardCommands.h"

#include <utility>

#include "platform/inject/InjectionBinder.h"
#include "ui/rewards/AchievementUnlockNotifyPopup.h"
#include "ui/rewards/RewardReceivePopup.h"

namespace ui {


std::string_view ShowRewardReceivePopupCmd::GetAssetPath() const { return RewardReceivePopup::kTemplatePath; }

void ShowRewardReceivePopupCmd::Execute(RewardItem itemInfo, std::function<void()> onHide) {
    GetInstance<RewardReceivePopup>().Show(itemInfo, std::move(onHide));
}

std::string_view ShowNotifyUnlockNewFeatureCmd::GetAssetPath() const { return RewardReceivePopup::kTemplatePath; }

void ShowNotifyUnlockNewFeatureCmd::Execute(ShowNotifyUnlockNewFeatureParameter parameter) {
    // Kept in the member because Notify takes no arguments and reads the announcement from there.
    Parameter = std::move(parameter);
    Notify();
}

void ShowNotifyUnlockNewFeatureCmd::Notify() { GetInstance<RewardReceivePopup>().NofityUnlockBloodyTower(Parameter); }

ShowMultiRewardReceivePopupCmd::ShowMultiRewardReceivePopupCmd(const platform::inject::InjectionBinder& binder)
    : showRewardReceivePopupSignal(binder.TryGet<ShowRewardReceivePopupSignal>()) {}

void ShowMultiRewardReceivePopupCmd::Execute(std::vector<RewardItem> ItemInfos, std::function<void()> finish) {
    onFinish = std::move(finish);
    for (RewardItem& item : ItemInfos) queue.push_back(std::move(item));
    Notify();
}

void ShowMultiRewardReceivePopupCmd::Notify() {
    // An empty list and a missing signal both end the run here, so the finish callback still
    // comes. For items A and B, closing A dispatches B, and closing B finds the queue empty and
    // finishes.
    if (queue.empty() || !showRewardReceivePopupSignal) {
        // Taken out of the member before the call, so a further Notify cannot run it twice.
        if (const std::function<void()> finish = std::exchange(onFinish, {})) finish();
        return;
    }
    RewardItem next = std::move(queue.front());
    // Removed before Dispatch, so a callback that runs at once already finds the next item in
    // front.
    queue.pop_front();
    // The popup's callback keeps the command until the last item is closed.
    auto self = std::static_pointer_cast<ShowMultiRewardReceivePopupCmd>(shared_from_this());
    // The captured pointer comes from shared_from_this, so the command must be owned by a
    // shared_ptr when an item is dispatched.
    showRewardReceivePopupSignal->Dispatch(std::move(next), [self] { self->Notify(); });
}

std::string_view ShowAchievementUnlockNotifyPopupCmd::GetAssetPath() const {
    return AchievementUnlockNotifyPopup::kTemplatePath;
}

void ShowAchievementUnlockNotifyPopupCmd::Execute(QuestUnlockNotifyParameter parameter,
                                                  std::function<void()> onContinue) {
    GetInstance<AchievementUnlockNotifyPopup>().Show(std::move(parameter), std::move(onContinue));
}

}  // namespace ui
