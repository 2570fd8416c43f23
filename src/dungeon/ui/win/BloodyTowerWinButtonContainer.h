#pragma once

#include "dungeon/ui/win/WinButtonContainer.h"

namespace dungeon {

class GameStaticData;
class HeroInventory;
class HeroProgress;
struct CheckEnterBloodyTowerFloorSignal;
struct ShowBloodyTowerPopupSignal;

// The tower's row: the next floor (while it is valid) and the tower.
class BloodyTowerWinButtonContainer final : public WinButtonContainer {
public:
    platform::engine::ObjectHandle btn_next;
    platform::engine::ObjectHandle btn_tower;

    void SetActiveButton(bool active) override;
    void Next();
    void Tower();

    // There is a current floor; the hero's tower record holds the floor
    // above it, not above the highest playable floor; the tower table has
    // that floor; and the hero's level reaches its requirement.
    bool IsNextFloorValid() const;

private:
    void Setup(const platform::inject::InjectionBinder& binder) override;
    // The floor number of the floor entered last; 0 without one.
    int32_t CurrentFloor() const;

    GameStaticData* playState = nullptr;
    HeroInventory* inventory = nullptr;
    HeroProgress* heroProgress = nullptr;
    CheckEnterBloodyTowerFloorSignal* checkEnterFloor = nullptr;
    ShowBloodyTowerPopupSignal* showBloodyTowerPopup = nullptr;
};

}  // namespace dungeon
