/*
 * Shows the hero's final stats in a panel of four tables, with one row for each stat. OnViewAwake
 * builds the rows from StatDetailGroups and keeps them in subStas by stat; UpdateData later
 * generates the hero's data with its equipment, reads each value through StatDetailValue and has
 * ShowStat write it to its row. The mediator opens and closes the panel on signals and redraws it
 * after equipment changes. A new stat has to be added in three places: its group, StatDetailValue
 * and the value list in UpdateData.
 */
#include "features/equipment/CharacterStatDetail.h"

#include <fmt/format.h>

#include <array>
#include <functional>

#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/equipment/UserDataUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "ui/items/CurrentHero.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::StatType;

// The order of the groups is the order of the tables in OnViewAwake, and the first stat of each
// group becomes its headline row. The array is static, so the returned span stays valid after the
// call.
std::span<const StatDetailGroup> StatDetailGroups() {
    static const std::array<StatDetailGroup, 4> groups{{
        {"offense",
         {StatType::BONUS_ATK, StatType::BONUS_CRIT_CHANCE, StatType::BONUS_CRIT_DAMAGE,
          StatType::BONUS_DAMAGE_AGAINST_BOSS, StatType::BONUS_SKILL_CRIT_CHANCE, StatType::BONUS_SKILL_CRIT_DAMAGE,
          StatType::BONUS_DAMAGE_PVP}},
        {"defense",
         {StatType::BONUS_DEF, StatType::BONUS_MAGIC_RESIST, StatType::BONUS_DAMAGE_BLOCK,
          StatType::BONUS_MAGIC_DAMAGE_BARRIER, StatType::BONUS_BLOCK_CHANCE, StatType::BONUS_DODGE_CHANCE,
          StatType::BONUS_DAMAGE_REDUCTION, StatType::BONUS_BOSS_DAMAGE_REDUCTION}},
        {"tactic",
         {StatType::BONUS_MOV_SPD, StatType::BONUS_COOLDOWN_REDUCTION, StatType::BONUS_ITEM_DROP,
          StatType::BONUS_EXP_GAIN, StatType::BONUS_SOUL_GAIN}},
        {"survivability", {StatType::BONUS_HP, StatType::BONUS_HP_PER_HIT}},
    }};
    return groups;
}

// Gives the value before scaling; ShowStat applies the multiplier and suffix. A stat without a
// case yields 0, so a forgotten one shows as zero instead of failing.
double StatDetailValue(StatType type, const config::EntityAbilities& stats) {
    switch (type) {
        case StatType::BONUS_ATK: return stats.FinalAttack();
        case StatType::BONUS_HP_PER_HIT: return stats.FinalHpPerHit();
        case StatType::BONUS_CRIT_CHANCE: return stats.FinalCritChance();
        case StatType::BONUS_CRIT_DAMAGE: return stats.FinalCritDamage();
        case StatType::BONUS_DEF: return stats.FinalDef();
        case StatType::BONUS_MAGIC_RESIST: return stats.FinalMagicResist();
        case StatType::BONUS_DAMAGE_REDUCTION: return stats.FinalDamageReduction();
        case StatType::BONUS_BLOCK_CHANCE: return stats.FinalBlockChance();
        case StatType::BONUS_DAMAGE_BLOCK: return stats.FinalDamageBlockPerAttack();
        case StatType::BONUS_DODGE_CHANCE: return stats.FinalDodgeChance();
        case StatType::BONUS_MAGIC_DAMAGE_BARRIER: return stats.FinalMagicDamageBarrier();
        case StatType::BONUS_DAMAGE_AGAINST_BOSS: return stats.FinalDamageAgainstBoss();
        case StatType::BONUS_BOSS_DAMAGE_REDUCTION: return stats.FinalBossDamageReduction();
        case StatType::BONUS_ITEM_DROP: return stats.FinalBonusItemDropRate();
        case StatType::BONUS_EXP_GAIN: return stats.FinalBonusExpGain();
        case StatType::BONUS_SOUL_GAIN: return stats.FinalBonusSoulGain();
        case StatType::BONUS_HP: return stats.FinalHp();
        // Movement speed adds the base to its bonus: a base of 5 and a bonus of 0.5 give 5.5.
        case StatType::BONUS_MOV_SPD: return stats.MovSpd + stats.FinalBonusMovSpd();
        case StatType::BONUS_COOLDOWN_REDUCTION: return stats.FinalCooldownReduction();
        case StatType::BONUS_SKILL_CRIT_CHANCE: return stats.FinalSkilLCritChance();
        case StatType::BONUS_SKILL_CRIT_DAMAGE: return stats.FinalSkillCritDamage();
        case StatType::BONUS_DAMAGE_PVP: return stats.FinalBonusPvpDamage();
        default: return 0.0;
    }
}

