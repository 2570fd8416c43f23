/*
 * Builds and refreshes the signature and passive skill panels, where points are put into skills or
 * taken back. A container sorts the hero's skills into three rows, a row fills its cells, and a
 * cell shows one skill with its plus and minus buttons. Init runs down this chain once to make the
 * cells and must come before Show. A tap travels back up as a skill id to the container, which
 * remembers it and redraws all rows. The plus and minus buttons change nothing here: they send
 * signals, and the levels on screen follow at the next Show.
 */
#include "features/heroroster/skills/ui/SkillLevelPanels.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/heroes/SkillRows.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "features/equipment/TemplateUnder.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/heroroster/skills/ui/ActiveSkillTexts.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::CharacterPassiveSkillStat;
using config::CharacterSignatureSkillStat;
using config::ISkillStat;
using userdata::Preset;

namespace {

// An unchecked cast, as is AsPassive below. It holds only while signature rows sit in a signature
// container and passive rows in a passive one, which the template decides.
const CharacterSignatureSkillStat& AsSignature(const ISkillStat& skill) {
    return static_cast<const CharacterSignatureSkillStat&>(skill);
}
const CharacterPassiveSkillStat& AsPassive(const ISkillStat& skill) {
    return static_cast<const CharacterPassiveSkillStat&>(skill);
}

// Each preset has its own loadout, so the same skill can have different levels in PVE and PVP.
userdata::SkillEquippedData& Loadout(userdata::MainCharacterData& hero, Preset preset) {
    return config::SkillDataUtils::GetSkillEquippedData(hero, preset);
}

std::string Localised(const std::string& key, const std::string& fallback) {
    // An empty key skips the lookup, so the fallback is shown and not the result for an empty key.
    return key.empty() ? fallback : av::LocalizationText::GetString(key, true);
}

template <class Row>
std::vector<const ISkillStat*> AsRows(const std::vector<const Row*>& rows) {
    return {rows.begin(), rows.end()};
}

}  // namespace

// Copies the handles out of the cell's holder component, so those must already be resolved. That
// lets one cell template serve both kinds of skill.
void AbsSkillView::Init(const SkillScreenServices& screen, const SkillCacheObj& holder) {
    services = screen;
    lb_name = holder.lb_name;
    lb_level = holder.lb_level;
    lb_unlockLevel = holder.lb_unlockLevel;
    sp_icon = holder.sp_icon;
    btn_plus = holder.btn_plus;
    btn_minus = holder.btn_minus;
    wg_click = holder.wg_click;
    wg_select = holder.wg_select;
    wg_lock = holder.wg_lock;
    wg_level = holder.wg_level;
    // Without a click widget the whole cell takes the tap.
    parts::OnClick(wg_click.Get() ? wg_click : Owner().Handle(), [this] { Click(); });
    parts::OnClick(btn_plus, [this] { Invest(); });
    parts::OnClick(btn_minus, [this] { Divest(); });
}

// Fills the cell but leaves the select mark and the plus and minus buttons alone. A call to Select
// or UnSelect must follow to bring them in line with the new skill.
void AbsSkillView::Show(userdata::MainCharacterData& hero, const ISkillStat& skill, bool editing, Preset shown) {
    Owner().SetActive(true);
    // Kept by address, like the hero below, so both must stay alive while the cell is shown.
    skillStat = &skill;
    mainCharacterData = &hero;
    allowEdit = editing;
    preset = shown;
    hasSelect = false;
    level = GetCurrentLevel(hero, skill, shown);
    maxLevel = GetMaxLevel(skill);
    parts::SetText(lb_name, Localised(skill.localizeName, skill.name));
    parts::SetText(lb_unlockLevel,
                   "[b]" + av::LocalizationText::GetString("LV", true) + ". " + std::to_string(skill.unlockLevel));
    parts::SetText(lb_level, fmt::format("[b]{}/{}", level, maxLevel));
    auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon);
    if (icon != nullptr) dungeon::GetActiveSkillIcon(skill, *icon, services.atlases);
    // Reaching the level is enough: a skill with unlockLevel 20 is locked at hero level 19 and
    // open at 20.
    unlock = services.HeroLevel(hero) >= skill.unlockLevel;
    parts::SetShown(wg_level, unlock);
    parts::SetShown(wg_lock, !unlock);
    if (icon != nullptr) icon->grey = !unlock;
}

