#include "ui/notices/UnlockNewFeatureNotify.h"

#include <utility>

#include "features/uishell/UiShellNotBuilt.h"
#include "helpers/FeatureUtils.h"
#include "ui/notices/StandInNoticePopup.h"
#include "userdata/MainCharacterData.h"

namespace ui {

UnlockNewFeatureNotify::UnlockNewFeatureNotify(helpers::FeatureName featureName, config::FeatureUnlockInfo info,
                                               userdata::MainCharacterData* mainCharacterData, NoticeSources sources)
    : _featureName(featureName), info(std::move(info)), mainCharacterData(mainCharacterData),
      sources(std::move(sources)) {}

bool UnlockNewFeatureNotify::IsNotify(const std::string&) {
    if (mainCharacterData == nullptr || mainCharacterData->GetFeatureUnlockedData().HasUnlocked(_featureName))
        return false;
    return helpers::FeatureUtils::IsUnlockFeature(_featureName);
}

void UnlockNewFeatureNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    // The unlock notice's popup (its icon, info.icon, and the localised
    // info.localizeFeatureName) comes with the reward popups.
    OpenStandInAndContinue<features::ShowNotifyUnlockNewFeatureSignal>(sources.signals,
                                                                       "ShowNotifyUnlockNewFeatureSignal", onContinue);
}

void UnlockNewFeatureNotify::OnShow() {
    userdata::MainCharacterData* current = sources.currentHero ? sources.currentHero() : nullptr;
    if (current == nullptr) return;
    current->GetFeatureUnlockedData().UnlockFeature(_featureName);
    if (sources.saveNow) sources.saveNow();
}

}  // namespace ui
