#pragma once

#include <string>
#include <string_view>

#include "battle/templates/BaseMonsterTemplate.h"

namespace battle {

// A mini-boss: as an ordinary monster without the spawn flash, tagged
// "mb_1" to "mb_4" by its level's type.
class MiniBossTemplate final : public BaseMonsterTemplate {
public:
    static constexpr std::string_view Name = "miniBoss";

    using BaseMonsterTemplate::BaseMonsterTemplate;

    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    // Of the build in progress: "miniboss_2" "mb_2", "miniboss_3" "mb_3",
    // "miniboss_4" "mb_4", any other type (or none) "mb_1".
    std::string GetTag() const override;
    static std::string_view TagOfType(std::string_view levelType);
};

}  // namespace battle
