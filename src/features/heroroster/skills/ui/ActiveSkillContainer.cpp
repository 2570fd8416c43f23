/*
 * Draws the active skill panel: a grid of skill cells, the chosen skill's description, the line
 * about the worn weapon's bonus and the rune panel. Init builds the cells and has to come before
 * Show, which stores the hero, preset and edit flag, refills the cells through UpdateData and then
 * runs SelectSkill. A tap on a cell comes back to SelectSkill through a callback, so opening the
 * panel and tapping share one path to the texts and runes. Cells keep plain pointers to rows of
 * the hero table, and the container a plain pointer to the hero, so both must outlive their use
 * here.
 */
#include "features/heroroster/skills/ui/ActiveSkillContainer.h"

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentGenerationConfig.h"
#include "config/economy/equipment/EquipmentSkillInfo.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "features/equipment/HeroWornEquipment.h"
#include "features/equipment/TemplateUnder.h"
#include "features/heroroster/skills/ui/ActiveSkillRuneContainer.h"
#include "features/heroroster/skills/ui/ActiveSkillTexts.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/items/EquipmentUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::loadout::RuneType;

namespace {

// The bracketed tags are label markup. With "LV" translated as "Lv", level 12 becomes "[b]Lv.
// 12[/b]".
std::string LevelText(int32_t level) {
    return "[b]" + av::LocalizationText::GetString("LV", true) + ". " + std::to_string(level) + "[/b]";
}

void SetGrey(const platform::engine::ObjectHandle& part, bool grey) {
    if (auto* sprite = parts::ComponentOf<platform::ui::Sprite>(part)) sprite->grey = grey;
}

// The worn weapon's skill that enhances this one, with its stats; none
// without the tables or such a weapon.
struct WeaponSkill {
    config::EquipmentSkillInfo info;
    active_skill_texts::WeaponBonus bonus;
    bool enhanced = false;
};

// Two lookups must succeed: the worn equipment has a skill matching this one, and the drop table
// has stats for it. Callers test enhanced and not info, because info may already be filled when
// the second lookup finds nothing.
WeaponSkill WeaponSkillOf(const SkillScreenServices& services, const userdata::MainCharacterData& hero,
                          const config::CharacterActiveSkillStat& skill) {
    WeaponSkill found;
    const auto configs = services.Configs();
    if (!configs || !config::EquipmentTools::GetEquipmentSkilInfoWithSkill(hero, skill, *configs, found.info))
        return found;
    const auto drops = config::EquipmentGenerationConfig::GetEquipmentGenerationConfig(*configs, hero.groupId, hero.subId);
    const auto* stats = drops ? drops->FindWeaponActiveSkillStats(found.info) : nullptr;
    if (stats == nullptr) return found;
    found.enhanced = true;
    found.bonus = {stats->power, stats->cooldownReduction};
    return found;
}

}  // namespace

void SkillItemView::Show(const SkillScreenServices& services, const userdata::MainCharacterData& hero,
                         const config::CharacterActiveSkillStat& skill, const userdata::ActiveSkillRuneData& runeData) {
    Owner().SetActive(true);
    // Points into the hero table without owning it; the identity of the shown skill is read from
    // here later.
    characterActiveSkillStat = &skill;
    parts::SetText(lb_shortName, skill.GetLocalizedName());
    // The number is the sum over the three runes: levels 3, 2 and 1 show as "[b]6[/b]".
    parts::SetText(lb_point, fmt::format("[b]{}[/b]", runeData.powerRuneLevel + runeData.arcaneRuneLevel +
                                                           runeData.tacticRuneLevel));
    parts::SetText(lb_unLocklevel, LevelText(skill.unlockLevel));
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon)) {
        dungeon::GetActiveSkillIcon(skill, *icon, services.atlases);
        // Set again on each call, since LockAndDisableIcon resizes the same sprite to its picture
        // and a reused view would keep that size.
        icon->width = kIconSize;
        icon->height = kIconSize;
    }
    // The unlock level itself is enough: a skill of level 10 is open to a level 10 hero and locked
    // to a level 9 one. Lock and point widgets are set as opposites, so one of them shows at a
    // time.
    const bool unlocked = services.HeroLevel(hero) >= skill.unlockLevel;
    SetGrey(sp_icon, !unlocked);
    parts::SetShown(widget_lock, !unlocked);
    parts::SetShown(widget_point, unlocked);
    UnSelect();
    SetActiveWgBlock(false);
}

