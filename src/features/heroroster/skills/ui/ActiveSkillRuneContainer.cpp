/*
 * Runs the rune block of one skill: a container hands the hero, skill and preset to three rune
 * views and takes their taps back, so that picking one rune unpicks the others. Init has to come
 * before Show, because it stores the services used for the level check, the tooltip and the
 * signals, and connects the taps. Investing and divesting only send signals; the views keep the
 * levels of the last Show until it is called again. Hero and skill are held as plain pointers, so
 * both must stay alive while the block can be tapped.
 */
#include "features/heroroster/skills/ui/ActiveSkillRuneContainer.h"

#include "av/localization/LocalizationText.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/heroes/SkillRows.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/heroroster/skills/ui/ActiveSkillTexts.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::loadout::RuneType;

namespace {

// A part without a Label is left as it is.
void Align(const platform::engine::ObjectHandle& part, bool centred) {
    if (auto* label = parts::ComponentOf<platform::ui::Label>(part))
        label->horizontal = centred ? platform::render::HorizontalAlignment::Center
                                    : platform::render::HorizontalAlignment::Left;
}

}  // namespace

void ActiveSkillRuneView::Awake() {
    links.Resolve(Owner());
    // The tap target is chosen once, here: without a wg_click object the view's own object takes
    // the taps. The links are therefore resolved first.
    parts::OnClick(wg_click.Get() ? wg_click : Owner().Handle(), [this] { Click(); });
    parts::OnClick(btn_plus, [this] { Invest(); });
    parts::OnClick(btn_minus, [this] { Divest(); });
}

// Resolves the links as Awake does, so the name and icon can be set whichever of the two runs
// first. The type must already be set, since both texts derive from it.
void ActiveSkillRuneView::Init(const SkillScreenServices& screen) {
    links.Resolve(Owner());
    services = screen;
    parts::SetText(lb_name, av::LocalizationText::GetString(active_skill_texts::RuneNameKey(type), true));
    parts::SetSprite(sp_icon, active_skill_texts::RuneIcon(type));
}

// Stores the state that Select, Invest and Divest read later. Buttons and highlight are not
// touched here, so a Select or UnSelect has to follow.
void ActiveSkillRuneView::Show(userdata::MainCharacterData& hero, const config::CharacterActiveSkillStat& skill,
                               int32_t level, int32_t maximum, bool unlocked, userdata::Preset shown) {
    mainCharacterData = &hero;
    characterActiveSkillStat = &skill;
    preset = shown;
    // Forgetting the pick makes the next Select play the icon's animation again, even for the rune
    // that was already picked.
    hasSelect = false;
    runeLevel = level;
    maxLevel = maximum;
    unlock = unlocked;
    parts::SetText(lb_levelProgress, active_skill_texts::LevelProgress(level, maximum));
    parts::Relayout(table);
}

void ActiveSkillRuneView::Select() {
    // At level 0 of 5 only plus shows, at 3 of 5 both do, and at 5 of 5 only minus does.
    parts::SetShown(btn_minus, runeLevel > 0 && unlock && allowEdit);
    parts::SetShown(btn_plus, runeLevel < maxLevel && unlock && allowEdit);
    // Tapping a rune that is already picked does not restart the animation.
    if (!hasSelect) parts::PlayForward(sp_icon);
    parts::SetShown(wg_select, true);
    hasSelect = true;
}

void ActiveSkillRuneView::UnSelect() {
    parts::SetShown(wg_select, false);
    parts::SetShown(btn_minus, false);
    parts::SetShown(btn_plus, false);
    hasSelect = false;
}

void ActiveSkillRuneView::Click() {
    if (OnSelect) OnSelect(type);
}

void ActiveSkillRuneView::Invest() {
    if (!allowEdit || mainCharacterData == nullptr || characterActiveSkillStat == nullptr) return;
    // Points are counted for the shown preset, the same one the signal names.
    if (config::SkillDataUtils::GetSkillPointRemaining(*mainCharacterData, preset) < 1) {
        services.Tooltip("NOT_ENOUGH_SKILL_POINT");
        return;
    }
    // The amount is the whole gap to the maximum, not limited here to the points left: at level 2
    // of 5 with one point remaining, 3 is sent.
    services.Send<InvestSkillPointToRuneOfActiveSkillSignal>(characterActiveSkillStat->skillId, type,
                                                             maxLevel - runeLevel, preset);
}

// A rune at level 0 has nothing to give back, so no signal goes out. The signal carries no amount,
// unlike the one for investing.
void ActiveSkillRuneView::Divest() {
    if (!allowEdit || runeLevel <= 0 || characterActiveSkillStat == nullptr) return;
    services.Send<DivestSkillPointFromRuneOfActiveSkillSigSnal>(characterActiveSkillStat->skillId, type, preset);
}

