/*
 * Connects the win and lose commands to their popups: the constructors give the base the popup
 * services taken from the binder, and Execute gets the popup through GetInstance and passes it the
 * duel's result.
 */
#include "features/arena/ui/ShowArenaResultPopupCmds.h"

#include "features/arena/ui/DuelArenaResultPopups.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

ShowDuelArenaWinPopupCmd::ShowDuelArenaWinPopupCmd(const platform::inject::InjectionBinder& binder)
    : BaseShowPopupCmd(dungeon::PopupServices::Of(binder)) {}

// Defined here so that the header needs no include of the popup classes.
std::string_view ShowDuelArenaWinPopupCmd::GetAssetPath() const { return DuelArenaWinPopup::kTemplatePath; }

void ShowDuelArenaWinPopupCmd::Execute(dungeon::ArenaResultData data) { GetInstance<DuelArenaWinPopup>().Show(data, true); }

ShowArenaLosePopupCmd::ShowArenaLosePopupCmd(const platform::inject::InjectionBinder& binder)
    : BaseShowPopupCmd(dungeon::PopupServices::Of(binder)) {}

std::string_view ShowArenaLosePopupCmd::GetAssetPath() const { return DuelArenaLosePopup::kTemplatePath; }

void ShowArenaLosePopupCmd::Execute(dungeon::ArenaResultData data) { GetInstance<DuelArenaLosePopup>().Show(data, true); }

}  // namespace features
