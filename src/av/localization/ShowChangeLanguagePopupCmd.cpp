/*
 * Opens the language screen through whatever opener was bound when the command was made.
 */
#include "av/localization/ShowChangeLanguagePopupCmd.h"

#include "core/Errors.h"

namespace av {

void ShowChangeLanguagePopupCmd::Execute() {
    // The opener is checked here and not in the constructor, so the command can be built without
    // one and fails when run.
    if (!opener_) throw core::InvalidOperationError("The language screen cannot be shown: no screen is bound for it");
    opener_->Open();
}

}  // namespace av
