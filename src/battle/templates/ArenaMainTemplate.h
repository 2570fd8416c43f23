#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/templates/MainCharacterTemplate.h"

namespace battle {

struct ArenaModeParameter;

// The player's hero in an arena duel: the duel's left hero with the
// champion AI of its group, never driven by the computer, scaled for the
// player's side of its tier; its inputs are recorded, or played back when
// the duel is a replay.
class ArenaMainTemplate : public MainCharacterTemplate {
public:
    static constexpr std::string_view Name = "ArenaCharacterTemplate";

    using MainCharacterTemplate::MainCharacterTemplate;

    // "MAIN_CHARACTER_ARENA_CHAMPION_<group>" whatever the duel's tier.
    std::string GetAITab() const override;
    bool EnableAI() const override { return false; }
    std::shared_ptr<userdata::MainCharacterData> GetMainCharacterData() const override;
    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;

protected:
    // The running duel's parameter; throws core::InvalidOperationError
    // outside an arena duel.
    const ArenaModeParameter& Parameter() const;
};

}  // namespace battle