// Must run before either update method, since both use the stat type and colors set here. A color
// code in brackets opens a color and [-] closes it.
void CharacterStatDetailRowView::Init(StatType type, float width, bool hasColor) {
    statType = type;
    bbcode = hasColor ? kHeadlineColor : kColor;
    parts::SetText(lb_title, "[" + bbcode + "]" + Utils::GetStatTypeLocalize(type) + "[-]");
    if (platform::ui::Widget* frame = parts::WidgetOf(widget)) frame->width = width;
    bonusBBCode = kBonusColor;
}

// The suffix stands inside the color tags, so it takes the row's color along with the number.
void CharacterStatDetailRowView::UpdateValue(double value, const std::string& ext) {
    parts::SetText(lb_value, "[" + bbcode + "]" + Utils::SubstatValueFormat(statType, value) + ext + "[-]");
}

// The colors nest: with row color A, bonus color B, formatted values 12 and 5 and the suffix %,
// the text is [A]12[B](+5)[-]%[-]. The first [-] ends the bonus color, so the suffix is back in
// the row's color.
void CharacterStatDetailRowView::UpdateValueWithBonus(double value, double bonusValue, const std::string& ext) {
    parts::SetText(lb_value, fmt::format("[{0}]{1}[{2}](+{3})[-]{4}[-]", bbcode, Utils::SubstatValueFormat(statType, value),
                                         bonusBBCode, Utils::SubstatValueFormat(statType, bonusValue), ext));
}

void CharacterStatDetail::OnViewAwake() {
    links.Resolve(Owner());
    // One table for each group, in the order of StatDetailGroups. The loop below indexes this
    // array by group, so a fifth group needs a fifth table here.
    const platform::engine::ObjectHandle* tables[] = {&table_offense, &table_defense, &table_tactic,
                                                      &table_survivability};
    const auto groups = StatDetailGroups();
    for (std::size_t group = 0; group < groups.size(); ++group)
        for (std::size_t row = 0; row < groups[group].stats.size(); ++row)
            AddStat(*tables[group], groups[group].stats[row], kRowWidth, row == 0);
    // The tables are laid out once, after their rows are in; rows added later would need another
    // layout.
    for (const auto* table : {&table_offense, &table_defense, &table_survivability, &table_tactic})
        parts::Relayout(*table);
    // Applies the stored bonus again now that the links are resolved, so the description is shown
    // or hidden to match a value set earlier.
    SetSoulLinkDropBonus(soulLinkDropBonus);
    // The button dispatches the signal instead of calling Hide, because CharacterEquipmentMediator
    // listens to it as well and brings the hero's model back.
    parts::OnClick(btn_detail, [this] {
        platform::inject::Context* context = RegisteredContext();
        if (const auto hide = context ? context->Injection().TryGet<HideCharacterStatDetailSignal>() : nullptr)
            hide->Dispatch();
    });
}

// Adds a row unless the stat has one already, so a stat listed in two groups appears just in the
// first. A row is recorded only once it is fully made, and ShowStat passes over stats without one.
void CharacterStatDetail::AddStat(const platform::engine::ObjectHandle& table, StatType type, float width,
                                  bool headline) {
    if (subStas.contains(type)) return;
    platform::engine::SceneObject* holder = table.Get();
    platform::inject::Context* context = RegisteredContext();
    platform::engine::SceneObject* made =
        holder ? MakeTemplateUnder(context ? &context->Injection() : nullptr, CharacterStatDetailRowView::kTemplatePath,
                                   *holder)
               : nullptr;
    if (made == nullptr) return;
    auto* row = made->GetComponent<CharacterStatDetailRowView>();
    if (row == nullptr) return;
    row->Init(type, width, headline);
    subStas[type] = row;
}

// Stores the bonus, unscaled, and switches the description; the item drop row itself changes at
// the next UpdateData. An empty value means no bonus, which is not the same as a bonus of 0: that
// one still shows the description.
void CharacterStatDetail::SetSoulLinkDropBonus(std::optional<double> bonus) {
    soulLinkDropBonus = bonus;
    parts::SetShown(soulLinkDesc, bonus.has_value());
}

// The panel is activated before it is filled, as UpdateData writes only to rows that OnViewAwake
// has already built.
void CharacterStatDetail::Show() {
    Owner().SetActive(true);
    UpdateData();
}

// The test looks at the whole hierarchy, so under an inactive parent the panel's own active flag
// is left as it is.
void CharacterStatDetail::Hide() {
    if (Owner().ActiveInHierarchy()) Owner().SetActive(false);
}