void AbsSkillView::Hide() {
    // With no skill set, Click, Invest and Divest do nothing on a hidden cell, and the row can't
    // take it for the selected one.
    skillStat = nullptr;
    Owner().SetActive(false);
}

void AbsSkillView::Select() {
    // In an editable, unlocked cell, level 0 of 5 shows just plus, 3 of 5 shows both and 5 of 5
    // shows just minus. A locked or read-only cell shows neither.
    parts::SetShown(btn_minus, level > 0 && unlock && allowEdit);
    parts::SetShown(btn_plus, level < maxLevel && unlock && allowEdit);
    // The icon's animation plays on the first Select after a Show or UnSelect, and repeated calls
    // don't restart it.
    if (!hasSelect) parts::PlayForward(sp_icon);
    hasSelect = true;
    parts::SetShown(wg_select, true);
}

void AbsSkillView::UnSelect() {
    parts::SetShown(wg_select, false);
    parts::SetShown(btn_minus, false);
    parts::SetShown(btn_plus, false);
    hasSelect = false;
}

void AbsSkillView::Click() {
    // Only the id is passed up. The mark moves when the container redraws its rows, not here.
    if (OnSelect && skillStat != nullptr) OnSelect(skillStat->skillId);
}

void AbsSkillView::Invest() {
    if (!allowEdit || skillStat == nullptr || mainCharacterData == nullptr) return;
    // The points left are asked for at the press and not taken from the last Show, since other
    // cells spend from the same preset.
    if (config::SkillDataUtils::GetSkillPointRemaining(*mainCharacterData, preset) <= 0) {
        services.Tooltip("NOT_ENOUGH_SKILL_POINT");
        return;
    }
    // Passes all the levels still open, not a single point: a skill at 3 of 10 sends 7.
    Invest(*skillStat, maxLevel - level, preset);
}

void AbsSkillView::Divest() {
    // The level is the one read at the last Show, so the panel must be shown again after a change
    // for this check to be right.
    if (!allowEdit || level <= 0 || skillStat == nullptr) return;
    Divest(*skillStat, preset);
}

int32_t SignatureSkillView::GetCurrentLevel(userdata::MainCharacterData& hero, const ISkillStat& skill, Preset shown) {
    return Loadout(hero, shown).GetSignatureSkillLevel(skill.skillId);
}
int32_t SignatureSkillView::GetMaxLevel(const ISkillStat& skill) {
    // The cap is the length of the row's value list, so five values give a label such as 2/5.
    return static_cast<int32_t>(AsSignature(skill).value.size());
}
void SignatureSkillView::Invest(const ISkillStat& skill, int32_t points, Preset shown) {
    services.Send<InvestSkillPointToSignatureSkillSignal>(skill.skillId, points, shown);
}
void SignatureSkillView::Divest(const ISkillStat& skill, Preset shown) {
    services.Send<DivestSkillPointFromSignatureSkillSignal>(skill.skillId, shown);
}

// The passive kind differs from the signature kind in the loadout list it reads, the row type it
// casts to and the signals it sends.
int32_t PassiveSkillView::GetCurrentLevel(userdata::MainCharacterData& hero, const ISkillStat& skill, Preset shown) {
    return Loadout(hero, shown).GetPassiveSkillLevel(skill.skillId);
}
int32_t PassiveSkillView::GetMaxLevel(const ISkillStat& skill) {
    return static_cast<int32_t>(AsPassive(skill).value.size());
}
void PassiveSkillView::Invest(const ISkillStat& skill, int32_t points, Preset shown) {
    services.Send<InvestSkillPointToPassiveSkillSignal>(skill.skillId, points, shown);
}
void PassiveSkillView::Divest(const ISkillStat& skill, Preset shown) {
    services.Send<DivestSkillPointFromPassiveSkillSignal>(skill.skillId, shown);
}

