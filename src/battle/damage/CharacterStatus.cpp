/*
 * Holds one status object per fighter and admits a new one by priority number. The system updates
 * the status while it runs; once it has exited, a default status is offered through the same test
 * as any other.
 */
#include "battle/damage/CharacterStatus.h"

namespace battle {

CharacterStatusComponent::CharacterStatusComponent() : CurStatus(std::make_unique<DefaultStatus>()) {}

float CharacterStatusComponent::GetPriority(Status status) const {
    switch (status) {
        case Status::Death: return 0.0f;
        case Status::Invulnerable: return 1.0f;
        case Status::Vanish: return 2.0f;
        case Status::Freeze: return 3.0f;
        case Status::Shackle: return 4.0f;
        case Status::Stun: return 5.0f;
        case Status::Root: return 6.0f;
        case Status::Knockback: return 7.0f;
        case Status::Default: return 99.0f;
    }
    return kUnlistedPriority;
}

bool CharacterStatusComponent::AvailableChangeStatus(ICharacterStatus& status) {
    // A DeathStatus not yet entered has 0 seconds left, so it passes here.
    if (status.IsExit()) return true;
    // Stun (5) replaces Root (6) or another Stun, but Root cannot replace Stun.
    return GetPriority(status.CharacterStatus()) <= GetPriority(CurStatus->CharacterStatus());
}

void CharacterStatusComponent::ChangeStatus(std::unique_ptr<ICharacterStatus> status) {
    if (!status || !AvailableChangeStatus(*status)) return;
    // The old status exits before it is destroyed by the assignment.
    CurStatus->Exit();
    CurStatus = std::move(status);
    CurStatus->Enter();
}

bool CharacterStatusComponent::IsInvulnerable() const {
    return CurStatus->CharacterStatus() == Status::Invulnerable && !CurStatus->IsExit();
}

void CharacterStatusSystem::Process(core::Entity&, CharacterStatusComponent& status, float deltaTime) {
    if (!status.CurStatus->IsExit()) {
        status.CurStatus->Update(deltaTime);
    } else {
        status.ChangeStatus(std::make_unique<DefaultStatus>());
    }
}

}  // namespace battle
