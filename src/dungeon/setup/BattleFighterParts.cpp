/*
 * Builds the parts through which fighters act on one another and on the screen, each from those
 * made before it, and publishes two of them on the blackboard. The skill tables and HUD style come
 * first, then the fighter world, the effects, and last the damage presentation that uses both
 * effects and style.
 */
#include "dungeon/setup/BattleFighterParts.h"

#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/BattleDamagePresentation.h"
#include "battle/effects/BattleEffects.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/view/HUDConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/hud/HUDConfigCheck.h"

namespace dungeon {

BattleFighterParts::BattleFighterParts(const Services& services)
    : skillTables(battle::ConfigSkillTables::FromConfig(services.configManager)),
      hudStyle(std::make_unique<battle::HUDConfig>(LoadHUDConfig(services.resources.Assets()))) {
    // The world is given the skill tables member, which is declared before it and so is destroyed
    // after it.
    fighterWorld = std::make_unique<battle::FighterWorld>(battle::FighterWorldServices{
        services.entityWorld, services.effectTable, skillTables, services.time, nullptr, &services.board, &services.resources,
        &services.sounds});
    // The board gets plain pointers here and for the HUD style; ownership stays with this object,
    // so the entries are good only while it lives.
    services.board.SetEntry<battle::FighterWorld*>(battle::FighterWorld::BLACKBOARD_KEY, fighterWorld.get());
    services.board.SetEntry<const battle::HUDConfig*>(battle::DungeonBlackBoardName::HUD_STYLE, hudStyle.get());
    effects = std::make_unique<battle::BattleEffects>(services.scene, services.resources, services.effectTable, services.board,
                                                      services.frames);
    presentation = std::make_unique<battle::BattleDamagePresentation>(battle::BattleDamagePresentation::Services{
        services.entityWorld, *effects, services.effectTable, services.sounds, *hudStyle, nullptr, services.board});
}

// Needs the complete types of the unique_ptr members, which the header only forward-declares.
BattleFighterParts::~BattleFighterParts() = default;

}  // namespace dungeon
