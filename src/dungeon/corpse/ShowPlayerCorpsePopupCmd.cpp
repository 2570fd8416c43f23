/*
 * Hands the signal's corpse to the PlayerCorpsePopup instance and names that popup's template as
 * the asset path.
 */
#include "dungeon/corpse/ShowPlayerCorpsePopupCmd.h"

#include "dungeon/ui/corpse/PlayerCorpsePopup.h"

namespace dungeon {

std::string_view ShowPlayerCorpsePopupCmd::GetAssetPath() const { return PlayerCorpsePopup::kTemplatePath; }

void ShowPlayerCorpsePopupCmd::Execute(PlayerCorpse data) { GetInstance<PlayerCorpsePopup>().Show(std::move(data)); }

}  // namespace dungeon