// The face of a slot without a skill: the lock picture and the given level, with no name or
// points. The row pointer is cleared so that the slot no longer stands for the skill it showed
// before.
void SkillItemView::LockAndDisableIcon(int32_t level) {
    Owner().SetActive(true);
    characterActiveSkillStat = nullptr;
    parts::SetSprite(sp_icon, kLockSprite);
    // An earlier Show for a locked skill may have left the icon grey; the lock picture is drawn in
    // full colour.
    SetGrey(sp_icon, false);
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon)) icon->MakePixelPerfect();
    parts::SetText(lb_unLocklevel, LevelText(level));
    parts::SetText(lb_shortName, "");
    parts::SetShown(widget_lock, true);
    parts::SetShown(widget_point, false);
    SetActiveWgBlock(false);
    UnSelect();
}

void SkillItemView::Select() {
    parts::SetShown(widget_select, true);
    // Played after the widget is shown, so the animation starts on a visible object.
    parts::PlayForward(widget_select);
}

void SkillItemView::UnSelect() { parts::SetShown(widget_select, false); }

void SkillItemView::Hide() {
    characterActiveSkillStat = nullptr;
    Owner().SetActive(false);
}

void SkillItemView::SetActiveWgBlock(bool on) { parts::SetShown(wgBlock, on); }

void SkillItemView::SetActiveWgCanSelect(bool on) { parts::SetShown(wgCanSelect, on); }

void ActiveSkillItemView::Awake() {
    // Comes before the click is wired, because btn_click is one of the fields the links fill in.
    // If it stays empty, the cell's own object takes the taps.
    links.Resolve(Owner());
    parts::OnClick(btn_click.Get() ? btn_click : Owner().Handle(), [this] { Click(); });
}

SkillItemView* ActiveSkillItemView::Item() const { return parts::ComponentOf<SkillItemView>(skillItemView); }

// Fills the inner view first and then adds what belongs to the cell: background, equipped mark and
// the choice between the info and coming-soon parts. Each of these is set both ways, so a cell
// reused for another skill keeps nothing of the last one.
void ActiveSkillItemView::Show(const SkillScreenServices& services, const userdata::MainCharacterData& hero,
                               const config::CharacterActiveSkillStat& skill,
                               const userdata::ActiveSkillRuneData& runeData, bool enable, bool enhanced,
                               bool equipped) {
    Owner().SetActive(true);
    characterActiveSkillStat = &skill;
    SkillItemView* item = Item();
    if (item != nullptr) item->Show(services, hero, skill, runeData);
    parts::SetSprite(sp_bg, enhanced ? kEnhancedBackground : kBackground);
    // Has to follow the inner view's Show, which writes the plain name into the same label and
    // would wipe out the enhanced heading.
    if (enhanced && item != nullptr)
        parts::SetText(item->lb_shortName,
                       "[b][" + av::LocalizationText::GetString("ENHANCED", true) + "][/b]\n" + skill.GetLocalizedName());
    parts::SetShown(wgEquipped, equipped);
    parts::SetShown(wgInfo, enable);
    parts::SetShown(wgCommingSoon, !enable);
}

void ActiveSkillItemView::Hide() {
    characterActiveSkillStat = nullptr;
    Owner().SetActive(false);
}

void ActiveSkillItemView::Select() { parts::SetShown(wg_active, true); }

void ActiveSkillItemView::UnSelect() { parts::SetShown(wg_active, false); }

void ActiveSkillItemView::Click() {
    if (!enableInfo) {
        if (OnComingSoon) OnComingSoon();
        return;
    }
    // A hidden cell has no row, so its tap selects nothing. The skill's id is sent rather than the
    // cell's index, which leaves the container free to rearrange cells.
    if (OnSelect && characterActiveSkillStat != nullptr) OnSelect(characterActiveSkillStat->skillId);
}

