#pragma once

#include <deque>
#include <memory>

#include "dungeon/ports/PiggyBankPorts.h"
#include "ui/rewards/RewardSignals.h"

namespace ui {

// Items shown one by one through the reward popup as they come: an item
// added while another is shown waits until that one was closed.
class ShowRewardReceiveQueueManager {
public:
    explicit ShowRewardReceiveQueueManager(std::shared_ptr<ShowRewardReceivePopupSignal> show);

    void AddToQueue(RewardItem itemInfo);
    void Notify();
    bool IsShowing() const { return isStartQueue; }

private:
    std::shared_ptr<ShowRewardReceivePopupSignal> showRewardReceivePopupSignal;
    std::deque<RewardItem> queue;
    bool isStartQueue = false;
};

// The quest notices, shown one after another through the notice popup. When
// the popup is cut off (a scene change), Clear lets the next notice added
// start the queue again with the oldest waiting.
class QuestUnlockNotifyManager {
public:
    explicit QuestUnlockNotifyManager(std::shared_ptr<ShowAchievementUnlockNotifyPopupSignal> show);

    void AddToQueue(QuestUnlockNotifyParameter parameter);
    void Notify();
    void Clear() { isStartQueue = false; }
    bool IsShowing() const { return isStartQueue; }
    std::size_t Waiting() const { return queue.size(); }

private:
    std::shared_ptr<ShowAchievementUnlockNotifyPopupSignal> showAchievementUnlockNotifyPopupSignal;
    std::deque<QuestUnlockNotifyParameter> queue;
    bool isStartQueue = false;
};

// The adventure win's piggy-bank savings, queued among the quest notices.
class PiggyBankSaveNotices final : public dungeon::QuestUnlockNotifyManager {
public:
    explicit PiggyBankSaveNotices(std::shared_ptr<ui::QuestUnlockNotifyManager> notices);

    void AddToQueue(dungeon::QuestUnlockNotifyParameter parameter) override;

private:
    std::shared_ptr<ui::QuestUnlockNotifyManager> notices;
};

}  // namespace ui
