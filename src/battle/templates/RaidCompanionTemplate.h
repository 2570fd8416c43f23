#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/templates/MainCharacterTemplate.h"

namespace battle {

// Another player's hero fighting beside the player in a raid-boss fight: an
// untagged ally driven by the computer, with the opponents' rim light, hit
// flashes and its name over its head, whose entity stays after its death.
class RaidCompanionTemplate final : public MainCharacterTemplate {
public:
    static constexpr std::string_view Name = "RaidCompanion";
    static constexpr std::string_view materialPath = "Materials/InGame/arena_enemy";

    using MainCharacterTemplate::MainCharacterTemplate;

    std::string GetTag() const override { return ""; }
    bool EnableAI() const override { return true; }
    // The companion's own data, from its build arguments.
    std::shared_ptr<userdata::MainCharacterData> GetMainCharacterData() const override;
    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
};

}  // namespace battle
