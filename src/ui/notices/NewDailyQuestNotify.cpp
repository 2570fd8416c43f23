#include "ui/notices/NewDailyQuestNotify.h"

#include "helpers/FeatureName.h"
#include "helpers/FeatureUtils.h"
#include "services/liveevents/EventSignals.h"
#include "ui/notices/StandInNoticePopup.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/QuestRecords.h"

namespace ui {

bool NewDailyQuestNotify::IsNotify(const std::string&) {
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    return hero != nullptr && hero->GetDailyQuestData().isNewDailyQuest &&
           helpers::FeatureUtils::IsUnlockFeature(helpers::FeatureName::Mission);
}

void NewDailyQuestNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    // The daily quest popup (closing it hides the new-set notice and goes on)
    // comes with the daily quests.
    OpenStandInAndContinue<features::ShowDailyQuestPopupSignal>(sources.signals, "ShowDailyQuestPopupSignal",
                                                                onContinue);
}

void NewDailyQuestNotify::OnShow() {
    if (userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr)
        hero->GetDailyQuestData().isNewDailyQuest = false;
}

}  // namespace ui
