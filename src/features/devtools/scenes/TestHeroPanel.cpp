/*
 * Builds a test hero from typed numbers and prints its total stats. Start fills the inputs from
 * the TestDungeonTools record, collects the skill rows and connects the submits to UpdateData,
 * which runs Rebuild and logs the exceptions it throws. Rebuild makes a new account, gives its
 * hero equipment, skill levels and a pet, has the fighter data computed and only then writes the
 * typed numbers back to the record. That record is the shared state: the skill rows store their
 * levels in it, SaveSkill copies them to the hero, and GenerateData picks the equipped skills by
 * the orders it holds.
 */
#include "features/devtools/scenes/TestHeroPanel.h"

#include <algorithm>
#include <exception>
#include <memory>

#include <fmt/format.h>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/heroes/SkillRows.h"
#include "config/registry/ConfigManager.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/devtools/DevInputFields.h"
#include "features/devtools/scenes/TestDungeonSkillRows.h"
#include "features/devtools/TestDungeonTools.h"
#include "features/devtools/scenes/TestSceneServices.h"
#include "features/equipment/UserDataUtils.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"
#include "platform/ui/PopupList.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SkillEquippedData.h"
#include "userdata/UserData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace features {
namespace {

using platform::engine::ObjectHandle;
using platform::ui::parts::ComponentOf;
using platform::ui::parts::SetText;
using platform::ui::parts::TextOf;

// Reads the label back and writes it whole again, so the label itself holds the text collected so
// far. Rebuild starts with a plain SetText, without which each rebuild would add its lines below
// the last one's.
void AppendStat(const ObjectHandle& label, const std::string& text) { SetText(label, TextOf(label) + text); }

// The equipment inputs in the order a rebuild handles them.
struct EquipmentInput {
    // A pointer to member, so the table can be constant and shared by all panels; Rebuild binds it
    // to its own panel with `this->*piece.input`.
    ObjectHandle TestHeroPanel::*input;
    config::EquipmentType type;
    config::StatType mainStat;
};
// Each piece has exactly one main stat, and the typed number is its amount: 50 in the helmet input
// makes a helmet with 50 BONUS_DEF, 50 in the ring input a ring with 50 BONUS_HP.
constexpr EquipmentInput kEquipmentInputs[] = {
    {&TestHeroPanel::helmet, config::EquipmentType::HELMET, config::StatType::BONUS_DEF},
    {&TestHeroPanel::armor, config::EquipmentType::CHEST_ARMOR, config::StatType::BONUS_DEF},
    {&TestHeroPanel::pant, config::EquipmentType::PANT, config::StatType::BONUS_DEF},
    {&TestHeroPanel::weapon, config::EquipmentType::WEAPON, config::StatType::BONUS_ATK},
    {&TestHeroPanel::amulet, config::EquipmentType::AMULET, config::StatType::BONUS_HP},
    {&TestHeroPanel::ring, config::EquipmentType::RING, config::StatType::BONUS_HP},
};

// The test pet's three main stats.
constexpr float kPetMainStatValue = 1000.0f;

// For tables the caller can do without: the result may be null and has to be tested, as UpdatePet
// does.
template <class T>
std::shared_ptr<const T> Table(const TestSceneServices& services) {
    return services.configs ? services.configs->GetConfig<T>() : nullptr;
}

// For tables without which the rebuild makes no sense. The exception names the table and, during a
// rebuild, ends up in UpdateData's log line.
template <class T>
std::shared_ptr<const T> RequiredTable(const TestSceneServices& services, const char* name) {
    auto table = Table<T>(services);
    if (!table) throw std::logic_error(fmt::format("The test hero panel needs the {0} table", name));
    return table;
}

}  // namespace

// Throws core::FormatError for an empty or non-numeric text, so a caller must either run under
// UpdateData's catch or expect the exception.
int32_t TestHeroPanel::FieldNumber(const ObjectHandle& input) { return ParseWholeNumber(FieldText(input)); }

void TestHeroPanel::SetField(const ObjectHandle& input, int32_t value) {
    if (auto* field = ComponentOf<platform::ui::InputField>(input)) field->SetValue(std::to_string(value));
}