void ActiveSkillContainer::Init(const SkillScreenServices& screen) {
    // The screen sets its panels up before their own wake-up.
    links.Resolve(Owner());
    services = screen;
    platform::engine::SceneObject* grid = table_skill.Get();
    if (grid == nullptr) return;
    // Cells are made once and later shown or hidden as the hero needs. A template that cannot be
    // made or lacks the component is passed over, so the list may hold fewer than kCellCount
    // entries; loops go by its size. A second Init would append another set.
    for (std::size_t i = 0; i < kCellCount; ++i) {
        platform::engine::SceneObject* made = MakeTemplateUnder(services.binder, ActiveSkillItemView::kTemplatePath, *grid);
        auto* cell = made ? made->GetComponent<ActiveSkillItemView>() : nullptr;
        if (cell == nullptr) continue;
        // Both callbacks capture the bare container, so it has to live as long as its cells can be
        // tapped.
        cell->OnSelect = [this](int32_t skillId) { SelectSkill(skillId); };
        cell->OnComingSoon = [this] { services.Tooltip("COMING_SOON"); };
        activeSkillItemViews.push_back(cell);
    }
    // Done once after the loop, when the grid has all its children.
    parts::Relayout(table_skill);
    if (ActiveSkillRuneContainer* runes = Runes()) runes->Init(services);
}

ActiveSkillRuneContainer* ActiveSkillContainer::Runes() const {
    return parts::ComponentOf<ActiveSkillRuneContainer>(runeContainer);
}

void ActiveSkillContainer::Show(userdata::MainCharacterData& hero, bool editing, userdata::Preset shown) {
    Owner().SetActive(true);
    // These three are stored before anything is drawn, since UpdateData, SelectSkill and the text
    // methods read them from the members.
    preset = shown;
    allowEdit = editing;
    mainCharacterData = &hero;
    const auto heroes = services.Heroes();
    if (!heroes) return;
    const auto skills = heroes->GetAllCharacterActiveSkillStats(hero.groupId, hero.subId);
    // An id of 0 means nothing was chosen yet, and the hero's first skill is taken. Any other id
    // is kept, so the choice survives closing and reopening the panel.
    if (skillIdSelected == 0 && !skills.empty()) skillIdSelected = skills.front()->skillId;
    UpdateData(preset);
    SelectSkill(skillIdSelected);
}

void ActiveSkillContainer::Hide() { Owner().SetActive(false); }

// Refills the cells from the loadout of the given preset. The stored preset is not changed, and
// the description and runes are left to SelectSkill, which works with the stored one.
void ActiveSkillContainer::UpdateData(userdata::Preset shown) {
    const auto heroes = services.Heroes();
    if (!heroes || mainCharacterData == nullptr) return;
    userdata::SkillEquippedData& loadout = config::SkillDataUtils::GetSkillEquippedData(*mainCharacterData, shown);
    const std::vector<int32_t>& equipped = loadout.GetListActiveSkillEquipped();
    const auto skills = heroes->GetAllCharacterActiveSkillStats(mainCharacterData->groupId, mainCharacterData->subId);
    for (std::size_t i = 0; i < activeSkillItemViews.size(); ++i) {
        ActiveSkillItemView* cell = activeSkillItemViews[i];
        // Cell and skill are paired by index: with five skills and eight cells, indexes 5 to 7 are
        // hidden. Skills beyond the last cell get no cell.
        if (i >= skills.size()) {
            cell->Hide();
            continue;
        }
        const config::CharacterActiveSkillStat& skill = *skills[i];
        const bool isEquipped = std::find(equipped.begin(), equipped.end(), skill.skillId) != equipped.end();
        cell->Show(services, *mainCharacterData, skill, loadout.GetActiveSkillRuneData(skill.skillId), true,
                   WeaponSkillOf(services, *mainCharacterData, skill).enhanced, isEquipped);
    }
}

