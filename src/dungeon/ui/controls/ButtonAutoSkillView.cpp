#include "dungeon/ui/controls/ButtonAutoSkillView.h"

#ifdef GAME_DEVELOPER_TOOLS

#include "core/DLog.h"

namespace dungeon {

void ButtonAutoSkillView::OnUiClick() { core::DLog::LogWarning(kNoCorpseSystem); }

}  // namespace dungeon

#endif