// Ties each field name to the address of the panel's own handle. The handles are usable only after
// Start has called links.Resolve, and the panel must not move while `links` holds their addresses.
void TestHeroPanel::LinkHeroFields(TestHeroPanel& panel, const platform::engine::ComponentFields& fields) {
    dungeon::LinkAll(panel.links, fields,
                     {{"groupId", &panel.groupId},         {"subId", &panel.subId},
                      {"level", &panel.level},             {"helmet", &panel.helmet},
                      {"armor", &panel.armor},             {"pant", &panel.pant},
                      {"weapon", &panel.weapon},           {"amulet", &panel.amulet},
                      {"ring", &panel.ring},               {"petGroupId", &panel.petGroupId},
                      {"petSubId", &panel.petSubId},       {"PopupList", &panel.PopupList},
                      {"lb_difficulty", &panel.lb_difficulty}, {"lb_stat", &panel.lb_stat},
                      {"btn_back", &panel.btn_back},       {"table_signature", &panel.table_signature},
                      {"table_passive", &panel.table_passive}});
}

// The order here is the order of the lines in the stat label. All values are widened to double so
// that one format can print them.
std::vector<std::pair<std::string, double>> TestHeroPanel::StatLines(const config::EntityAbilities& s) {
    return {{"HP", s.HP},
            {"Def", s.Def},
            {"Atk", s.Atk},
            {"CritChance", s.CritChance},
            {"SkillCritChance", s.SkillCritChance},
            {"CritDamage", s.CritDamage},
            {"SkillCritDamage", s.SkillCritDamage},
            {"MagicResist", s.MagicResist},
            {"DamageReduction", s.DamageReduction},
            {"DamageAmplification", s.DamageAmplification},
            {"DamageBlockPerAttack", s.DamageBlockPerAttack},
            {"MagicDamageBarrier", s.MagicDamageBarrier},
            {"BonusItemDropRate", s.BonusItemDropRate},
            {"BonusExpGain", s.BonusExpGain},
            {"BonusSoulGain", s.BonusSoulGain},
            {"KnockbackWeight", s.KnockbackWeight},
            {"KnockdownWeight", s.KnockdownWeight},
            {"BonusAttack", s.BonusAttack},
            {"BonusCritDamage", s.BonusCritDamage},
            {"BonusCritChance", s.BonusCritChance},
            {"BonusSkillDamage", s.BonusSkillDamage},
            {"BonusDamageBlockPerAttack", s.BonusDamageBlockPerAttack},
            {"BonusDef", s.BonusDef},
            {"BonusMagicResist", s.BonusMagicResist},
            {"BonusHpPerHit", s.BonusHpPerHit},
            {"BonusHp", s.BonusHp},
            {"BonusHpPercent", s.BonusHpPercent},
            {"BonusDamageAgainstBoss", s.BonusDamageAgainstBoss},
            {"BonusDamagePvP", s.BonusDamagePvP},
            {"BonusAttackSpeed", s.BonusAttackSpeed},
            {"BonusCooldownReduction", s.BonusCooldownReduction},
            {"BonusAttackPercent", s.BonusAttackPercent},
            {"BonusDefPercent", s.BonusDefPercent},
            {"BlockChance", s.BlockChance},
            {"HpRecoveryPerSecond", s.HpRecoveryPerSecond},
            {"LifeSteal", s.LifeSteal},
            {"MissChance", s.MissChance},
            {"BonusMovSpd", s.BonusMovSpd},
            {"DodgeChance", s.DodgeChance},
            {"BossDamageReduction", s.BossDamageReduction},
            {"AtkSpd", s.AtkSpd},
            {"MovSpd", s.MovSpd},
            {"BonusHpPercentPerKill", s.BonusHpPercentPerKill}};
}

