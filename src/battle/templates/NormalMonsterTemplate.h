#pragma once

#include <string_view>

#include "battle/templates/BaseMonsterTemplate.h"

namespace battle {

// An ordinary monster, also the template of monster types without one of
// their own: navigator, spawn ticket, monster id and kill-target indicator
// on top of the monster base, its own material, and a spawn flash two frames
// after the build (not for group 9005).
class NormalMonsterTemplate final : public BaseMonsterTemplate {
public:
    static constexpr std::string_view Name = "NormalMob";
    // Monsters whose configuration id begins with this do not flash when
    // they appear.
    static constexpr std::string_view kNoSpawnFlashGroup = "9005";

    using BaseMonsterTemplate::BaseMonsterTemplate;

    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    void Final(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
};

}  // namespace battle
