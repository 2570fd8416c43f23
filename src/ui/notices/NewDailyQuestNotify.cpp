/*
 * Opens the daily quest popup and its notice while the hero's new-set mark is on, then clears that
 * mark. The hero is fetched again at each step, as there may be none.
 */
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
    // While the feature is locked the mark stays set, so the notice can still appear after
    // unlocking.
    return hero != nullptr && hero->GetDailyQuestData().isNewDailyQuest &&
           helpers::FeatureUtils::IsUnlockFeature(helpers::FeatureName::Mission);
}

void NewDailyQuestNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    // The daily quests, then the new-set notice over them; closing the daily
    // quests hides the notice and goes on.
    OpenNoticePopup<features::ShowDailyQuestPopupSignal>(sources.signals, onContinue, onContinue);
    // The notice is optional: without signals or its binding, nothing more is dispatched.
    if (sources.signals != nullptr)
        if (const auto notice = sources.signals->TryGet<features::ShowNewDailyQuestNotifyPopupSignal>()) notice->Dispatch();
}

// Clearing the mark makes IsNotify false until the mark is set again.
void NewDailyQuestNotify::OnShow() {
    if (userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr)
        hero->GetDailyQuestData().isNewDailyQuest = false;
}

}  // namespace ui
