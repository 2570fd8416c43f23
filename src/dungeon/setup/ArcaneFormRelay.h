#pragma once

#include <memory>

#include "battle/ai/AIBattleServices.h"
#include "core/ListenerHandle.h"

namespace dungeon {

struct BackToNormalFormSignal;
struct ChangeToArcaneFormSignal;

// Hands the scene's arcane-form signals on to one battle's AI as event
// lists: a hero entering its arcane form, and coming back from it. The
// signals are let go when the relay goes.
class ArcaneFormRelay {
public:
    ArcaneFormRelay() = default;
    ArcaneFormRelay(const ArcaneFormRelay&) = delete;
    ArcaneFormRelay& operator=(const ArcaneFormRelay&) = delete;
    ~ArcaneFormRelay();

    // Listens to the two signals (either may be missing); again replaces the
    // earlier ones.
    void Relay(std::shared_ptr<ChangeToArcaneFormSignal> change, std::shared_ptr<BackToNormalFormSignal> back);

    battle::AIBattleServices::FormChange changed;
    battle::AIBattleServices::FormChange back;

private:
    void Release();

    std::shared_ptr<ChangeToArcaneFormSignal> changeSignal;
    std::shared_ptr<BackToNormalFormSignal> backSignal;
    core::ListenerHandle changeHandle;
    core::ListenerHandle backHandle;
};

}  // namespace dungeon
