#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/view/ModifierVisualInfo.h"
#include "core/ecs/IComponent.h"

namespace skills {
class Modifier;
}

namespace battle {

// A fighter's status-icon records: one per modifier, and the records of
// states that are not modifiers (the arcane form).
class ModifierCacheComponent final : public core::IComponent {
public:
    using SpecialInfos = std::vector<std::shared_ptr<IModifierVisualInfo>>;

    // The modifier's record, made as not passive when missing.
    DefaultModifierVisualInfo& GetModifierVisualInfo(const std::shared_ptr<skills::Modifier>& modifier);
    // Makes the record passive, or makes a passive one.
    void AddPassive(const std::shared_ptr<skills::Modifier>& modifier);
    void ForceRemoveModifier(const skills::Modifier& modifier) { dict.erase(&modifier); }
    bool HasModifierVisualInfo(const skills::Modifier& modifier) const { return dict.contains(&modifier); }

    // Appends unless a record of the same kind is there.
    void AddSpecialModifierVisualInfo(std::shared_ptr<IModifierVisualInfo> info);
    // Appends without looking.
    void ForceAddSpecialModifier(std::shared_ptr<IModifierVisualInfo> info) { specials.push_back(std::move(info)); }
    // The first special record of that kind, or null.
    IModifierVisualInfo* GetSpecialModifier(ModifierVisualType type) const;
    void RemoveSpecialModifier(const IModifierVisualInfo& info);
    const SpecialInfos& GetListSpecialModifierVisualInfos() const { return specials; }

private:
    std::unordered_map<const skills::Modifier*, DefaultModifierVisualInfo> dict;
    SpecialInfos specials;
};

}  // namespace battle