// Highlights the matching cell, then redraws the description, weapon line and rune panel. The id
// is stored first, so it is remembered even when the table or the hero is absent and the method
// stops early.
void ActiveSkillContainer::SelectSkill(int32_t skillId) {
    skillIdSelected = skillId;
    for (ActiveSkillItemView* cell : activeSkillItemViews) {
        // Hidden cells have no row and so never match, which also clears a highlight they may
        // still carry.
        const bool mine = cell->characterActiveSkillStat != nullptr && cell->characterActiveSkillStat->skillId == skillId;
        if (mine)
            cell->Select();
        else
            cell->UnSelect();
    }
    const auto heroes = services.Heroes();
    // ShowDescription and UpdateWeaponSkillStats use the hero pointer without a check of their
    // own, so this test has to stay ahead of both.
    if (!heroes || mainCharacterData == nullptr) return;
    const config::CharacterActiveSkillStat* skill =
        heroes->GetCharacterActiveSkillStat(mainCharacterData->groupId, mainCharacterData->subId, skillId);
    if (skill == nullptr) return;
    ShowDescription(*skill);
    UpdateWeaponSkillStats(*skill);
    if (ActiveSkillRuneContainer* runes = Runes()) runes->Show(*mainCharacterData, *skill, allowEdit, preset);
}

// Power is worked out from the power rune's level and cooldown reduction from the arcane rune's,
// each together with the weapon's bonus, so the text shows the values of the current loadout and
// equipment.
void ActiveSkillContainer::ShowDescription(const config::CharacterActiveSkillStat& skill) {
    userdata::SkillEquippedData& loadout = config::SkillDataUtils::GetSkillEquippedData(*mainCharacterData, preset);
    const userdata::ActiveSkillRuneData& runes = loadout.GetActiveSkillRuneData(skill.skillId);
    const WeaponSkill weapon = WeaponSkillOf(services, *mainCharacterData, skill);
    const auto power = active_skill_texts::GetPower(skill, runes.powerRuneLevel, weapon.bonus);
    const float reduction = active_skill_texts::GetCooldownReduction(skill, runes.arcaneRuneLevel, weapon.bonus);
    active_skill_texts::DescriptionFactors factors;
    if (const auto heroes = services.Heroes()) {
        // Both factors are read from fixed rows of group 3, sub 2, whichever hero is on screen. If
        // a row is absent, its factor keeps the default from DescriptionFactors.
        if (const auto* first = heroes->GetCharacterActiveSkillStat(3, 2, 1001)) factors.arcaneFirst = first->scalePower;
        if (const auto* second = heroes->GetCharacterActiveSkillStat(3, 2, 1002)) factors.arcaneSecond = second->scalePower;
    }
    parts::SetText(lb_skillDesc, active_skill_texts::Description(skill, power, reduction, factors, kDescriptionLine));
}