// The order matters: links are resolved before any handle is read, the services are checked before
// anything uses them, and the rows are collected and connected before the first rebuild fills
// them.
void TestHeroPanel::Start() {
    links.Resolve(Owner());
    // Only the raw pointer is kept, so the panel relies on the service being owned elsewhere for
    // as long as the panel is used.
    services_ = core::Service::Get<TestSceneServices>().get();
    if (services_ == nullptr || services_->testDungeonTools == nullptr || !services_->configs) {
        core::DLog::LogError("A test hero panel was loaded without its services or its tool record");
        // Leaving here keeps started_ false and connects no control, so later enablings do nothing
        // and neither Back nor a rebuild can be reached from the inputs.
        return;
    }
    TestDungeonTools& tools = *services_->testDungeonTools;
    if (services_->useTestAccount) services_->useTestAccount(app::UserDataUtils::InitDataTest(1, 1, *services_->configs));
    // The rows active now, in the order of the object tree.
    activeSkills.clear();
    // Position in these lists decides which skill a row shows, so a row skipped as inactive moves
    // the ones after it up by one. They must be filled before the first rebuild, because that
    // hides surplus rows and those would then be missed for good.
    signatureSkillViews.clear();
    passiveSkills.clear();
    for (const auto& row : platform::engine::ComponentsInChildren<TestDungeonActiveSkill>(Owner()))
        if (row->Owner().ActiveInHierarchy()) activeSkills.push_back(row.get());
    if (platform::engine::SceneObject* table = table_signature.Get()) {
        for (const auto& row : platform::engine::ComponentsInChildren<TestDungeonSignatureSkillView>(*table))
            if (row->Owner().ActiveInHierarchy()) signatureSkillViews.push_back(row.get());
    }
    // Passive rows are collected as signature views, which is what lets UpdateSkill2 and the
    // connecting loop below treat both lists alike.
    if (platform::engine::SceneObject* table = table_passive.Get()) {
        for (const auto& row : platform::engine::ComponentsInChildren<TestDungeonPassiveSkill>(*table))
            if (row->Owner().ActiveInHierarchy()) passiveSkills.push_back(row.get());
    }
    platform::ui::parts::OnClick(btn_back, [this] { Back(); });
    // The inputs take the record's numbers before their submit handlers are added, so the first
    // rebuild reads back what the record held.
    SetField(groupId, tools.groupdId);
    SetField(subId, tools.subId);
    SetField(level, tools.level);
    SetField(helmet, tools.helmetStat);
    SetField(armor, tools.armorStat);
    SetField(pant, tools.pantStat);
    SetField(weapon, tools.weaponStat);
    SetField(amulet, tools.amuletStat);
    SetField(ring, tools.ringStat);
    SetField(petGroupId, tools.petGroupId);
    SetField(petSubId, tools.petSubId);
    for (const ObjectHandle* input : {&groupId, &subId, &petGroupId, &petSubId, &level, &helmet, &armor, &pant, &weapon,
                                      &amulet, &ring})
        RebuildOnSubmit(*input);
    StartOwnControls(tools);
    if (auto* list = ComponentOf<platform::ui::PopupList>(PopupList)) {
        // A new choice changes only the label and sets off no rebuild. Difficulty later parses
        // that label, so its text has to stay the list's value.
        list->onChange.Add([this, list] { SetText(lb_difficulty, list->Value()); });
        // Sets the label once by hand, since the handler above covers only later changes.
        SetText(lb_difficulty, list->Value());
    }
    for (TestDungeonActiveSkill* row : activeSkills) {
        row->tools = &tools;
        row->UpdateData.Add([this] { UpdateData(false); });
        // A submit in one row stores the orders of all shown rows, so numbers typed elsewhere but
        // not yet submitted are taken along.
        row->updateOrder.Add([this] {
            for (TestDungeonActiveSkill* each : activeSkills)
                if (each->Shows()) each->UpdateOrder();
        });
        row->updateRune.Add([this] {
            // Each level that passes its bound raises UpdateData again from inside UpdateRune, so
            // one submit can rebuild the hero several times: two shown rows with three valid
            // levels each make six rebuilds, and the submitting row's own raise a seventh.
            for (TestDungeonActiveSkill* each : activeSkills)
                if (each->Shows()) each->UpdateAllRune();
        });
    }
    // These rows need no shared store event: each one stores its single level itself in
    // ChangeLevel before it raises UpdateData.
    for (auto* views : {&signatureSkillViews, &passiveSkills}) {
        for (TestDungeonSignatureSkillView* row : *views) {
            row->tools = &tools;
            row->UpdateData.Add([this] { UpdateData(false); });
        }
    }
    started_ = true;
    // The only rebuild with `true`: it copies the levels and orders from the record into the rows.
    // UpdateData catches the exceptions of a failed rebuild, so GenerateSave is reached after one
    // as well.
    UpdateData(true);
    GenerateSave();
}

