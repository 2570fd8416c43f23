/*
 * Gives the main character's entity its AI and sets up the cooldowns of its equipped actives. The
 * AI's actions are copies of the tab's records followed by copies of the equipped relics' records.
 * OnBuild adds and starts the AI component before setting its enabled state, and fills the
 * cooldowns last from the entity's AttackComponent, which must already be there. The AI context
 * and the cooldown manager both come from the dungeon blackboard.
 */
#include <algorithm>
#include <fmt/format.h>

#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/config/NewAIAdvanceConfig.h"
#include "battle/ai/tools/AIEditorTools.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/SkillCooldownManager.h"
#include "battle/input/ActionType.h"
#include "battle/templates/HeroRunData.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/HUDMediatorComponent.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillConfigId.h"
#include "config/registry/ConfigManager.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"

namespace battle {

namespace {

constexpr std::string_view kAncientAIPrefix = "ANCIENT_";
constexpr std::string_view kAncientItemDefaultAI = "ANCIENT_ITEM_DEFAULT";

// The fighter's own copies of the tab's action records, in asset order.
std::vector<ActionConfig> ActionConfigsOf(const AIEditorTools& tools, std::string_view mobType) {
    // Copies are needed because AncientItemAction rewrites the action types; writing to the tools'
    // records would change them for every other user.
    std::vector<ActionConfig> copies;
    for (const ActionConfig* record : tools.GetActionConfigs(mobType)) copies.push_back(record->Clone());
    return copies;
}

// The tab's first record of a kind, or a new one with the defaults.
template <class Config>
Config SettingsOf(const std::vector<Config>& records, std::string_view mobType) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [mobType](const Config& record) { return record.mobType == mobType; });
    // A tab without a record still yields settings carrying its name, so the AI component gets a
    // config object either way.
    return found != records.end() ? *found : Config(std::string(mobType));
}

// "ANCIENT_" and the relic skill's name without spaces; empty for a relic
// the table has no row for.
std::string AncientAIName(const config::AncientEquipmentConfig& relics, const config::ChargedAncientSkill& ancient) {
    const auto* stat = config::AncientUtils::GetActiveSkillStat(relics, ancient.id, ancient.level);
    if (!stat) return "";
    std::string name = stat->name;
    // Only the space character is removed, so a relic skill named "Ice Wall" looks up
    // "ANCIENT_IceWall".
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return std::string(kAncientAIPrefix) + name;
}

}  // namespace

// A relic's position in the equipped list decides which button its actions press, so the order of
// that list matters here.
std::vector<ActionConfig> MainCharacterTemplate::AncientItemAction() const {
    const AIEditorTools& tools = AIBattleContext::From(Services().dungeonBlackBoard).Tools();
    const std::shared_ptr<config::ConfigManager> configManager = ConfigManager();
    const auto relics = configManager->GetConfig<config::AncientEquipmentConfig>();
    if (!relics) throw core::NullReferenceError("AncientEquipmentConfig is null");
    const std::shared_ptr<userdata::MainCharacterData> hero = GetMainCharacterData();
    if (!hero) throw core::NullReferenceError("MainCharacterData is null");

    std::vector<ActionConfig> actions;
    const std::vector<config::ChargedAncientSkill> ancients = RunData().GetListAncientSkillEquipped(*hero);
    for (std::size_t i = 0; i < ancients.size(); ++i) {
        std::vector<ActionConfig> own = ActionConfigsOf(tools, AncientAIName(*relics, ancients[i]));
        // The fallback is decided by the lookup finding no records, which covers a relic without
        // its own tab as well as one without a table row.
        if (own.empty()) own = ActionConfigsOf(tools, kAncientItemDefaultAI);
        const bool first = i == 0;
        for (ActionConfig& action : own) {
            // Press and release are set as a pair, so an action that presses one relic button also
            // releases that same one. With three relics, the first uses button 1 and the second
            // and third share button 2.
            action.actionType = first ? ActionType::CAST_SKILL_ANCIENT_1 : ActionType::CAST_SKILL_ANCIENT_2;
            action.actionTypeExit =
                first ? ActionType::CAST_SKILL_ANCIENT_1_RELEASE : ActionType::CAST_SKILL_ANCIENT_2_RELEASE;
            actions.push_back(std::move(action));
        }
    }
    return actions;
}

