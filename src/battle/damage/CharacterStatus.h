#pragma once

#include <cstdint>
#include <memory>

#include "core/ecs/EntitySystem.h"
#include "core/ecs/IComponent.h"
#include "helpers/EnumNames.h"
#include "platform/memory/RecycledBlocks.h"

namespace battle {

enum class Status : int32_t {
    Death = 0,
    Invulnerable = 1,
    Vanish = 2,
    Freeze = 3,
    Shackle = 4,
    Stun = 5,
    Root = 6,
    Knockback = 7,
    Default = 8,
};

// Why a fighter dies: killed (it may leave a corpse) or removed outright
// (suicide, explosion, clearing of corpses). Undifined while alive.
enum class DeathReason : int32_t { Undifined = 0, Normally = 1, InstantKill = 2 };

constexpr auto EnumNames(DeathReason) {
    using E = DeathReason;
    return helpers::MakeEnumNames<E>("DeathReason", {{E::Undifined, "Undifined"}, {E::Normally, "Normally"}, {E::InstantKill, "InstantKill"}});
}

// The one status a fighter is in.
class ICharacterStatus {
public:
    virtual ~ICharacterStatus() = default;
    virtual void Enter() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Exit() = 0;
    virtual bool IsExit() = 0;
    // Which status it is, fixed when it is made: the systems ask every
    // fighter's every step.
    Status CharacterStatus() const { return kind_; }

protected:
    explicit ICharacterStatus(Status kind) : kind_(kind) {}

private:
    Status kind_;
};

// A status without behaviour of its own: the default one and the
// crowd-control markers, which the skill engine's modifiers carry instead.
// Every fighter starts in one, made in the memory of an ended one.
template <Status Kind>
class MarkerStatus final : public ICharacterStatus, public platform::memory::RecycledObject<MarkerStatus<Kind>> {
public:
    MarkerStatus() : ICharacterStatus(Kind) {}

    void Enter() override {}
    void Update(float) override {}
    void Exit() override {}
    bool IsExit() override { return false; }
};

using DefaultStatus = MarkerStatus<Status::Default>;
using InvulnerableStatus = MarkerStatus<Status::Invulnerable>;
using VanishStatus = MarkerStatus<Status::Vanish>;
using FreezeStatus = MarkerStatus<Status::Freeze>;
using ShackleStatus = MarkerStatus<Status::Shackle>;
using StunStatus = MarkerStatus<Status::Stun>;
using RootStatus = MarkerStatus<Status::Root>;
using KnockBackStatus = MarkerStatus<Status::Knockback>;

// Dead for `duration` seconds of battle steps; then it has exited, and the
// death system removes the fighter. Every kill makes one, in the memory of
// one that ended.
class DeathStatus final : public ICharacterStatus, public platform::memory::RecycledObject<DeathStatus> {
public:
    explicit DeathStatus(DeathReason reason, float duration = 3.0f)
        : ICharacterStatus(Status::Death), reason_(reason), duration_(duration) {}

    DeathReason Reason() const { return reason_; }
    void SetReason(DeathReason reason) { reason_ = reason; }
    // Seconds left before the fighter is removed.
    float TimeRemaining() const { return time_; }

    void Enter() override { time_ = duration_; }
    void Update(float deltaTime) override { time_ -= deltaTime; }
    void Exit() override {}
    bool IsExit() override { return time_ <= 0.0f; }

private:
    DeathReason reason_;
    float duration_;
    float time_ = 0.0f;
};

// A fighter's current status. A new one takes over when it has already
// exited or its priority number is at most the current one's (smaller is
// stronger): only another death replaces a death.
class CharacterStatusComponent final : public core::IComponent {
public:
    static constexpr float kUnlistedPriority = 9999999.0f;

    CharacterStatusComponent();

    void ChangeStatus(std::unique_ptr<ICharacterStatus> status);
    bool AvailableChangeStatus(ICharacterStatus& status);
    float GetPriority(Status status) const;
    bool IsInvulnerable() const;

    std::unique_ptr<ICharacterStatus> CurStatus;
};

// Advances every fighter's status each simulation step and puts back the
// default status when the current one has exited.
class CharacterStatusSystem final : public core::ComponentProcessingSystem<CharacterStatusSystem, CharacterStatusComponent> {
public:
    explicit CharacterStatusSystem(bool subscribeSimTime) : ComponentProcessingSystem(subscribeSimTime) {}

    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, CharacterStatusComponent& status, float deltaTime);
};

}  // namespace battle
