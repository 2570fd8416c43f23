/*
 * Runs the buttons shown after an adventure win: next node, retry and world map. Setup fetches the
 * services and wires the clicks, and SetActiveButton decides which buttons appear. Next and Retry
 * differ only in the node they pass to OpenNodeInfo, which picks between the world map and the
 * node's popup. Services the binder lacks stay null, and the actions that need them do nothing.
 */
#include "dungeon/ui/win/AdventureWinButtonContainer.h"

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonEnums.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/InterstitialAfterWin.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/ports/WorldMapProgress.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"

namespace dungeon {

void AdventureWinButtonContainer::Setup(const platform::inject::InjectionBinder& binder) {
    battleModeLogic = binder.TryGet<IBattleModeLogic>().get();
    // Points into the mode logic's own data, so it is valid no longer than that object.
    mainCharacterData = battleModeLogic ? &battleModeLogic->MainCharacterData() : nullptr;
    playState = binder.TryGet<GameStaticData>().get();
    worldMap = binder.TryGet<WorldMapNodes>().get();
    showWorldmapPopup = binder.TryGet<ShowWorldmapPopupSignal>().get();
    showNodeInfoPopup = binder.TryGet<ShowNodeInfoPopupSignal>().get();
    interstitial = binder.TryGet<InterstitialAfterWin>().get();
    // The callbacks capture this container's address, so it must neither move nor be destroyed
    // while the buttons can still be clicked.
    platform::ui::parts::OnClick(btn_next, [this] { Next(); });
    platform::ui::parts::OnClick(btn_retry, [this] { Retry(); });
    platform::ui::parts::OnClick(btn_worldMap, [this] { WorldMap(); });
}

bool AdventureWinButtonContainer::IsTutorialDungeon() const {
    if (battleModeLogic == nullptr) return false;
    // The current row may be of another type; the cast then gives null and the dungeon counts as
    // no tutorial.
    const auto* row = dynamic_cast<const config::Dungeon*>(&battleModeLogic->CurrentlyEnterDungeonInfo());
    return row != nullptr && row->GetMode() == config::DungeonMode::TUTORIAL;
}

bool AdventureWinButtonContainer::IsNextNodeValid() const {
    if (playState == nullptr || worldMap == nullptr) return false;
    const int32_t current = playState->GetCurrentAdventureDungeonEnter();
    // Checked first, so that the status is looked up only for a next node that exists.
    if (!worldMap->NextNodeIsValid(current)) return false;
    // Relies on the order of the NodeStatus values: UNLOCKED and everything ranked above it pass.
    return worldMap->GetNodeStatus(worldMap->GetNextNodeId(current)) >= userdata::NodeStatus::UNLOCKED;
}

void AdventureWinButtonContainer::SetActiveButton(bool active) {
    // In a tutorial dungeon all three buttons stay hidden, even when active is true.
    const bool shown = active && !IsTutorialDungeon();
    platform::ui::parts::SetShown(btn_worldMap, shown);
    platform::ui::parts::SetShown(btn_retry, shown);
    platform::ui::parts::SetShown(btn_next, shown && IsNextNodeValid());
    // Comes last so that the table is laid out with the final visibility of its buttons.
    platform::ui::parts::Relayout(table);
}

// When an interstitial may show, the way to the node goes back through the
// world map focused on it, whose scene change tries one; otherwise the
// node's popup opens at once.
void AdventureWinButtonContainer::OpenNodeInfo(int32_t nodeId) {
    // The interstitial is asked only once both it and the world map signal are known to exist; if
    // either is missing, the popup path is taken.
    if (interstitial && showWorldmapPopup && interstitial->MayShowInterstitial()) {
        showWorldmapPopup->Dispatch(ShowWorldmapParameter{ShowWorldmapType::SpecificNode, true, nodeId, true});
        return;
    }
    if (showNodeInfoPopup) showNodeInfoPopup->Dispatch(nodeId, false);
}

void AdventureWinButtonContainer::Next() {
    // Does not check the next node again; it relies on SetActiveButton showing the button only
    // when that node is open.
    if (playState && worldMap) OpenNodeInfo(worldMap->GetNextNodeId(playState->GetCurrentAdventureDungeonEnter()));
}

void AdventureWinButtonContainer::Retry() {
    // Reopens the node just played, so no unlock check is needed.
    if (playState) OpenNodeInfo(playState->GetCurrentAdventureDungeonEnter());
}

void AdventureWinButtonContainer::WorldMap() {
    if (showWorldmapPopup)
        showWorldmapPopup->Dispatch(ShowWorldmapParameter{ShowWorldmapType::CurrentNode, false, 0, true});
}

}  // namespace dungeon