// A missing hero, HeroData or AttackComponent throws, and by the later checks the AI components
// are already on the entity.
void MainCharacterTemplate::OnBuild(core::Entity& entity, const BaseHeroTemplateArgs& args) {
    const core::BlackBoard& board = Services().dungeonBlackBoard;
    AIBattleContext& context = AIBattleContext::From(board);
    const std::string tab = GetAITab();
    std::vector<ActionConfig> actions = ActionConfigsOf(context.Tools(), tab);
    // Relic actions go after the tab's own, so the tab's records keep their positions at the front
    // of the list.
    for (ActionConfig& ancient : AncientItemAction()) actions.push_back(std::move(ancient));
    const std::shared_ptr<userdata::MainCharacterData> hero = GetMainCharacterData();
    if (!hero) throw core::NullReferenceError("MainCharacterData is null");

    // The action list and settings are handed over as shared const objects, and the local list is
    // moved from and must not be read afterwards. The returned reference is used again after
    // another AddComponent, so it has to stay valid across that call.
    auto& ai = entity.AddComponent(NewMonsterAIComponent(
        context, entity, std::make_shared<const std::vector<ActionConfig>>(std::move(actions)),
        std::make_shared<const NewAIDelayEnableConfig>(SettingsOf(context.Tools().delayEnable, tab)),
        std::make_shared<const NewAIAdvanceConfig>(SettingsOf(context.Tools().AdvanceConfigs, tab)), tab,
        RunData().GetListActiveSkillEquipped(*hero)));
    ai.Start();
    entity.AddComponent(AIBuffComponent());

    // The caching and HUD components are optional and skipped when absent, unlike the
    // AttackComponent below.
    if (auto* caching = entity.GetComponent<CachingComponent>()) caching->DisableFlashHit();
    if (auto* hud = entity.GetComponent<HUDMediatorComponent>()) hud->SetIsAlly(true);
    // The component is added and started even for a hero that does not fight by itself; only this
    // flag differs.
    ai.SetEnable(EnableAI());

    auto* heroData = dynamic_cast<config::HeroData*>(args.heroData.get());
    // The cast also gives null for args without hero data, so that case ends in the same error.
    if (!heroData) throw core::InvalidCastError("A hero template takes a HeroData");
    const auto* attack = entity.GetComponent<AttackComponent>();
    if (!attack) throw core::NullReferenceError("AttackComponent is null");
    InitCooldown(*heroData, *attack);
}

// The loadout is read from the template's own args, while OnBuild takes its hero from
// GetMainCharacterData. Slots count from 1 and follow the order of the equipped actives.
void MainCharacterTemplate::InitCooldown(config::HeroData& heroData, const AttackComponent& attackComponent) const {
    auto* manager =
        Services().dungeonBlackBoard.GetEntry<SkillCooldownManager*>(DungeonBlackBoardName::SKILL_COOLDOWN_MANAGER);
    if (!manager) throw core::NullReferenceError("Skill cooldown manager is null");
    const auto* heroArgs = dynamic_cast<const MainCharacterTemplateArgs*>(Args().get());
    if (!heroArgs || !heroArgs->MainCharacterData) throw core::NullReferenceError("MainCharacterData is null");
    HeroRunData& run = RunData();
    userdata::SkillEquippedData& loadout = run.GetSkillEquippedData(*heroArgs->MainCharacterData);
    const auto heroes = Heroes(*ConfigManager());
    const int32_t g = heroData.GroupId();
    const int32_t s = heroData.SubId();

    int32_t slot = 1;
    for (int32_t number : run.GetListActiveSkillEquipped(*heroArgs->MainCharacterData)) {
        const config::CharacterActiveSkillStat* stat = heroes->GetCharacterActiveSkillStat(g, s, number);
        if (!stat) {
            core::DLog::LogError(fmt::format("No active skill stat of '{0}_{1}_{2}' for its cooldown", g, s, number));
            // The slot still advances for a skill without a row, so later skills keep their
            // loadout position: if the second of three has none, the third is still set up as slot
            // 3.
            ++slot;
            continue;
        }
        const double arcane =
            stat->GetValue(config::loadout::RuneType::Arcane, loadout.GetRuneLevel(number, config::loadout::RuneType::Arcane));
        const config::WeaponActiveSkillData* weapon = heroData.FindPowerAndCooldownOfSkill(config::SkillConfigId(g, s, number));
        // A skill for which the hero data has no weapon entry gets no flat cut.
        const double cut = weapon ? weapon->CooldownReduction() : 0.0;
        // The flat cut comes off before the percentage. A value of 12 with a cut of 2 and a
        // reduction of 0.25 gives 10 × 0.75 = 7.5; a cut of 15 would give -2.25, which is raised
        // to 0.
        const double cooldown = std::max(0.0, (arcane - cut) * (1.0 - attackComponent.CurCooldownReduction()));
        manager->SetupCooldown(slot, cooldown);
        ++slot;
    }
}

}  // namespace battle
