#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "battle/movement/CharacterJump.h"

namespace config {
class ConfigManager;
class HeroConfig;
}  // namespace config

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The basic attacks and moves a hero's level opens, read from the hero's
// signature skill rows (Attack2, Attack3, Attack4, DashAttack, JumpAttack1,
// JumpAttack2, Dash) and their unlock levels. A move the hero has no row
// for is not available.
class SignatureMoveUnlocks final : public battle::BasicMoveUnlocks {
public:
    explicit SignatureMoveUnlocks(std::shared_ptr<const config::HeroConfig> heroes);

    bool IsComboAttack2Available(int32_t groupId, int32_t subId, int32_t level) const override;
    bool IsComboAttack3Available(int32_t groupId, int32_t subId, int32_t level) const override;
    bool IsComboAttack4Available(int32_t groupId, int32_t subId, int32_t level) const override;
    bool IsDashAttackAvailable(int32_t groupId, int32_t subId, int32_t level) const override;
    bool IsJumpAttack1Available(int32_t groupId, int32_t subId, int32_t level) const override;
    bool IsJumpAttack2Available(int32_t groupId, int32_t subId, int32_t level) const override;
    bool IsDashAvailable(int32_t groupId, int32_t subId, int32_t level) const override;

private:
    bool IsOpen(std::string_view move, int32_t groupId, int32_t subId, int32_t level) const;

    std::shared_ptr<const config::HeroConfig> heroes;
};

// Binds the unlocks every battle builds its hero with, made from the hero
// table on first use.
void BindSignatureMoveUnlocks(platform::inject::InjectionBinder& binder,
                              std::function<std::shared_ptr<config::ConfigManager>()> configs);

}  // namespace app
