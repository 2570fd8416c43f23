#pragma once

#include <memory>
#include <string_view>

#include "battle/templates/MainCharacterTemplate.h"

namespace battle {

// The player's hero in a raid-boss fight: the hero template with the raid
// logic's hero.
class RaidMainTemplate final : public MainCharacterTemplate {
public:
    static constexpr std::string_view Name = "RaidMainTemplate";

    using MainCharacterTemplate::MainCharacterTemplate;

    // Throws core::InvalidOperationError outside a raid.
    std::shared_ptr<userdata::MainCharacterData> GetMainCharacterData() const override;
};

}  // namespace battle