// Makes one cell in each holder of the table. It appends to the list of cells, so a second call
// would add a second set.
void AbsSkillRowView::Init(const SkillScreenServices& services) {
    links.Resolve(Owner());
    for (const platform::engine::ObjectHandle& parent : table) {
        platform::engine::SceneObject* holder = parent.Get();
        platform::engine::SceneObject* made =
            holder ? MakeTemplateUnder(services.binder, kCellTemplatePath, *holder) : nullptr;
        auto* cache = made ? made->GetComponent<SkillCacheObj>() : nullptr;
        // A holder without a usable cell is passed over, so the list can be shorter than the table
        // and later skills move up to fill the gap.
        if (cache == nullptr) continue;
        // Must come before view.Init, which copies these handles.
        cache->links.Resolve(*made);
        AbsSkillView& view = GetSkillViewType(*made);
        view.Init(services, *cache);
        // The cell calls back into this row, so the row must outlive its cells.
        view.OnSelect = [this](int32_t skillId) { Select(skillId); };
        signatureSkillViews.push_back(&view);
    }
}

// Pairs skills with cells by position and hides the cells left over. Skills beyond the last cell
// are not shown.
void AbsSkillRowView::Show(userdata::MainCharacterData& hero, const std::vector<const ISkillStat*>& skills,
                           int32_t selected, bool allowEdit, Preset preset) {
    for (std::size_t i = 0; i < signatureSkillViews.size(); ++i) {
        if (i < skills.size())
            signatureSkillViews[i]->Show(hero, *skills[i], allowEdit, preset);
        else
            signatureSkillViews[i]->Hide();
    }
    // A second pass over all cells, hidden ones included, sets the mark and the buttons that Show
    // leaves as they were. At most the cell with the selected id keeps its buttons.
    for (AbsSkillView* cell : signatureSkillViews) {
        if (cell->skillStat != nullptr && cell->skillStat->skillId == selected)
            cell->Select();
        else
            cell->UnSelect();
    }
}

void AbsSkillRowView::Select(int32_t skillId) {
    if (OnSelect) OnSelect(skillId);
}

// Adds the view that decides which levels the cell reads and which signals it sends. This is the
// one step in which the two kinds of row differ.
AbsSkillView& SignatureSkillRowView::GetSkillViewType(platform::engine::SceneObject& cell) {
    return cell.AddComponent<SignatureSkillView>();
}

AbsSkillView& PassiveSkillRowView::GetSkillViewType(platform::engine::SceneObject& cell) {
    return cell.AddComponent<PassiveSkillView>();
}

// The line's width for a number of cells: 478 for four, 329 for three, 182 for two. Any other
// count, 0 and 1 included, gets 36.
float PassiveSkillRowView::LineWidth(std::size_t skills) {
    switch (skills) {
        case 4: return 478.0f;
        case 3: return 329.0f;
        case 2: return 182.0f;
        default: return 36.0f;
    }
}

void AbsSkillContainer::Init(const SkillScreenServices& screen) {
    // Rows() reads the three row handles, so they are resolved before the loop.
    links.Resolve(Owner());
    services = screen;
    for (AbsSkillRowView* row : Rows())
        if (row != nullptr) {
            row->Init(services);
            // Replaces nothing in the cells: they report to their row, and the row reports here.
            row->OnSelect = [this](int32_t skillId) { Select(skillId); };
        }
}

// A missing row stays as a null in its place, so that position i still matches group i from
// OnShow.
std::array<AbsSkillRowView*, 3> AbsSkillContainer::Rows() const {
    return {parts::ComponentOf<AbsSkillRowView>(row_1), parts::ComponentOf<AbsSkillRowView>(row_2),
            parts::ComponentOf<AbsSkillRowView>(row_3)};
}

// Keeps the hero, the edit flag and the preset so that Select can repeat the same call with a new
// id.
void AbsSkillContainer::Show(userdata::MainCharacterData& hero, bool editing, Preset shown) {
    Owner().SetActive(true);
    allowEdit = editing;
    mainCharacterData = &hero;
    preset = shown;
    const auto rows = OnShow(hero);
    // An id of 0 stands for no choice yet, and the first skill of the first row is taken. If that
    // row is empty the id stays 0. A choice made earlier is kept across refreshes.
    if (curSkillId == 0 && !rows[0].empty()) curSkillId = rows[0].front()->skillId;
    const auto views = Rows();
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i] == nullptr) continue;
        std::vector<const ISkillStat*> shownRow = rows[i];
        // Cut to the number of cells first, so that the line below is sized for the skills that
        // can be seen.
        if (shownRow.size() > AbsSkillRowView::kCellCount) shownRow.resize(AbsSkillRowView::kCellCount);
        views[i]->Show(hero, shownRow, curSkillId, allowEdit, shown);
        if (auto* line = parts::WidgetOf(views[i]->line)) line->width = PassiveSkillRowView::LineWidth(shownRow.size());
    }
    ShowValue(shown);
}

