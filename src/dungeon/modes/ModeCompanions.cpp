/*
 * Builds, keeps and hands out the objects a battle mode needs beside its own logic. The
 * constructor checks the services and makes what needs no battle; Make later runs the three makers
 * with the battle's binder, and until then the screen, win and lose accessors throw.
 * CompanionModeLogic builds on this and adds two checks for the modes' table lookups.
 */
#include "dungeon/modes/ModeCompanions.h"

#include <fmt/format.h>

#include <utility>

#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/modes/adventure/DefaultDungeonStartLogic.h"
#include "dungeon/ports/AdventurePlayState.h"
#include "dungeon/ports/GameStaticData.h"
#include "platform/Error.h"

namespace dungeon {

namespace {

// NotNullReference checks pointers, and a std::function is not one, so an empty maker is reported
// by checking a null pointer under the maker's name.
void RequireMaker(bool present, const char* name) {
    if (!present) core::NotNullReference::Check(static_cast<const void*>(nullptr), name);
}

}  // namespace

ModeCompanions::ModeCompanions(ModeServices given) : services(std::move(given)) {
    core::NotNullReference::Check(services.playState, "GameStaticData");
    core::NotNullReference::Check(services.battleCounter, "AdventurePlayState");
    core::NotNullReference::Check(services.modeState, "ModePlayState");
    core::NotNullReference::Check(services.equipmentVisuals, "EquipmentVisualRules");
    RequireMaker(static_cast<bool>(services.makeInterfaceLogic), "makeInterfaceLogic");
    RequireMaker(static_cast<bool>(services.makeWinLogic), "makeWinLogic");
    RequireMaker(static_cast<bool>(services.makeLoseLogic), "makeLoseLogic");
    // Dereferences equipmentVisuals, so it must stay below the null checks.
    visuals = std::make_unique<DefaultEquippedEquipmentVisualInfo>(*services.equipmentVisuals);
    startLogic = std::make_shared<DefaultDungeonStartLogic>();
}

// Defaulted here because the header only forward-declares DefaultEquippedEquipmentVisualInfo, and
// unique_ptr needs the complete type to delete it.
ModeCompanions::~ModeCompanions() = default;

// A second call replaces the three objects and destroys the earlier ones, so references taken from
// the accessors before it dangle. A maker's null result is stored as it is and shows only when its
// accessor is called.
void ModeCompanions::Make(IBattleModeLogic& mode, platform::inject::InjectionBinder& battle) {
    interfaceLogic = services.makeInterfaceLogic(mode, battle);
    winLogic = services.makeWinLogic(mode, battle);
    loseLogic = services.makeLoseLogic(mode, battle);
}

IBattleInterfaceLogic& ModeCompanions::Interface() {
    core::NotNullReference::Check(interfaceLogic.get(), "IBattleInterfaceLogic");
    return *interfaceLogic;
}

IOnBattleWinLogic& ModeCompanions::Win() {
    core::NotNullReference::Check(winLogic.get(), "IOnBattleWinLogic");
    return *winLogic;
}

IOnBattleLoseLogic& ModeCompanions::Lose() {
    core::NotNullReference::Check(loseLogic.get(), "IOnBattleLoseLogic");
    return *loseLogic;
}

IEquippedEquipmentVisualInfo& ModeCompanions::Visuals() { return *visuals; }

std::shared_ptr<config::ConfigManager> ModeCompanions::Configs() const {
    std::shared_ptr<config::ConfigManager> configs = services.playState->GetConfigManager();
    core::NotNullReference::Check(configs.get(), "ConfigManager");
    return configs;
}

void ModeCompanions::CountBattle() { services.battleCounter->SetBattleCount(services.battleCounter->BattleCount() + 1); }

void CompanionModeLogic::RequireOwnTables(const std::shared_ptr<config::ConfigManager>& kept,
                                          const config::ConfigManager& asked) const {
    // Compares addresses, not contents: another registry with equal tables is refused, and so is
    // any registry while kept is null.
    if (kept.get() != &asked) throw platform::Error("A battle mode builds monsters from its own tables only");
}

const config::Stage& CompanionModeLogic::FoundStage(bool found, const config::Stage* stage, const char* table,
                                                    int32_t stageId) {
    // Both signs of a miss count, so a lookup that reports success but leaves the row null throws
    // too. With table "raid" and stage 7 the text is "The raid table has no stage 7".
    if (!found || stage == nullptr) throw platform::Error(fmt::format("The {0} table has no stage {1}", table, stageId));
    return *stage;
}

}  // namespace dungeon
