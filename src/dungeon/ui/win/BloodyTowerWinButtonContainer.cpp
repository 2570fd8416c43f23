/*
 * Builds the tower win screen's button row and decides whether the hero may go straight on to the
 * next floor. The floor entered last, the tower table and the hero's record together give that
 * answer, which SetActiveButton uses for the next button. Taps only dispatch signals; the
 * listeners do the actual entering or opening.
 */
#include "dungeon/ui/win/BloodyTowerWinButtonContainer.h"

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/signals/TowerSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

namespace {

// The shared pointer must be held while rows of the table are read, since callers keep plain
// pointers into it. A result that is not null also proves playState is not null.
std::shared_ptr<const config::BloodyTowerConfig> TowerTable(GameStaticData* playState) {
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    return configs ? configs->GetConfig<config::BloodyTowerConfig>() : nullptr;
}

}  // namespace

// These are borrowed pointers that do not keep the services alive, so the services must outlive
// the container. Any may be null, and the methods test them before use.
void BloodyTowerWinButtonContainer::Setup(const platform::inject::InjectionBinder& binder) {
    playState = binder.TryGet<GameStaticData>().get();
    inventory = binder.TryGet<HeroInventory>().get();
    heroProgress = binder.TryGet<HeroProgress>().get();
    checkEnterFloor = binder.TryGet<CheckEnterBloodyTowerFloorSignal>().get();
    showBloodyTowerPopup = binder.TryGet<ShowBloodyTowerPopupSignal>().get();
    platform::ui::parts::OnClick(btn_next, [this] { Next(); });
    platform::ui::parts::OnClick(btn_tower, [this] { Tower(); });
}

int32_t BloodyTowerWinButtonContainer::CurrentFloor() const {
    const auto tower = TowerTable(playState);
    const config::BloodyTowerFloorInfo* row = nullptr;
    if (!tower || !tower->FindFloorById(playState->GetCurrentBloodyDungeonEnter(), row) || row == nullptr) return 0;
    return row->floor;
}

// With floor 7 entered last, floor 8 needs an entry in the hero's record, a highest playable floor
// of at least 8, a table row and a hero level equal to or above that row's requirement.
bool BloodyTowerWinButtonContainer::IsNextFloorValid() const {
    const auto tower = TowerTable(playState);
    const int32_t current = CurrentFloor();
    userdata::MainCharacterData* hero = inventory ? inventory->GetMainCharacterData() : nullptr;
    if (!tower || current == 0 || hero == nullptr || heroProgress == nullptr) return false;
    const int32_t next = current + 1;
    bool recorded = false;
    for (const auto& floor : hero->GetBloodyTowerProgressData().bloodyTowerFloorDatas)
        recorded = recorded || floor.floor == next;
    if (!recorded || next > tower->GetConfigConstant().highestFloorPlayable) return false;
    const config::BloodyTowerFloorInfo* row = nullptr;
    // The table is keyed by id, not by floor number, hence the search; the first row with the
    // number wins.
    for (const auto& [id, floor] : tower->floors)
        if (row == nullptr && floor.floor == next) row = &floor;
    return row != nullptr && heroProgress->Level(*hero) >= row->levelRequire;
}

void BloodyTowerWinButtonContainer::SetActiveButton(bool active) {
    platform::ui::parts::SetShown(btn_tower, active);
    platform::ui::parts::SetShown(btn_next, active && IsNextFloorValid());
    platform::ui::parts::Relayout(table);
}

void BloodyTowerWinButtonContainer::Next() {
    const int32_t current = CurrentFloor();
    // Floor 0 means no current floor, so nothing is sent. Validity is not tested again here; the
    // button's visibility carries that.
    if (checkEnterFloor && current > 0) checkEnterFloor->Dispatch(current + 1);
}

void BloodyTowerWinButtonContainer::Tower() {
    if (showBloodyTowerPopup) showBloodyTowerPopup->Dispatch();
}

}  // namespace dungeon
