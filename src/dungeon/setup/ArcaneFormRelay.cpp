/*
 * Forwards the two form signals into the relay's own event lists, dropping null fighters. The
 * listeners capture the relay itself, so the destructor and each new Relay call go through Release
 * first.
 */
#include "dungeon/setup/ArcaneFormRelay.h"

#include <utility>

#include "core/ecs/Entity.h"
#include "dungeon/signals/ArcaneFormSignals.h"

namespace dungeon {

ArcaneFormRelay::~ArcaneFormRelay() { Release(); }

void ArcaneFormRelay::Relay(std::shared_ptr<ChangeToArcaneFormSignal> change,
                            std::shared_ptr<BackToNormalFormSignal> back) {
    Release();
    changeSignal = std::move(change);
    backSignal = std::move(back);
    if (changeSignal) {
        changeHandle = changeSignal->AddListener([this](core::Entity* fighter) {
            if (fighter != nullptr) changed.Raise(*fighter);
        });
    }
    if (backSignal) {
        backHandle = backSignal->AddListener([this](core::Entity* fighter) {
            // Written with this-> because the parameter of the same name, already moved from,
            // hides the member list.
            if (fighter != nullptr) this->back.Raise(*fighter);
        });
    }
}

// Resetting the pointers makes a second call do nothing, so stale handles are not used again.
void ArcaneFormRelay::Release() {
    if (changeSignal) changeSignal->RemoveListener(changeHandle);
    if (backSignal) backSignal->RemoveListener(backHandle);
    changeSignal.reset();
    backSignal.reset();
}

}  // namespace dungeon
