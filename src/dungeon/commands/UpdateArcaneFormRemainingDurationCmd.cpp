/*
 * Walks the special status icons in the fighter's modifier cache and hands the time to the first
 * arcane-form one; a null entity or a missing cache ends the call quietly.
 */
#include "dungeon/commands/UpdateArcaneFormRemainingDurationCmd.h"

#include "battle/view/ModifierCacheComponent.h"
#include "core/ecs/Entity.h"

namespace dungeon {

void UpdateArcaneFormRemainingDurationCmd::Execute(core::Entity* entity, float remainingTime) {
    if (entity == nullptr) return;
    auto* cache = entity->GetComponent<battle::ModifierCacheComponent>();
    if (cache == nullptr) return;
    for (const auto& info : cache->GetListSpecialModifierVisualInfos()) {
        if (info->Type() != battle::ModifierVisualType::ArcaneForm) continue;
        if (auto* arcaneForm = dynamic_cast<battle::ArcaneFormModifierVisualInfo*>(info.get()))
            arcaneForm->UpdateReamingTime(remainingTime);
        // The walk ends here, so later arcane-form entries keep their time.
        return;
    }
}

}  // namespace dungeon
