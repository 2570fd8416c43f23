#pragma once

#include <cstdint>

#include "dungeon/ui/win/WinButtonContainer.h"

namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class GameStaticData;
class IBattleModeLogic;
class InterstitialAfterWin;
class WorldMapNodes;
struct ShowNodeInfoPopupSignal;
struct ShowWorldmapPopupSignal;

// The adventure's row: the next node (while it is valid and not locked),
// retry and the world map; none of them in the tutorial dungeon.
class AdventureWinButtonContainer final : public WinButtonContainer {
public:
    platform::engine::ObjectHandle btn_retry;
    platform::engine::ObjectHandle btn_next;
    platform::engine::ObjectHandle btn_worldMap;

    void SetActiveButton(bool active) override;
    void Next();
    void Retry();
    void WorldMap();

    bool IsNextNodeValid() const;

private:
    void Setup(const platform::inject::InjectionBinder& binder) override;
    bool IsTutorialDungeon() const;
    void OpenNodeInfo(int32_t nodeId);

    const userdata::MainCharacterData* mainCharacterData = nullptr;
    IBattleModeLogic* battleModeLogic = nullptr;
    GameStaticData* playState = nullptr;
    WorldMapNodes* worldMap = nullptr;
    ShowWorldmapPopupSignal* showWorldmapPopup = nullptr;
    ShowNodeInfoPopupSignal* showNodeInfoPopup = nullptr;
    InterstitialAfterWin* interstitial = nullptr;
};

}  // namespace dungeon
