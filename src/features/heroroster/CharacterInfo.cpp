/*
 * Fills the hero information panel: name, lore, the soul-link line and a row of skill icons that
 * drive the skill texts. The panel's Show hands each icon its skill and then chooses the first
 * one. Choosing calls the icon's listeners, among them the panel's OnSelect, which writes the
 * skill's name and description and moves the selection mark. Skills are passed around and compared
 * by address, so the config rows must outlive the time they are shown.
 */
#include "features/heroroster/CharacterInfo.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "av/localization/LocalizationText.h"
#include "config/economy/collection/SoulLinkConfig.h"
#include "config/heroes/SkillRows.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "features/companions/soullink/GameSoulLink.h"
#include "features/companions/soullink/SoulLinkUtils.h"
#include "features/heroroster/skills/ui/ActiveSkillTexts.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"

namespace features {

namespace parts = platform::ui::parts;

namespace {

// The lore and the skill description break into lines of the panel's width.
constexpr std::size_t kLineLength = 62;

}  // namespace

void CharacterInfoSkillView::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(background, [this] { Choose(); });
}

// Keeps the address of the row, not a copy. IsSelected compares this address later, so the same
// row object has to be passed to both.
void CharacterInfoSkillView::Show(const config::CharacterActiveSkillStat& skill, bool available) {
    Owner().SetActive(true);
    shown = &skill;
    parts::SetSprite(icon, skill.icon);
    // Grey changes only the look. Choose does not check it, so a skill the hero cannot use yet can
    // still be tapped and read.
    if (auto* sprite = parts::ComponentOf<platform::ui::Sprite>(icon)) sprite->grey = !available;
}

void CharacterInfoSkillView::Hide() {
    // With no skill kept, Choose does nothing and Skill() returns null, which the panel checks
    // before it chooses the first icon.
    shown = nullptr;
    Owner().SetActive(false);
}

void CharacterInfoSkillView::Choose() {
    if (shown == nullptr) return;
    // The calls run over a copy, so a listener that calls Listen meanwhile does not upset the
    // loop. The one it adds first hears the next choice.
    const std::vector<Chosen> copies = listeners;
    for (const Chosen& listener : copies) listener(*shown);
}

bool CharacterInfoSkillView::IsSelected(const config::CharacterActiveSkillStat& skill) const {
    return Owner().ActiveSelf() && shown == &skill;
}

void CharacterInfoSkillView::Selected() { parts::SetShown(selection, true); }

void CharacterInfoSkillView::UnSelect() { parts::SetShown(selection, false); }

bool CharacterInfoSkillView::IsGrey() const {
    const auto* sprite = parts::ComponentOf<platform::ui::Sprite>(icon);
    return sprite != nullptr && sprite->grey;
}

void CharacterInfo::OnViewAwake() {
    links.Resolve(Owner());
    // Each icon's listener holds this panel's address, so the panel has to exist for as long as
    // its icons can be chosen.
    for (CharacterInfoSkillView* view : SkillViews())
        view->Listen([this](const config::CharacterActiveSkillStat& skill) { OnSelect(skill); });
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto soulLinks = binder ? binder->TryGet<GameSoulLink>() : nullptr;
    // Decided once, when the view awakes; Show fills the soul-link text but does not change
    // whether the container is visible.
    parts::SetShown(soulLinkContainer, soulLinks && soulLinks->IsFeatureEnabled());
}

// Collected anew from the handles on each call, leaving out those without the component. An index
// therefore counts the views found: if the second of three handles is empty, view 1 is the third
// handle's.
std::vector<CharacterInfoSkillView*> CharacterInfo::SkillViews() const {
    std::vector<CharacterInfoSkillView*> views;
    for (const auto& handle : skillViews)
        if (auto* view = parts::ComponentOf<CharacterInfoSkillView>(handle)) views.push_back(view);
    return views;
}

std::string CharacterInfo::SoulLinkText(int32_t groupId, userdata::MainCharacterData* hero) const {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto soulLinks = binder ? binder->TryGet<GameSoulLink>() : nullptr;
    const GameSoulLink::Sources sources = soulLinks ? soulLinks->Current() : GameSoulLink::Sources{};
    const config::SoulLinkConfig::BonusInfo* entry = sources.table ? sources.table->FindBonusInfo(groupId) : nullptr;
    const std::string group = std::to_string(groupId);
    // Without the soul-link service the table is null and so is entry. Getting past this check
    // therefore means that soulLinks and the table can be dereferenced below.
    if (hero == nullptr || entry == nullptr || !sources)
        return av::LocalizationText::GetString("SOUL_LINK_SELECT_CHAR_DEFAULT_DESC_" + group, true);
    // Runs before the percentage is worked out, so that the bonus is read after this hero's status
    // was updated.
    soulLinks->UpdateSoulLinkStatus(*hero);
    return dungeon::FormatLocalized("SOUL_LINK_SELECT_CHAR_DESC_" + group,
                                    SoulLinkUtils::GetBonusInPercentage(entry->BonusType(), *sources.table,
                                                                        *sources.manager));
}

