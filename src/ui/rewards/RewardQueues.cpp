/*
 * Runs popups one after another from two separate queues, one for items and one for quest notices.
 * Adding to an idle queue starts it; each Dispatch carries a callback that calls Notify for the
 * next entry. The isStartQueue flag is the running state and drops when nothing can be shown.
 * Piggy-bank savings are translated and join the quest notices.
 */
#include "ui/rewards/RewardQueues.h"

#include <utility>

namespace ui {

ShowRewardReceiveQueueManager::ShowRewardReceiveQueueManager(std::shared_ptr<ShowRewardReceivePopupSignal> show)
    : showRewardReceivePopupSignal(std::move(show)) {}

void ShowRewardReceiveQueueManager::AddToQueue(RewardItem itemInfo) {
    queue.push_back(std::move(itemInfo));
    if (!isStartQueue) Notify();
}

void ShowRewardReceiveQueueManager::Notify() {
    if (queue.empty() || !showRewardReceivePopupSignal) {
        // When it is the signal that is missing, the entries stay in the queue.
        isStartQueue = false;
        return;
    }
    // Raised before Dispatch, so an item added while the popup is opening waits instead of
    // starting a second one.
    isStartQueue = true;
    RewardItem next = std::move(queue.front());
    queue.pop_front();
    showRewardReceivePopupSignal->Dispatch(std::move(next), [this] { Notify(); });
}

QuestUnlockNotifyManager::QuestUnlockNotifyManager(std::shared_ptr<ShowAchievementUnlockNotifyPopupSignal> show)
    : showAchievementUnlockNotifyPopupSignal(std::move(show)) {}

void QuestUnlockNotifyManager::AddToQueue(QuestUnlockNotifyParameter parameter) {
    queue.push_back(std::move(parameter));
    if (!isStartQueue) Notify();
}

void QuestUnlockNotifyManager::Notify() {
    // The front is taken, not the notice just added: if A and B were waiting when Clear ran,
    // adding C shows A first.
    if (queue.empty() || !showAchievementUnlockNotifyPopupSignal) {
        isStartQueue = false;
        return;
    }
    isStartQueue = true;
    QuestUnlockNotifyParameter next = std::move(queue.front());
    queue.pop_front();
    showAchievementUnlockNotifyPopupSignal->Dispatch(std::move(next), [this] { Notify(); });
}

PiggyBankSaveNotices::PiggyBankSaveNotices(std::shared_ptr<ui::QuestUnlockNotifyManager> notices)
    : notices(std::move(notices)) {}

void PiggyBankSaveNotices::AddToQueue(dungeon::QuestUnlockNotifyParameter parameter) {
    notices->AddToQueue(QuestUnlockNotifyParameter::PiggyBank(static_cast<int32_t>(parameter.item.type),
                                                              parameter.soulSaved, parameter.item.lv));
}

}  // namespace ui