void TestHeroPanel::OnEnable() {
    // The first enabling comes before Start, which fills the inputs itself.
    if (!started_) return;
    GenerateSave();
}

void TestHeroPanel::Back() {
    // services_ is not tested here because the button is connected only after Start has found the
    // services; the scene loader itself is optional.
    if (services_->loadDevScene) services_->loadDevScene();
}

void TestHeroPanel::RebuildOnSubmit(const ObjectHandle& input) {
    if (auto* field = ComponentOf<platform::ui::InputField>(input)) field->onSubmit.Add([this] { UpdateData(false); });
}

// Looked up at each call and not cached, because every rebuild hands over a new account. Null when
// there is no account or it has no current hero.
userdata::MainCharacterData* TestHeroPanel::CurrentHero() const {
    const auto account = core::Service::Get<userdata::UserData>();
    return account ? account->GetCurrentCharacterData() : nullptr;
}

// The boundary for errors: Rebuild and its helpers report bad input or missing data by throwing,
// and here that becomes one log line. The numbers Rebuild writes to the record come at its end, so
// after an exception raised before that point the record still has the hero, equipment and pet
// numbers it had before.
void TestHeroPanel::UpdateData(bool isInit) {
    if (services_ == nullptr) return;
    try {
        Rebuild(isInit);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The test hero was not rebuilt: {0}", error.what()));
    }
}

void TestHeroPanel::Rebuild(bool isInit) {
    TestDungeonTools& tools = *services_->testDungeonTools;
    config::ConfigManager& configs = *services_->configs;
    // The hero and pet numbers are parsed before anything is changed, so a bad text in one of them
    // leaves the label and the account as they were. The equipment inputs are parsed later, in the
    // loop over the pieces.
    const int32_t group = FieldNumber(groupId);
    const int32_t sub = FieldNumber(subId);
    const int32_t heroLevel = FieldNumber(level);
    const int32_t petGroup = FieldNumber(petGroupId);
    const int32_t petSub = FieldNumber(petSubId);
    SetText(lb_stat, fmt::format("Group: {0}", group));
    AppendStat(lb_stat, fmt::format("\nSubId: {0}", sub));
    AppendStat(lb_stat, fmt::format("\nLevel: {0}", heroLevel));

    // A new account per rebuild means that the pieces and the pet added below do not pile up in
    // one inventory from submit to submit.
    if (services_->useTestAccount) services_->useTestAccount(app::UserDataUtils::InitDataTest(group, sub, configs));
    // Must follow the account change, or the numbers would go to the hero of the former account.
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) throw std::logic_error(fmt::format("The hero tables make no hero of group {0}, sub-id {1}", group, sub));
    hero->groupId = group;
    hero->subId = sub;
    // The level is set through experience: the hero gets the amount needed to reach the typed
    // level.
    hero->SetExp(app::UserDataUtils::GetExpNeedToUpToLevel(group, sub, heroLevel, configs));
    userdata::InventoryData* inventory = hero->GetInventoryData();
    userdata::CharacterEquippedEquipmentData* worn = hero->GetCharacterEquippedEquipmentData();
    if (inventory == nullptr || worn == nullptr) throw std::logic_error("The test hero has no inventory");
    for (const EquipmentInput& piece : kEquipmentInputs) {
        if (auto made = GenerateEquipmentData(piece.type, piece.mainStat, this->*piece.input)) {
            // A piece has to be in the inventory before it can be worn, since it is equipped by
            // the collect id that adding it returns.
            const int32_t collectId = inventory->AddNewEquipment(*made).collectID;
            worn->EquipEquipment(piece.type, collectId, config::SlotType::DEFAULT);
        } else {
            // An input of 0 or less means no piece, so the slot is emptied, whatever the new
            // account may have put there.
            worn->UnEquipEquipment(piece.type, config::SlotType::DEFAULT);
        }
    }
    EquipAncients(*hero);
    UpdateSkill(group, sub, heroLevel, isInit);
    // Has to come before the fighter data and the skill text below, as both are made from the hero
    // that receives the levels here.
    SaveSkill(group, sub, heroLevel);
    UpdatePet(*hero, petGroup, petSub);

    if (services_->progress == nullptr) throw std::logic_error("The test hero panel needs the hero's progress");
    const auto data = app::UserDataUtils::GenerateHeroDataWithEquipment(*hero, heroLevel, *services_->progress);
    if (!data) throw std::logic_error(fmt::format("No fighter data for hero group {0}", group));
    const auto stats = data->GetTotalStats();
    std::string lines;
    // Up to 15 significant digits without trailing zeros: 1500.0 prints as 1500 and 0.25 as 0.25.
    for (const auto& [name, value] : StatLines(*stats)) lines += fmt::format("\n{0}: {1:.15g}", name, value);
    AppendStat(lb_stat, lines);
    AppendStat(lb_stat, GetSkillDesc(group, sub, heroLevel, hero->GetPreset(userdata::Preset::PVE).GetSkillEquippedData()));

    // Reached only when the whole hero could be built. Until here the record may still name the
    // previous hero, which is why the helpers above take the group, sub-id and level as arguments.
    tools.groupdId = group;
    tools.subId = sub;
    tools.level = heroLevel;
    tools.helmetStat = FieldNumber(helmet);
    tools.armorStat = FieldNumber(armor);
    tools.pantStat = FieldNumber(pant);
    tools.weaponStat = FieldNumber(weapon);
    tools.amuletStat = FieldNumber(amulet);
    tools.ringStat = FieldNumber(ring);
    tools.petGroupId = FieldNumber(petGroupId);
    tools.petSubId = FieldNumber(petSubId);
    StoreAncients(tools);
}

