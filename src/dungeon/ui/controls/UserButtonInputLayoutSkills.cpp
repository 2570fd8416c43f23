/*
 * Creates the pad's skill buttons and fills them from the run's hero. InitButtonSkillView puts one
 * button into each linked holder, the active skills first and the ancient ones after them. Init
 * then reads the hero from the run data on the board and either initialises each button with its
 * skill's row or locks it. Init passes over holders without a button, so the buttons have to be
 * made before it can show anything.
 */
#include "dungeon/ui/controls/UserButtonInputLayout.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "battle/templates/HeroRunData.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/heroes/HeroConfig.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "userdata/MainCharacterData.h"

// The pad's skill and ancient buttons: made in their holders, filled with
// the skills the run's hero has equipped.

namespace dungeon {

using platform::engine::SceneObject;

namespace {

// The hero's default skill of a button slot (1..4): its skills in table
// order, the seventh for the ultimate's slot; null when it has none there.
const config::ISkillStat* DefaultSkillInSlot(const config::HeroConfig& heroes, const userdata::MainCharacterData& hero,
                                             int32_t slot) {
    // Slot 2 reads index 1, while slot 4, the ultimate's, jumps to index 6; a hero with six rows
    // or fewer therefore has no default there.
    const auto all = heroes.GetAllCharacterActiveSkillStats(hero.groupId, hero.subId);
    const std::size_t index = slot == UserButtonInputLayout::kActiveSkillButtons ? 6 : static_cast<std::size_t>(slot - 1);
    return index < all.size() ? all[index] : nullptr;
}

}  // namespace

void UserButtonInputLayout::InitButtonSkillView() {
    if (services.resources == nullptr) return;
    for (int32_t slot = 0; slot < static_cast<int32_t>(skillContainers.size()); ++slot) {
        SceneObject* container = skillContainers[static_cast<std::size_t>(slot)].Get();
        // A holder that already has its button is left alone, so a repeated call makes no second
        // one and only retries the holders still empty.
        if (container == nullptr || ButtonSkillView::In(container) != nullptr) continue;
        // Holders below kActiveSkillButtons take the skill template, the rest the ancient one;
        // SkillButton's callers count on the same split.
        const char* path = slot < kActiveSkillButtons ? kSkillButtonTemplate : kAncientButtonTemplate;
        auto made = platform::engine::InstantiateTemplate(services.resources->Assets(), Owner().OwnerScene(), path,
                                                          container);
        if (!made.Ok()) {
            core::DLog::LogError(made.ErrorMessage());
            continue;
        }
        // The button is looked up through its holder, the same way SkillButton finds it later, so
        // a template that passes here is also found when the skills are filled in.
        ButtonSkillView* button = ButtonSkillView::In(container);
        if (button == nullptr) {
            core::DLog::LogError(fmt::format("'{0}' has no ButtonSkillView", path));
            continue;
        }
        // Buttons are numbered from 1, holders from 0: the first holder's button gets slot 1.
        button->SetSlot(slot + 1);
        button->sounds = services.sounds;
    }
}

// Takes the holder's index counted from 0, not the number given to SetSlot, and does not check its
// range.
ButtonSkillView* UserButtonInputLayout::SkillButton(int32_t slot) const {
    return ButtonSkillView::In(skillContainers[static_cast<std::size_t>(slot)].Get());
}

// Gives null when the pad has no board; callers must also expect null from the board itself.
battle::HeroRunData* UserButtonInputLayout::RunData() const {
    return services.board != nullptr ? services.board->GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME)
                                     : nullptr;
}

void UserButtonInputLayout::Init() {
    InitActiveSkills();
    InitAncientSkills();
}

void UserButtonInputLayout::InitActiveSkills() {
    // Outside a battle (a pad no mediator serves) there is nothing to show.
    if (services.board == nullptr) return;
    battle::HeroRunData* run = RunData();
    const auto hero = run != nullptr ? run->MainCharacterData() : nullptr;
    if (hero == nullptr || services.heroConfig == nullptr) {
        core::DLog::LogWarning("The battle pad has no hero or hero table to show the skills of");
        return;
    }
    // The list is kept in the pad as well as used here, and its order decides which button shows
    // which skill.
    equippedActiveSkills_ = run->GetListActiveSkillEquipped(*hero);
    for (int32_t i = 0; i < kActiveSkillButtons; ++i) {
        ButtonSkillView* button = SkillButton(i);
        if (button == nullptr) continue;
        // The list may be shorter than the row of buttons; the buttons past its end count as
        // having nothing equipped, and entries past the last button are not shown.
        const bool equipped = i < static_cast<int32_t>(equippedActiveSkills_.size());
        const int32_t skill = equipped ? equippedActiveSkills_[static_cast<std::size_t>(i)] : 0;
        const config::ISkillStat* stat =
            equipped ? services.heroConfig->GetCharacterActiveSkillStat(hero->groupId, hero->subId, skill) : nullptr;
        // Three outcomes: an equipped skill with a row is shown ready for use, otherwise the
        // slot's default skill is shown locked, and with no default the button is locked bare.
        // With two skills equipped, the third button (i = 2) asks for slot 3 and shows the hero's
        // third table row as locked.
        if (stat != nullptr) {
            button->Init(*stat, helpers::Utils::GetGroupSubSkillId(hero->groupId, hero->subId, skill));
        } else if (const config::ISkillStat* fallback = DefaultSkillInSlot(*services.heroConfig, *hero, i + 1)) {
            // Only an equipped skill without a row is worth a warning; an empty slot is an
            // ordinary state.
            if (equipped) core::DLog::LogWarning(fmt::format("The equipped skill {0} of hero {1}_{2} has no row", skill,
                                                             hero->groupId, hero->subId));
            button->Lock(*fallback);
        } else {
            button->Lock();
        }
    }
}

void UserButtonInputLayout::InitAncientSkills() {
    battle::HeroRunData* run = RunData();
    const auto hero = run != nullptr ? run->MainCharacterData() : nullptr;
    // No warning here: when Init runs on a board, InitActiveSkills has already reported the
    // missing hero.
    if (hero == nullptr) return;
    const std::vector<config::ChargedAncientSkill> ancients = run->GetListAncientSkillEquipped(*hero);
    for (int32_t i = 0; i < kAncientSkillButtons; ++i) {
        // The ancient buttons follow the active ones, so the first of them sits at index
        // kActiveSkillButtons.
        ButtonSkillView* button = SkillButton(kActiveSkillButtons + i);
        if (button == nullptr) continue;
        const config::AncientEquipmentConfig::AncientActiveSkillStat* stat = nullptr;
        std::string configId;
        // Without the ancient table no row can be found, and every ancient button ends up locked.
        if (i < static_cast<int32_t>(ancients.size()) && services.ancientConfig != nullptr) {
            const config::ChargedAncientSkill& ancient = ancients[static_cast<std::size_t>(i)];
            configId = config::AncientUtils::AncientSkillConfigId(ancient.id);
            // The row depends on both the skill's config id and its level, so an id known to the
            // table may still have no row for this level.
            stat = services.ancientConfig->GetAncientActiveSkillStat(configId, ancient.level);
        }
        if (stat != nullptr) {
            button->Init(*stat, configId);
        } else {
            button->Lock();
        }
    }
}

}  // namespace dungeon
