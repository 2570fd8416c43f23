#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/signals/Signal.h"

namespace config {
struct AchievementItem;
struct CampaignQuestItem;
struct QuestItem;
}  // namespace config
namespace userdata {
struct ItemInfo;
}

namespace ui {

// One received item as the reward screens show it.
using RewardItem = std::shared_ptr<const userdata::ItemInfo>;

// Shows the item in the reward popup; onHide runs when the player closes it.
struct ShowRewardReceivePopupSignal : core::Signal<RewardItem, std::function<void()>> {};

// Shows the items one after another, each once the one before was closed,
// then runs the finish callback (at once for no items).
struct ShowMultiRewardReceivePopupSignal : core::Signal<std::vector<RewardItem>, std::function<void()>> {};

// A game mode or feature that has just opened: its icon and its name,
// already localised; OnHide runs when the notice closes.
struct ShowNotifyUnlockNewFeatureParameter {
    std::function<void()> OnHide;
    std::string IconName;
    std::string FeatureName;
};
struct ShowNotifyUnlockNewFeatureSignal : core::Signal<ShowNotifyUnlockNewFeatureParameter> {};

// A skill that has just opened, as the reward popup announces it.
struct UnlockedSkill {
    std::string icon;
    std::string categoryName;
    std::string name;
};

// A short notice over the current screen: an icon (from the atlas named,
// else found among the icon atlases) and its finished text.
struct QuestUnlockNotifyParameter {
    std::string icon;
    std::string text;
    std::optional<std::string> atlas;

    // Piggy banks are of these types.
    static constexpr int32_t kPiggySoul = 0;
    static constexpr int32_t kPiggyCrystal = 1;
    static constexpr const char* kPiggyAtlas = "Atlases/Icon/ShopIcon7";

    // An achievement of the achievement table completed: its icon and name.
    static QuestUnlockNotifyParameter Achievement(const config::AchievementItem& achievement);
    // A daily quest of the daily quest table completed.
    static QuestUnlockNotifyParameter DailyQuest(const config::QuestItem& quest);
    // A piggy bank saved an amount; any type but the soul bank is a crystal
    // bank.
    static QuestUnlockNotifyParameter PiggyBank(int32_t piggyBankType, int32_t savedAmount, int32_t bankLevel);
    // A quest of the seven-day campaign completed.
    static QuestUnlockNotifyParameter CampaignQuest(const config::CampaignQuestItem& quest);
};

// Shows the notice; the continue callback runs when it has played.
struct ShowAchievementUnlockNotifyPopupSignal : core::Signal<QuestUnlockNotifyParameter, std::function<void()>> {};

}  // namespace ui