// Makes a piece with the typed number as its one main stat, or none for a number below 1. The
// number becomes a float, which is exact up to 16777216; 16777217 already rounds to that value.
std::optional<userdata::EquipmentConfigId> TestHeroPanel::GenerateEquipmentData(config::EquipmentType equipmentType,
                                                                                   config::StatType statType,
                                                                                   const ObjectHandle& input) {
    const int32_t value = FieldNumber(input);
    if (value < 1) return std::nullopt;
    userdata::EquipmentConfigId made;
    made.FakeData(equipmentType, config::EquipmentTier::ONE, config::Rarity::COMMON,
                  userdata::EquipmentStat{static_cast<float>(value), statType}, {});
    // Fetched only once a piece is really wanted, so a hero without equipment can be built without
    // the visual table.
    const auto visuals = RequiredTable<config::EquipmentVisualConfig>(*services_, "equipment visual");
    config::EquipmentTools::ValidateEquipmentHasGenerated(made, *visuals, "equipment", nullptr,
                                                          platform::engine::EngineRandom());
    return made;
}

// Unlike the other steps of a rebuild, a pet that cannot be made is no reason to stop: it is
// logged, the pet slot is emptied and the stats are computed without one. A missing table takes
// the same path as an unknown id. The hero must have an inventory, which Rebuild has checked.
void TestHeroPanel::UpdatePet(userdata::MainCharacterData& mainCharacterData, int32_t petGroup, int32_t petSub) {
    const auto pets = Table<config::PetConfig>(*services_);
    const auto looks = Table<config::PetVisualConfig>(*services_);
    if (!pets || !looks || pets->FindHeroAdvanceStats(petGroup, petSub) == nullptr) {
        core::DLog::LogError(fmt::format("Not found pet id: {0} {1}", petGroup, petSub));
        mainCharacterData.GetPetEquippedData().UnEquipPet();
        return;
    }
    userdata::PetConfigId pet;
    pet.visualId = looks->GetPetVisualAvailableInfoFromId(petGroup, petSub).visualId;
    pet.mainStat = {{kPetMainStatValue, config::StatType::BONUS_ATK},
                    {kPetMainStatValue, config::StatType::BONUS_HP},
                    {kPetMainStatValue, config::StatType::BONUS_DEF}};
    // As with equipment, the pet is added first and then equipped by the collect id it was given.
    const int32_t collectId = mainCharacterData.GetInventoryData()->AddNewPet(pet).collectID;
    mainCharacterData.GetPetEquippedData().EquipPet(collectId);
}