void AbsSkillContainer::Hide() { Owner().SetActive(false); }

void AbsSkillContainer::Select(int32_t skillId) {
    curSkillId = skillId;
    // Goes through the whole of Show, since the old cell must lose its mark and the value texts
    // must change too. Before the first Show there is no hero, and the id is just remembered.
    if (mainCharacterData != nullptr) Show(*mainCharacterData, allowEdit, preset);
}

// Finds the skill by id in the hero table and not among the cells, so the texts don't depend on a
// cell having been made for it.
void AbsSkillContainer::ShowValue(Preset shown) {
    const ISkillStat* skill = mainCharacterData ? GetCurrentSkillStat(*mainCharacterData, curSkillId) : nullptr;
    if (skill == nullptr) {
        // Nothing is selected: no value is shown.
        parts::SetText(lb_current, "");
        parts::SetText(lb_next, "");
        return;
    }
    const int32_t level = GetCurrentLevel(*mainCharacterData, *skill, shown);
    const std::string description = Localised(skill->localizeDescription, "");
    // Shown to the thousandth, so table steps such as 1.05 read 5.
    const auto valueText = [&](int32_t at) {
        const double value = std::round(GetValueInVisual(*skill, at) * 1000.0) / 1000.0;
        return active_skill_texts::FormatOrLog(description, value, 0.0);
    };
    // At level 0 the left text says the skill is uninvested, while the right one gives the value
    // of level 1.
    parts::SetText(lb_current, level == 0 ? av::LocalizationText::GetString("UNINVESTED_SKILL", true) : valueText(level));
    // The cap is tested first, so no value is asked for one level past it.
    parts::SetText(lb_next, IsMaxLevel(*skill, level) ? av::LocalizationText::GetString("SKILL_MAX_LEVEL", true)
                                                      : valueText(level + 1));
}

std::array<std::vector<const ISkillStat*>, 3> SignatureSkillContainer::OnShow(userdata::MainCharacterData& hero) {
    std::array<std::vector<const ISkillStat*>, 3> rows;
    const auto heroes = services.Heroes();
    if (!heroes) return rows;
    for (const CharacterSignatureSkillStat* skill : heroes->GetAllSignatureSkillStats(hero.groupId, hero.subId)) {
        // The category's number is the row index, so each category other than Jump must be 0, 1 or
        // 2. A new category needs either a row or a skip like the one for Jump.
        const auto category = skill->GetSkillCategory();
        if (category == config::SignatureSkillCategory::Jump) continue;
        rows[static_cast<std::size_t>(category)].push_back(skill);
    }
    return rows;
}

const ISkillStat* SignatureSkillContainer::GetCurrentSkillStat(userdata::MainCharacterData& hero, int32_t skillId) {
    const auto heroes = services.Heroes();
    return heroes ? heroes->GetCharacterSignatureSkillStat(hero.groupId, hero.subId, skillId) : nullptr;
}

int32_t SignatureSkillContainer::GetCurrentLevel(userdata::MainCharacterData& hero, const ISkillStat& skill,
                                                 Preset shown) {
    return Loadout(hero, shown).GetSignatureSkillLevel(skill.skillId);
}

bool SignatureSkillContainer::IsMaxLevel(const ISkillStat& skill, int32_t level) {
    return AsSignature(skill).IsMaxLevel(level);
}

double SignatureSkillContainer::GetValueInVisual(const ISkillStat& skill, int32_t level) {
    const auto& row = AsSignature(skill);
    // The gain over level 0, scaled for display. With a base of 1.0, a level value of 1.05 and a
    // multiplier of 100, it is 100 * ((1050 - 1000) / 1000) = 5.
    return row.multiplierOnVisual * ((row.GetValue(level) * 1000.0 - row.GetValue(0) * 1000.0) / 1000.0);
}

