#pragma once

#include <memory>
#include <vector>

#include "battle/view/ModifierVisualInfo.h"
#include "core/ecs/IComponent.h"

namespace battle {

// Marks a fighter whose modifiers the HUD shows; the battle HUD keeps its
// icons here. Special icons (states that are no modifier, such as the arcane
// form) are kept in the order they were added.
class ModifierCacheComponent final : public core::IComponent {
public:
    void AddSpecialModifierVisualInfo(std::shared_ptr<IModifierVisualInfo> info) {
        if (info) specialModifierVisualInfos.push_back(std::move(info));
    }
    const std::vector<std::shared_ptr<IModifierVisualInfo>>& GetListSpecialModifierVisualInfos() const {
        return specialModifierVisualInfos;
    }

private:
    std::vector<std::shared_ptr<IModifierVisualInfo>> specialModifierVisualInfos;
};

}  // namespace battle
