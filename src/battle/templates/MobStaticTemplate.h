#pragma once

#include <string_view>

#include "battle/templates/BaseMonsterTemplate.h"

namespace battle {

// A monster that does not move: navigator, spawn ticket and monster id on
// top of the monster base, its own material, no kill-target indicator, and
// its model's physics collider switched off.
class MobStaticTemplate final : public BaseMonsterTemplate {
public:
    static constexpr std::string_view Name = "mob_static";

    using BaseMonsterTemplate::BaseMonsterTemplate;

    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    void Final(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
};

}  // namespace battle