// Copies the record's levels for the skills available at this hero level into the PVE preset.
// Levels of skills that are still locked stay in the record and are not copied, so they take
// effect in a rebuild at a higher hero level.
void TestHeroPanel::SaveSkill(int32_t group, int32_t sub, int32_t heroLevel) {
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) return;
    TestDungeonTools& tools = *services_->testDungeonTools;
    const auto heroes = RequiredTable<config::HeroConfig>(*services_, "hero");
    userdata::SkillEquippedData& skills = hero->GetPreset(userdata::Preset::PVE).GetSkillEquippedData();
    using config::loadout::RuneType;
    for (const config::CharacterActiveSkillStat* stat :
         config::SkillDataUtils::GetListActiveSkillAvailableWithLevel(group, sub, heroLevel, *heroes)) {
        for (const RuneType rune : {RuneType::Power, RuneType::Arcane, RuneType::Tactic})
            skills.SetRuneLevel(stat->skillId, rune, tools.GetActiveSkillRuneLevel(group, sub, stat->skillId, rune));
    }
    for (const config::CharacterSignatureSkillStat* stat :
         config::SkillDataUtils::GetListSignatureSkillStatsAvailableWithLevel(group, sub, heroLevel, *heroes))
        skills.SetSignatureSkillLevel(stat->skillId, tools.GetSignatureSkillLevel(group, sub, stat->skillId));
    for (const config::CharacterPassiveSkillStat* stat :
         config::SkillDataUtils::GetListPassiveSkillAvailableWithLevel(group, sub, heroLevel, *heroes))
        skills.SetPassiveSkillLevel(stat->skillId, tools.GetPassiveSkillLevel(group, sub, stat->skillId));
}

// Prints the levels from the equipped data and not from the record, so the text shows what the
// hero really received. For hero group 1, sub-id 2, a signature skill with id 30 at level 4 gets a
// line ending in "(1_2_30): 4".
std::string TestHeroPanel::GetSkillDesc(int32_t group, int32_t sub, int32_t heroLevel, userdata::SkillEquippedData& data) {
    const auto heroes = RequiredTable<config::HeroConfig>(*services_, "hero");
    using config::loadout::RuneType;
    std::string text = "\n\n-------ACTIVE SKILL-------";
    for (const config::CharacterActiveSkillStat* stat :
         config::SkillDataUtils::GetListActiveSkillAvailableWithLevel(group, sub, heroLevel, *heroes)) {
        text += fmt::format("\n{0} ({1}_{2}_{3}) : Power ({4}),Arcane ({5}),Tactic ({6})", stat->GetLocalizedName(), group,
                            sub, stat->skillId, data.GetRuneLevel(stat->skillId, RuneType::Power),
                            data.GetRuneLevel(stat->skillId, RuneType::Arcane),
                            data.GetRuneLevel(stat->skillId, RuneType::Tactic));
    }
    text += "\n\n--------SIGNATURE SKILL-------";
    for (const config::CharacterSignatureSkillStat* stat :
         config::SkillDataUtils::GetListSignatureSkillStatsAvailableWithLevel(group, sub, heroLevel, *heroes)) {
        text += fmt::format("\n{0} ({1}_{2}_{3}): {4}", stat->GetLocalizedName(), group, sub, stat->skillId,
                            data.GetSignatureSkillLevel(stat->skillId));
    }
    text += "\n\n--------PASSIVE SKILL-------";
    for (const config::CharacterPassiveSkillStat* stat :
         config::SkillDataUtils::GetListPassiveSkillAvailableWithLevel(group, sub, heroLevel, *heroes)) {
        text += fmt::format("\n{0} ({1}_{2}_{3}): {4}", stat->GetLocalizedName(), group, sub, stat->skillId,
                            data.GetPassiveSkillLevel(stat->skillId));
    }
    return text;
}

