/*
 * Fills an inventory with trial runes and lets a scene attach the component that does it, both
 * only in builds that define GAME_DEVELOPER_TOOLS. The registered factory copies the scene's
 * fields into the component, and AddTestRunes later turns them into one AddTestRune call per rune
 * kind.
 */
#include "features/crafting/ReforgeDeveloperComponents.h"

#ifdef GAME_DEVELOPER_TOOLS

#include <fmt/format.h>

#include <string>

#include "config/economy/runes/RuneUtils.h"
#include "helpers/EnumNames.h"
#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "services/state/GameStaticData.h"
#include "userdata/records/InventoryData.h"

namespace features {

void ForgeTest::AddTestRunes(userdata::InventoryData& inventory, app::GameStaticData* playState) const {
    if (runeType != userdata::RuneType::FORGE) {
        AddTestRune(inventory, playState, runeType);
        return;
    }
    for (const userdata::RuneType type : config::RuneUtils::ForgeRuneTypes) AddTestRune(inventory, playState, type);
}

void ForgeTest::AddTestRune(userdata::InventoryData& inventory, app::GameStaticData* playState,
                            userdata::RuneType type) const {
    inventory.AddRune(type, userdata::RuneRarity::LEGENDARY, runeAmount, userdata::RewardReason::CharacterInit);
    // The stack is already filled here, so without a play state the runes are still added and just
    // the newly obtained mark is skipped.
    if (playState == nullptr) return;
    userdata::Rune obtained;
    obtained.type = type;
    obtained.rarity = userdata::RuneRarity::LEGENDARY;
    obtained.SetCount(runeAmount);
    playState->ObtainNewRune(obtained);
}

void RegisterReforgeDeveloperComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ForgeTest", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        auto& forge = object.AddComponent<ForgeTest>();
        // The component's own default is passed as the fallback, so a scene need not give the
        // amount.
        forge.runeAmount = fields.Int("runeAmount", forge.runeAmount);
        if (fields.Has("runeType")) {
            const std::string name = fields.String("runeType", "");
            const auto type = helpers::EnumValueOf<userdata::RuneType>(name);
            // A misspelt name has to fail loudly: ignoring it would leave FORGE in force and fill
            // the stacks of every reforge kind.
            if (!type) throw platform::Error(fmt::format("ForgeTest: 'runeType' is no RuneType: \"{0}\"", name));
            forge.runeType = *type;
        }
    });
}

}  // namespace features

#endif
