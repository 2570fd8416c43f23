#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/templates/ArenaMainTemplate.h"

namespace battle {

// The opponent's hero copy in an arena duel: the duel's right hero on the
// enemy side, untagged, driven by the champion AI of its group, lit by the
// opponents' rim light, flashing on hits, named over its head and scaled for
// the opponent's side of the player's tier.
class ArenaEnemyTemplate final : public ArenaMainTemplate {
public:
    static constexpr std::string_view Name = "ArenaEnemy";
    static constexpr std::string_view materialPath = "Materials/InGame/arena_enemy";

    using ArenaMainTemplate::ArenaMainTemplate;

    std::string GetGroup() const override;
    std::string GetTag() const override { return ""; }
    bool EnableAI() const override { return true; }
    std::shared_ptr<userdata::MainCharacterData> GetMainCharacterData() const override;
    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
};

}  // namespace battle
