#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/templates/MainCharacterTemplate.h"

namespace battle {

// Another player's fallen hero met in a dungeon: an untagged ally driven by
// the corpse AI of its group, drawn with the corpse material, passing
// through gates on the "Corpse" layer, never hit, named over its head and
// hitting with its attack scaled by the corpse settings.
class PlayerCorpseTemplate final : public MainCharacterTemplate {
public:
    static constexpr std::string_view Name = "PlayerCorpse";
    static constexpr std::string_view materialPath = "Materials/InGame/character_corpse";
    static constexpr std::string_view kCorpseLayer = "Corpse";

    using MainCharacterTemplate::MainCharacterTemplate;

    void OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) override;
    std::string GetTag() const override { return ""; }
    // "MAIN_CHARACTER_CORPSE_<group>".
    std::string GetAITab() const override;
    bool EnableAI() const override { return true; }
    // The fallen player's own hero, from the build arguments: the corpse
    // fights with that player's loadout, not with the running player's.
    std::shared_ptr<userdata::MainCharacterData> GetMainCharacterData() const override;
};

}  // namespace battle