// Shows all skills of the hero, locked ones included, unlike SaveSkill, which takes only the
// available ones; a locked skill's level can thus be typed ahead. The rows keep the stat pointers
// after the local table handle is gone, so the stats must stay loaded elsewhere.
void TestHeroPanel::UpdateSkill(int32_t group, int32_t sub, int32_t characterlevel, bool init) {
    TestDungeonTools& tools = *services_->testDungeonTools;
    const auto heroes = RequiredTable<config::HeroConfig>(*services_, "hero");
    const auto actives = heroes->GetAllCharacterActiveSkillStats(group, sub);
    for (std::size_t i = 0; i < activeSkills.size(); ++i) {
        TestDungeonActiveSkill& row = *activeSkills[i];
        // With five rows and three skills, the rows at index 3 and 4 are hidden; skills beyond the
        // last row are not shown.
        if (i >= actives.size()) {
            row.Hide();
            continue;
        }
        const config::CharacterActiveSkillStat& stat = *actives[i];
        // Inputs are filled from the record on the first rebuild only; later ones would otherwise
        // replace text that has not been submitted yet.
        if (init) {
            using config::loadout::RuneType;
            SetField(row.powerLevel, tools.GetActiveSkillRuneLevel(group, sub, stat.skillId, RuneType::Power));
            SetField(row.arcaneLevel, tools.GetActiveSkillRuneLevel(group, sub, stat.skillId, RuneType::Arcane));
            SetField(row.tacticLevel, tools.GetActiveSkillRuneLevel(group, sub, stat.skillId, RuneType::Tactic));
            SetField(row.order, tools.GetActiveSkillOrder(group, sub, stat.skillId));
        }
        row.Show(stat, characterlevel);
    }
    UpdateSkill2(tools, characterlevel, init, SeprateSignatureSkill(heroes->GetAllSignatureSkillStats(group, sub)),
                 signatureSkillViews);
    UpdateSkill2(tools, characterlevel, init, SeperatePassiveSkill(heroes->GetAllPassiveSkillStats(group, sub)),
                 passiveSkills);
}

int32_t TestHeroPanel::OrderOf(const config::CharacterActiveSkillStat& stat) const {
    return services_->testDungeonTools->GetActiveSkillOrder(stat.groupId, stat.subId, stat.skillId);
}

// Fills the PVE skill slots by the typed orders. Hero and level come from the record and not from
// the inputs, so it describes the last hero that was rebuilt without an error.
void TestHeroPanel::GenerateData() {
    userdata::MainCharacterData* hero = CurrentHero();
    if (hero == nullptr) return;
    const TestDungeonTools& tools = *services_->testDungeonTools;
    const auto heroes = RequiredTable<config::HeroConfig>(*services_, "hero");
    auto available = config::SkillDataUtils::GetListActiveSkillAvailableWithLevel(tools.groupdId, tools.subId,
                                                                                 tools.level, *heroes);
    std::vector<const config::CharacterActiveSkillStat*> ultimates;
    for (const config::CharacterActiveSkillStat* stat : available)
        if (config::SkillDataUtils::IsUltimateSkill(std::to_string(stat->skillId))) ultimates.push_back(stat);
    const auto byOrder = [this](const config::CharacterActiveSkillStat* a, const config::CharacterActiveSkillStat* b) {
        return OrderOf(*a) < OrderOf(*b);
    };
    // Lower orders come first. Stable, so skills with equal orders keep the order of the available
    // list and the slots do not change from call to call.
    std::stable_sort(available.begin(), available.end(), byOrder);
    std::stable_sort(ultimates.begin(), ultimates.end(), byOrder);
    userdata::SkillEquippedData& skills = hero->GetPreset(userdata::Preset::PVE).GetSkillEquippedData();
    const std::size_t slots = std::min<std::size_t>(available.size(), 3);
    // Slots 0 to 2 take the first three: orders 2, 0, 1 and 5 for skills A, B, C and D put B, C
    // and A there and leave D out. With fewer skills the remaining slots are not touched.
    for (std::size_t i = 0; i < slots; ++i) skills.EquipSkill(available[i]->skillId, static_cast<int32_t>(i));
    // Slot 3 is for the ultimate skill with the lowest order; without an available ultimate it is
    // left as it is.
    if (!ultimates.empty()) skills.EquipSkill(ultimates.front()->skillId, 3);
}

// The label's text is the only source, so it must be the exact name of an enum value. Any other
// text is logged and counts as NORMAL, so callers get a usable difficulty in either case.
config::ScenarioDifficulty TestHeroPanel::Difficulty() {
    if (const auto parsed = helpers::EnumValueOf<config::ScenarioDifficulty>(TextOf(lb_difficulty))) return *parsed;
    core::DLog::LogError("Parse difficulty error");
    return config::ScenarioDifficulty::NORMAL;
}

}  // namespace features