// An entry is null when its handle leads to no rune view, so callers check each one.
std::array<ActiveSkillRuneView*, 3> ActiveSkillRuneContainer::Views() const {
    return {parts::ComponentOf<ActiveSkillRuneView>(powerRune), parts::ComponentOf<ActiveSkillRuneView>(arcaneRune),
            parts::ComponentOf<ActiveSkillRuneView>(tacticRune)};
}

void ActiveSkillRuneContainer::Init(const SkillScreenServices& screen) {
    links.Resolve(Owner());
    services = screen;
    for (ActiveSkillRuneView* view : Views())
        if (view != nullptr) {
            view->Init(services);
            // The callback holds this container's address, so the container must outlive any tap
            // on its views.
            view->OnSelect = [this](RuneType runeType) { ClickRun(runeType); };
        }
}

void ActiveSkillRuneContainer::Show(userdata::MainCharacterData& hero, const config::CharacterActiveSkillStat& skill,
                                    bool allowEdit, userdata::Preset shown) {
    mainCharacterData = &hero;
    characterActiveSkillStat = &skill;
    preset = shown;
    const userdata::ActiveSkillRuneData& runes =
        config::SkillDataUtils::GetSkillEquippedData(hero, shown).GetActiveSkillRuneData(skill.skillId);
    // Reaching the unlock level is enough: a level 10 hero can use a skill with unlock level 10.
    const bool unlocked = services.HeroLevel(hero) >= skill.unlockLevel;
    for (ActiveSkillRuneView* view : Views()) {
        if (view == nullptr) continue;
        view->SetAllowEdit(allowEdit);
        view->Show(hero, skill, runes.GetRuneLevel(view->type), skill.GetRuneMaxLevel(view->type), unlocked, shown);
    }
    // Picks the current rune again once all views hold their new levels and edit flag, because
    // Select derives the buttons from them. This also refreshes both descriptions.
    ClickRun(currentRuneSelect);
}

void ActiveSkillRuneContainer::ClickRun(RuneType runeType) {
    currentRuneSelect = runeType;
    for (ActiveSkillRuneView* view : Views()) {
        if (view == nullptr) continue;
        if (view->type == runeType)
            view->Select();
        else
            view->UnSelect();
    }
    UpdateDescription(runeType, preset);
}

// Reads the level from the hero's data, not from the view. Before the first Show there is no hero
// or skill, and the labels keep their text.
void ActiveSkillRuneContainer::UpdateDescription(RuneType runeType, userdata::Preset shown) {
    if (mainCharacterData == nullptr || characterActiveSkillStat == nullptr) return;
    const config::CharacterActiveSkillStat& skill = *characterActiveSkillStat;
    const int32_t level = config::SkillDataUtils::GetSkillEquippedData(*mainCharacterData, shown)
                              .GetActiveSkillRuneData(skill.skillId)
                              .GetRuneLevel(runeType);
    parts::SetText(lb_currentLevelDesc, active_skill_texts::CurrentRuneText(skill, runeType, level));
    parts::SetText(lb_nextLevelDesc, active_skill_texts::NextRuneText(skill, runeType, level));
    // The fixed notices are centred and the real descriptions left-aligned. With a maximum of 5,
    // level 0 centres the current text and level 5 centres the next one.
    Align(lb_currentLevelDesc, level == 0);
    Align(lb_nextLevelDesc, skill.IsMaxRuneLevel(runeType, level));
}

void RegisterActiveSkillRuneComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("ActiveSkillRuneView", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<ActiveSkillRuneView>();
        // The type is set at creation, ahead of Init, which needs it. The number is cast without a
        // range check; one outside the enum gets an empty name key and icon.
        v.type = static_cast<RuneType>(f.Int("runeType", 0));
        dungeon::LinkAll(v.links, f,
                         {{"lb_name", &v.lb_name}, {"lb_levelProgress", &v.lb_levelProgress}, {"sp_icon", &v.sp_icon},
                          {"btn_plus", &v.btn_plus}, {"btn_minus", &v.btn_minus}, {"wg_click", &v.wg_click},
                          {"wg_select", &v.wg_select}, {"table", &v.table}});
    });
    registry.Register("ActiveSkillRuneContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& v = o.AddComponent<ActiveSkillRuneContainer>();
        dungeon::LinkAll(v.links, f,
                         {{"powerRune", &v.powerRune}, {"arcaneRune", &v.arcaneRune}, {"tacticRune", &v.tacticRune},
                          {"lb_currentLevelDesc", &v.lb_currentLevelDesc},
                          {"lb_nextLevelDesc", &v.lb_nextLevelDesc}});
    });
}

}  // namespace features
