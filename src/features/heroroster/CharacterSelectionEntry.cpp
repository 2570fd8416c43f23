/*
 * Either opens the hero selection or shows the unlock tooltip, sending the matching signal through
 * the binder.
 */
#include "features/heroroster/CharacterSelectionEntry.h"

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "helpers/FeatureName.h"
#include "platform/inject/InjectionBinder.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "ui/screens/OpenScreen.h"

namespace features {

void CheckAndShowCharacterSelectionPopup(const platform::inject::InjectionBinder* binder,
                                         ui::FeatureUnlocksPort* unlocks) {
    if (unlocks != nullptr && unlocks->IsUnlockFeature(helpers::FeatureName::SwitchCharacter)) {
        ui::OpenScreen<LoadCharacerSelectionScreenSignal>(binder);
        return;
    }
    // Reached with the feature locked or with no unlocks at all. In the second case the level
    // falls back to 0, so the tooltip still appears.
    const int32_t level = unlocks != nullptr ? unlocks->HighestLevelRequire(helpers::FeatureName::SwitchCharacter) : 0;
    ui::OpenScreen<dungeon::ShowTooltipPopupSignal>(
        binder, dungeon::ShowTooltipParameter{dungeon::FormatLocalized("UNLOCK_AT_LEVEL", level)});
}

}  // namespace features
