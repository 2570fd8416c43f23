#include "battle/damage/CharacterStatus.h"

namespace battle {

CharacterStatusComponent::CharacterStatusComponent()
    : CurStatus(std::make_unique<DefaultStatus>()),
      priority{{Status::Death, 0.0f},  {Status::Invulnerable, 1.0f}, {Status::Vanish, 2.0f},
               {Status::Freeze, 3.0f}, {Status::Shackle, 4.0f},      {Status::Stun, 5.0f},
               {Status::Root, 6.0f},   {Status::Knockback, 7.0f},    {Status::Default, 99.0f}} {}

float CharacterStatusComponent::GetPriority(Status status) const {
    const auto found = priority.find(status);
    return found == priority.end() ? kUnlistedPriority : found->second;
}

bool CharacterStatusComponent::AvailableChangeStatus(ICharacterStatus& status) {
    if (status.IsExit()) return true;
    return GetPriority(status.CharacterStatus()) <= GetPriority(CurStatus->CharacterStatus());
}

void CharacterStatusComponent::ChangeStatus(std::unique_ptr<ICharacterStatus> status) {
    if (!status || !AvailableChangeStatus(*status)) return;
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