std::array<std::vector<const ISkillStat*>, 3> PassiveSkillContainer::OnShow(userdata::MainCharacterData& hero) {
    using Code = config::PassiveSkillCode;
    std::array<std::vector<const ISkillStat*>, 3> rows;
    const auto heroes = services.Heroes();
    if (!heroes) return rows;
    for (const CharacterPassiveSkillStat* skill : heroes->GetAllPassiveSkillStats(hero.groupId, hero.subId)) {
        // Attack and critical skills go to the first row, health and defence skills to the second.
        // Any code not named here falls into the third, so a new one still appears without a
        // change.
        switch (skill->GetPassiveSkillCode()) {
            case Code::IncreaseAttack:
            case Code::IncreaseCritRate:
            case Code::IncreaseCritDmg:
            case Code::TriggerOnDealDamage: rows[0].push_back(skill); break;
            case Code::IncreaseHp:
            case Code::IncreaseDef:
            case Code::IncreaseMagicResist:
            case Code::IncreaseDmgReduction: rows[1].push_back(skill); break;
            default: rows[2].push_back(skill); break;
        }
    }
    return rows;
}

const ISkillStat* PassiveSkillContainer::GetCurrentSkillStat(userdata::MainCharacterData& hero, int32_t skillId) {
    const auto heroes = services.Heroes();
    return heroes ? heroes->GetCharacterPassiveSkillStat(hero.groupId, hero.subId, skillId) : nullptr;
}

int32_t PassiveSkillContainer::GetCurrentLevel(userdata::MainCharacterData& hero, const ISkillStat& skill,
                                               Preset shown) {
    return Loadout(hero, shown).GetPassiveSkillLevel(skill.skillId);
}

bool PassiveSkillContainer::IsMaxLevel(const ISkillStat& skill, int32_t level) {
    return AsPassive(skill).IsMaxLevel(level);
}

double PassiveSkillContainer::GetValueInVisual(const ISkillStat& skill, int32_t level) {
    const auto& row = AsPassive(skill);
    // Works like the signature version with a scale of 100. A base of 0.1, a level value of 0.3
    // and a multiplier of 100 give 100 * ((30 - 10) / 100) = 20.
    return row.multiplierOnVisual * ((row.GetValue(level) * 100.0 - row.GetValue(0) * 100.0) / 100.0);
}

namespace {

template <class Row>
void RegisterRow(platform::engine::ComponentRegistry& registry, const char* name) {
    registry.Register(name, [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& row = o.AddComponent<Row>();
        // The order of the holders in the template's table is the order in which the skills fill
        // the row.
        dungeon::LinkList(row.links, f, "table", row.table);
        dungeon::LinkAll(row.links, f, {{"line", &row.line}});
    });
}

// Both containers keep the same five handles in their shared base, so one factory serves them.
template <class Panel>
void RegisterPanel(platform::engine::ComponentRegistry& registry, const char* name) {
    registry.Register(name, [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& panel = o.AddComponent<Panel>();
        dungeon::LinkAll(panel.links, f,
                         {{"row_1", &panel.row_1}, {"row_2", &panel.row_2}, {"row_3", &panel.row_3},
                          {"lb_current", &panel.lb_current}, {"lb_next", &panel.lb_next}});
    });
}

}  // namespace

void RegisterSkillLevelPanelComponents(platform::engine::ComponentRegistry& registry) {
    // Belongs to the cell template made by AbsSkillRowView::Init, which skips a cell without it.
    // The skill views themselves are not registered here, as the rows add them in code.
    registry.Register("SkillCacheObj", [](platform::engine::SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& holder = o.AddComponent<SkillCacheObj>();
        dungeon::LinkAll(holder.links, f,
                         {{"lb_name", &holder.lb_name}, {"lb_level", &holder.lb_level},
                          {"lb_unlockLevel", &holder.lb_unlockLevel}, {"sp_icon", &holder.sp_icon},
                          {"btn_plus", &holder.btn_plus}, {"btn_minus", &holder.btn_minus},
                          {"wg_click", &holder.wg_click}, {"wg_select", &holder.wg_select},
                          {"wg_lock", &holder.wg_lock}, {"wg_level", &holder.wg_level}});
    });
    // The names are what templates use to ask for these components, so renaming a class must not
    // change its string alone.
    RegisterRow<SignatureSkillRowView>(registry, "SignatureSkillRowView");
    RegisterRow<PassiveSkillRowView>(registry, "PassiveSkillRowView");
    RegisterPanel<SignatureSkillContainer>(registry, "SignatureSkillContainer");
    RegisterPanel<PassiveSkillContainer>(registry, "PassiveSkillContainer");
}

}  // namespace features
