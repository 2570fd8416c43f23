/*
 * Answers whether a hero's level opens a basic move by looking the move up by name among the
 * hero's signature skill rows. The public queries differ only in the name they pass to one shared
 * search, and the binding at the end makes the object from the hero table when the binder first
 * needs it.
 */
#include "app/run/SignatureMoveUnlocks.h"

#include <utility>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

SignatureMoveUnlocks::SignatureMoveUnlocks(std::shared_ptr<const config::HeroConfig> heroes) : heroes(std::move(heroes)) {
    // The check reads the member because the parameter of the same name is already empty after the
    // move.
    core::NotNullReference::Check(this->heroes.get(), "HeroConfig");
}

// The first row with the name decides alone: if its level is not reached, later rows of that name
// are not tried.
bool SignatureMoveUnlocks::IsOpen(std::string_view move, int32_t groupId, int32_t subId, int32_t level) const {
    for (const config::CharacterSignatureSkillStat* row : heroes->GetAllSignatureSkillStats(groupId, subId)) {
        if (row->name == move) return row->IsUnlock(level);
    }
    return false;
}

bool SignatureMoveUnlocks::IsComboAttack2Available(int32_t groupId, int32_t subId, int32_t level) const {
    // The name must equal the row's name exactly, upper and lower case included; a misspelt one
    // reads as a locked move.
    return IsOpen("Attack2", groupId, subId, level);
}
bool SignatureMoveUnlocks::IsComboAttack3Available(int32_t groupId, int32_t subId, int32_t level) const {
    return IsOpen("Attack3", groupId, subId, level);
}
bool SignatureMoveUnlocks::IsComboAttack4Available(int32_t groupId, int32_t subId, int32_t level) const {
    return IsOpen("Attack4", groupId, subId, level);
}
bool SignatureMoveUnlocks::IsDashAttackAvailable(int32_t groupId, int32_t subId, int32_t level) const {
    return IsOpen("DashAttack", groupId, subId, level);
}
bool SignatureMoveUnlocks::IsJumpAttack1Available(int32_t groupId, int32_t subId, int32_t level) const {
    return IsOpen("JumpAttack1", groupId, subId, level);
}
bool SignatureMoveUnlocks::IsJumpAttack2Available(int32_t groupId, int32_t subId, int32_t level) const {
    return IsOpen("JumpAttack2", groupId, subId, level);
}
bool SignatureMoveUnlocks::IsDashAvailable(int32_t groupId, int32_t subId, int32_t level) const {
    return IsOpen("Dash", groupId, subId, level);
}

void BindSignatureMoveUnlocks(platform::inject::InjectionBinder& binder,
                              std::function<std::shared_ptr<config::ConfigManager>()> configs) {
    binder.Bind<battle::BasicMoveUnlocks>().ToSingleton(
        [configs = std::move(configs)](const platform::inject::InjectionBinder&) -> std::shared_ptr<battle::BasicMoveUnlocks> {
            // The table is asked for here, not at binding time, so the configs may load after the
            // binding. An empty function is tested first, since calling one throws.
            const std::shared_ptr<config::ConfigManager> manager = configs ? configs() : nullptr;
            core::NotNullReference::Check(manager.get(), "ConfigManager");
            return std::make_shared<SignatureMoveUnlocks>(manager->GetConfig<config::HeroConfig>());
        });
}

}  // namespace app
