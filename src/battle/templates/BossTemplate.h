#pragma once

#include <string>
#include <string_view>

#include "battle/templates/BaseMonsterTemplate.h"

namespace battle {

// A boss: tagged "b", with navigator, spawn ticket, monster id and its own
// material, no kill-target indicator and no spawn flash. Its model is the
// dungeon runtime's to keep or destroy.
class BossTemplate final : public BaseMonsterTemplate {
public:
    static constexpr std::string_view Name = "Boss";

    using BaseMonsterTemplate::BaseMonsterTemplate;

    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    std::string GetTag() const override;
    // The model stays where the dungeon runtime put it.
    void OnBuildFailed(const BaseHeroTemplateArgs&) override {}
};

}  // namespace battle
