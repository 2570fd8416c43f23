/*
 * Announces one feature to the player when the rules unlock it and the hero has no mark for it
 * yet. IsNotify compares the two, Process fills the popup with the feature's icon and localised
 * name, and OnShow sets the mark that stops the next announcement.
 */
#include "ui/notices/UnlockNewFeatureNotify.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "helpers/FeatureUtils.h"
#include "ui/notices/StandInNoticePopup.h"
#include "ui/rewards/RewardSignals.h"
#include "userdata/MainCharacterData.h"

namespace ui {

UnlockNewFeatureNotify::UnlockNewFeatureNotify(helpers::FeatureName featureName, config::FeatureUnlockInfo info,
                                               userdata::MainCharacterData* mainCharacterData, NoticeSources sources)
    : _featureName(featureName), info(std::move(info)), mainCharacterData(mainCharacterData),
      sources(std::move(sources)) {}

bool UnlockNewFeatureNotify::IsNotify(const std::string&) {
    // Tests the hero given at construction, held as a plain pointer that must stay valid as long
    // as the notice is asked.
    if (mainCharacterData == nullptr || mainCharacterData->GetFeatureUnlockedData().HasUnlocked(_featureName))
        return false;
    return helpers::FeatureUtils::IsUnlockFeature(_featureName);
}

void UnlockNewFeatureNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    ShowNotifyUnlockNewFeatureParameter parameter;
    // Copied, not moved, because OpenNoticePopup needs onContinue again when the signal is not
    // bound.
    parameter.OnHide = onContinue;
    parameter.IconName = info.icon;
    parameter.FeatureName = av::LocalizationText::GetString(info.localizeFeatureName, true);
    OpenNoticePopup<ShowNotifyUnlockNewFeatureSignal>(sources.signals, std::move(parameter), onContinue);
}

void UnlockNewFeatureNotify::OnShow() {
    userdata::MainCharacterData* current = sources.currentHero ? sources.currentHero() : nullptr;
    // With no hero selected there is nothing to mark, so the account is not saved either.
    if (current == nullptr) return;
    current->GetFeatureUnlockedData().UnlockFeature(_featureName);
    if (sources.saveNow) sources.saveNow();
}

}  // namespace ui