// The texts are keyed by the group alone: group 2 reads "CHARACTER_2_FULLNAME" and
// "CHARACTER_2_LORE".
void CharacterInfo::Show(int32_t groupId, int32_t, const std::vector<CharacterInfoSkill>& skills,
                         userdata::MainCharacterData* hero) {
    const std::string group = std::to_string(groupId);
    parts::SetText(lb_name, av::LocalizationText::GetString("CHARACTER_" + group + "_FULLNAME", true));
    parts::SetText(lb_lore, active_skill_texts::WrapWords(
                                av::LocalizationText::GetString("CHARACTER_" + group + "_LORE", true), kLineLength));
    parts::SetText(lb_soulLink, SoulLinkText(groupId, hero));
    const std::vector<CharacterInfoSkillView*> views = SkillViews();
    // Goes by the views, not the skills: with four views and two skills the last two views are
    // hidden, and skills beyond the last view are not shown.
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (i < skills.size() && skills[i].skill != nullptr)
            views[i]->Show(*skills[i].skill, skills[i].available);
        else
            views[i]->Hide();
    }
    // Comes after the loop, because choosing runs OnSelect, which compares the skill with what
    // each view shows by then.
    if (!views.empty() && views.front()->Skill() != nullptr) views.front()->Choose();
}

void CharacterInfo::OnSelect(const config::CharacterActiveSkillStat& skill) {
    parts::SetText(lb_skillName, skill.GetLocalizedName());
    parts::SetText(lb_skillDesc, active_skill_texts::WrapWords(SkillDescription(skill), kLineLength));
    // Visits all the views, so the mark of the icon chosen before is cleared in the same pass that
    // sets the new one.
    for (CharacterInfoSkillView* view : SkillViews()) {
        if (view->IsSelected(skill))
            view->Selected();
        else
            view->UnSelect();
    }
}

std::string CharacterInfo::SkillDescription(const config::CharacterActiveSkillStat& skill) {
    const std::string description = skill.GetLocalizedDescription();
    const std::string_view tag = kValueTag;
    const std::size_t first = description.find(tag);
    if (first == std::string::npos) return description;
    // The second search starts behind the first tag. A text such as "a", tag, "b", tag, "c" has
    // two tags and gives just "a".
    const bool splitsInTwo = description.find(tag, first + tag.size()) == std::string::npos;
    if (!splitsInTwo) return description.substr(0, first);
    // Only the text behind the tag is used as the pattern. With "Deals {0}% damage" there and a
    // power value of 1.257, the product 125.7 is cut to 125 and the panel reads "Deals 125%
    // damage".
    const std::string valuePart = description.substr(first + tag.size());
    // The rune's value is a fraction of attack; the text shows it in percent,
    // as the skill panel shows the skill's power.
    const auto power = static_cast<int64_t>(std::trunc(skill.GetValue(config::loadout::RuneType::Power, 1) * 100.0));
    // The pattern is localized text, known only at run time. A placeholder that does not fit, such
    // as "{1}" with this single argument, throws, and the text is then shown unfilled.
    try {
        return fmt::format(fmt::runtime(valuePart), power);
    } catch (const fmt::format_error&) {
        return valuePart;
    }
}

void RegisterCharacterInfoComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("CharacterInfo", [](SceneObject& o, const ComponentFields& f) {
        auto& info = o.AddComponent<CharacterInfo>();
        dungeon::LinkAll(info.links, f,
                         {{"lb_name", &info.lb_name},
                          {"lb_lore", &info.lb_lore},
                          {"lb_skillName", &info.lb_skillName},
                          {"lb_skillDesc", &info.lb_skillDesc},
                          {"lb_soulLink", &info.lb_soulLink},
                          {"soulLinkContainer", &info.soulLinkContainer}});
        // The icons come as a list under one field name, and their order there decides which skill
        // each one gets in Show.
        dungeon::LinkList(info.links, f, "skillViews", info.skillViews);
    });
    registry.Register("CharacterInfoSkillView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<CharacterInfoSkillView>();
        dungeon::LinkAll(view.links, f,
                         {{"background", &view.background}, {"icon", &view.icon}, {"selection", &view.selection}});
    });
}

}  // namespace features
