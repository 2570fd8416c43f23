/*
 * Decides whether the duel arena notice is due, opens it, and records that it was seen. IsNotify
 * compares the unlock rules with the hero's record, and OnShow writes the entry that makes
 * IsNotify answer false from then on.
 */
#include "features/arena/ui/UnlockDuelArenaNotify.h"

#include <utility>

#include "av/localization/LocalizationText.h"
#include "helpers/FeatureName.h"
#include "helpers/FeatureUtils.h"
#include "ui/notices/StandInNoticePopup.h"
#include "ui/rewards/RewardSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

UnlockDuelArenaNotify::UnlockDuelArenaNotify(ui::NoticeSources sources) : sources(std::move(sources)) {}

bool UnlockDuelArenaNotify::IsNotify(const std::string&) {
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    // Without a hero there is no record to check or write, so nothing is due.
    if (hero == nullptr || hero->GetFeatureUnlockedData().HasUnlocked(helpers::FeatureName::DuelArena)) return false;
    return helpers::FeatureUtils::IsUnlockFeature(helpers::FeatureName::Arena);
}

void UnlockDuelArenaNotify::Process(std::function<void()> onContinue, std::function<void()>) {
    ui::ShowNotifyUnlockNewFeatureParameter parameter;
    // Copied rather than moved, because onContinue is handed to OpenNoticePopup once more below.
    // The break callback is not used.
    parameter.OnHide = onContinue;
    parameter.IconName = kIcon;
    parameter.FeatureName = av::LocalizationText::GetString(kTitleKey, true);
    ui::OpenNoticePopup<ui::ShowNotifyUnlockNewFeatureSignal>(sources.signals, std::move(parameter), onContinue);
}

void UnlockDuelArenaNotify::OnShow() {
    userdata::MainCharacterData* hero = sources.currentHero ? sources.currentHero() : nullptr;
    if (hero == nullptr) return;
    hero->GetFeatureUnlockedData().UnlockFeature(helpers::FeatureName::DuelArena);
    // Saved at once, so the notice does not come back after a restart.
    if (sources.saveNow) sources.saveNow();
}

}  // namespace features