// A null hero stands for the current one. When there is no hero, no HeroProgress or no stats, it
// returns before writing, so the rows keep their former values.
void CharacterStatDetail::UpdateData(userdata::MainCharacterData* hero) {
    platform::inject::Context* context = RegisteredContext();
    if (hero == nullptr) hero = CurrentHero(context);
    const auto progress = context ? context->Injection().TryGet<dungeon::HeroProgress>() : nullptr;
    if (hero == nullptr || !progress) return;
    const auto data = app::UserDataUtils::GenerateHeroDataWithEquipment(*hero, progress->Level(*hero), *progress);
    const auto stats = data ? data->GetTotalStats() : nullptr;
    if (!stats) {
        core::DLog::LogError(fmt::format("The stat detail has no stats for hero group {0}", hero->groupId));
        return;
    }
    // Each value goes to its own row, so this order does not affect the result, but membership
    // does: a stat left out would keep the text its row started with.
    static constexpr std::array kValueOrder{
        StatType::BONUS_ATK,          StatType::BONUS_HP_PER_HIT,           StatType::BONUS_CRIT_CHANCE,
        StatType::BONUS_CRIT_DAMAGE,  StatType::BONUS_DEF,                  StatType::BONUS_MAGIC_RESIST,
        StatType::BONUS_DAMAGE_REDUCTION, StatType::BONUS_BLOCK_CHANCE,     StatType::BONUS_DAMAGE_BLOCK,
        StatType::BONUS_DODGE_CHANCE, StatType::BONUS_MAGIC_DAMAGE_BARRIER, StatType::BONUS_DAMAGE_AGAINST_BOSS,
        StatType::BONUS_BOSS_DAMAGE_REDUCTION, StatType::BONUS_ITEM_DROP,   StatType::BONUS_EXP_GAIN,
        StatType::BONUS_SOUL_GAIN,    StatType::BONUS_HP,                   StatType::BONUS_MOV_SPD,
        StatType::BONUS_COOLDOWN_REDUCTION, StatType::BONUS_SKILL_CRIT_CHANCE, StatType::BONUS_SKILL_CRIT_DAMAGE,
        StatType::BONUS_DAMAGE_PVP};
    for (const StatType type : kValueOrder) ShowStat(type, StatDetailValue(type, *stats));
}

void CharacterStatDetail::ShowStat(StatType type, double value) {
    const auto row = subStas.find(type);
    if (row == subStas.end()) return;
    const Utils::StatVisual visual = Utils::GetStatOnVisual(type);
    // The soul link bonus stands beside the drop rate, not summed into it, and both are scaled
    // alike. Without a bonus or a description object the row falls through to the plain form.
    if (type == StatType::BONUS_ITEM_DROP && soulLinkDropBonus && soulLinkDesc.Get() != nullptr) {
        row->second->UpdateValueWithBonus(visual.multiplier * value, visual.multiplier * *soulLinkDropBonus,
                                          visual.suffix);
        return;
    }
    row->second->UpdateValue(visual.multiplier * value, visual.suffix);
}

// Has to come before OnRegister, which adds no listeners while the binder is null.
void CharacterStatDetailMediator::Inject(const platform::inject::InjectionBinder& injected) { binder = &injected; }

void CharacterStatDetailMediator::OnRegister() {
    if (binder == nullptr) return;
    CharacterStatDetail& panel = GetView();
    // A closed panel skips the work of generating stats, since Show calls UpdateData when it
    // opens.
    auto redrawWhileOpen = [&panel] {
        if (panel.Owner().ActiveInHierarchy()) panel.UpdateData();
    };
    removals.push_back(ListenIgnoringPayload<ShowCharacterStatDetailSignal>(*binder, [&panel] { panel.Show(); }));
    removals.push_back(ListenIgnoringPayload<HideCharacterStatDetailSignal>(*binder, [&panel] { panel.Hide(); }));
    // Wearing one piece and wearing a set automatically are reported by separate signals, so both
    // are needed to keep an open panel current.
    removals.push_back(ListenIgnoringPayload<OnEquipEquipmentSuccessSignal>(*binder, redrawWhileOpen));
    removals.push_back(ListenIgnoringPayload<OnAutoEquipEquipmentSuccessSignal>(*binder, redrawWhileOpen));
}

// Empty removals stand for signals the binder did not have and are passed over. The listeners
// refer to the panel, so they must be gone before it is.
void CharacterStatDetailMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    removals.clear();
}

// Covers a mediator destroyed without OnRemove; after an earlier OnRemove the list is empty and
// nothing happens.
CharacterStatDetailMediator::~CharacterStatDetailMediator() { OnRemove(); }

void RegisterCharacterStatDetailComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CharacterStatDetail", [](SceneObject& o, const ComponentFields& f) {
        auto& panel = o.AddComponent<CharacterStatDetail>();
        dungeon::LinkAll(panel.links, f,
                         {{"table_offense", &panel.table_offense}, {"table_defense", &panel.table_defense},
                          {"table_tactic", &panel.table_tactic}, {"table_survivability", &panel.table_survivability},
                          {"btn_detail", &panel.btn_detail}, {"soulLinkDesc", &panel.soulLinkDesc}});
    });
    // AddStat looks for this component on the row template it makes, and without it the stat gets
    // no row.
    registry.Register("CharacterStatDetailRowView", [](SceneObject& o, const ComponentFields& f) {
        auto& row = o.AddComponent<CharacterStatDetailRowView>();
        dungeon::LinkAll(row.links, f, {{"widget", &row.widget}, {"lb_title", &row.lb_title}, {"lb_value", &row.lb_value}});
    });
}

}  // namespace features