// Hides the weapon line unless the worn weapon enhances this skill. Otherwise it builds the line
// in three steps: the weapon's name, its coloured heading with the skill level, and a translated
// sentence chosen by which bonuses there are.
void ActiveSkillContainer::UpdateWeaponSkillStats(const config::CharacterActiveSkillStat& skill) {
    const WeaponSkill weapon = WeaponSkillOf(services, *mainCharacterData, skill);
    parts::SetShown(wg_WeaponSkill, weapon.enhanced);
    if (!weapon.enhanced) return;
    std::string name;
    const auto configs = services.Configs();
    const auto looks = configs ? configs->GetConfig<config::EquipmentVisualConfig>() : nullptr;
    // Takes the first worn weapon and stops. Without the visual table the name stays empty and the
    // line is still shown.
    for (const userdata::EquipmentCollectData& piece : HeroWornEquipment::Of(*mainCharacterData))
        if (piece.configId.EquipmentType == config::EquipmentType::WEAPON && looks) {
            name = Utils::GetEquipmentName(*looks, piece.configId, mainCharacterData->groupId);
            break;
        }
    // Strips bold tags from the name, turning "[b]Axe[/b]" into "Axe". The search restarts from
    // the front after each cut, and as each cut shortens the text, the loop ends.
    for (const char* bold : {"[b]", "[/b]"})
        for (std::size_t at = name.find(bold); at != std::string::npos; at = name.find(bold))
            name.erase(at, std::string_view(bold).size());
    // With name "Axe", level 3 and the words "Enhanced" and "Lv", the result is "[FFFFFFFF]Axe
    // [FFFFFFFF][Enhanced][-]Lv.3[-]". Each colour tag has its own closing "[-]", so the colour
    // does not run on into the sentence around it.
    const std::string suffix = " [FFFFFFFF][" + av::LocalizationText::GetString("ENHANCED", true) + "][-]" +
                               av::LocalizationText::GetString("LV", true) + "." + std::to_string(weapon.info.lv);
    const std::string weaponText = fmt::format("[FFFFFFFF]{}{}[-]", name, suffix);
    const auto& bonus = weapon.bonus;
    // Power is a fraction shown as a whole percent, cut and not rounded: 0.25 gives 25 and 0.129
    // gives 12.
    const auto percent = static_cast<int32_t>(bonus.power * 100.0);
    std::string text;
    try {
        // No power bonus picks the cooldown sentence, both bonuses the combined one, power alone
        // the last. Power 0.25 with cooldown reduction 0 therefore ends in the last branch. The
        // arguments must keep the order the translations count on: weapon text, percent, then
        // cooldown.
        if (bonus.power <= 0)
            text = fmt::format(fmt::runtime(av::LocalizationText::GetString("WEAPON_SKILL_DESC_IN_SKILL_MANAGER_1_COOLDOWN", true)),
                               weaponText, bonus.cooldownReduction);
        else if (bonus.cooldownReduction > 0)
            text = fmt::format(fmt::runtime(av::LocalizationText::GetString("WEAPON_SKILL_DESC_IN_SKILL_MANAGER_2", true)),
                               weaponText, percent, bonus.cooldownReduction);
        else
            text = fmt::format(fmt::runtime(av::LocalizationText::GetString("WEAPON_SKILL_DESC_IN_SKILL_MANAGER_1_POWER", true)),
                               weaponText, percent);
    } catch (const fmt::format_error&) {
        // The sentences are translations read at run time, so a malformed placeholder shows up
        // only here as an exception. The line then falls back to the weapon's name and level.
        text = weaponText;
    }
    parts::SetText(lb_weaponSkill, text);
}

// Ties the component names used in scene data to their classes. The quoted field names are matched
// as text, so spellings such as "wgCommingSoon" must stay as the data has them. LinkAll records
// the links, and the components resolve them later, in Awake or Init.
void RegisterActiveSkillComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("SkillItemView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<SkillItemView>();
        dungeon::LinkAll(v.links, f,
                         {{"lb_shortName", &v.lb_shortName}, {"lb_point", &v.lb_point},
                          {"lb_unLocklevel", &v.lb_unLocklevel}, {"sp_icon", &v.sp_icon},
                          {"widget_point", &v.widget_point}, {"widget_lock", &v.widget_lock},
                          {"widget_select", &v.widget_select}, {"wgBlock", &v.wgBlock},
                          {"wgCanSelect", &v.wgCanSelect}});
    });
    registry.Register("ActiveSkillItemView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<ActiveSkillItemView>();
        dungeon::LinkAll(v.links, f,
                         {{"SkillItemView", &v.skillItemView}, {"wg_active", &v.wg_active}, {"sp_bg", &v.sp_bg},
                          {"wgInfo", &v.wgInfo}, {"wgCommingSoon", &v.wgCommingSoon}, {"wgEquipped", &v.wgEquipped},
                          {"btn_click", &v.btn_click}});
    });
    registry.Register("ActiveSkillContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<ActiveSkillContainer>();
        dungeon::LinkAll(v.links, f,
                         {{"table_skill", &v.table_skill}, {"lb_skillDesc", &v.lb_skillDesc},
                          {"wg_WeaponSkill", &v.wg_WeaponSkill}, {"lb_weaponSkill", &v.lb_weaponSkill},
                          {"ActiveSkillRuneContainer", &v.runeContainer}});
    });
    // Registers the rune panel's components along with these, so one call covers the whole active
    // skill panel.
    RegisterActiveSkillRuneComponents(registry);
}

}  // namespace features
