/*
 * Builds the lesson that leads from the skill button to investing a first skill point, and decides
 * when it may run. Entry pointers bring the player to the skill popup, whose stages report the
 * start, talk and point at the invest button. The investment then raises a key on which three more
 * stages report, talk and complete the group.
 */
#include "features/tutorial/groups/TutorialGroup3.h"

#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "core/DLog.h"
#include "features/tutorial/groups/CharacterDialogs.h"
#include "services/analytics/Metric.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace features {

using dungeon::TutorialKey;

TutorialGroup3::TutorialGroup3(std::string name, userdata::MainCharacterData& hero)
    : MenuTutorialGroup(kId, std::move(name), hero) {
    const Character1DialogTutorialGroup3 dialogs(*this);
    // The callbacks given here do not end the entry stages; Start ends all three together once the
    // skill popup is reached.
    entry = AddEntryStages({TutAnchorObject::BTN_SHOW_SKILL, "TAP_HERE_BUTTON_SKILLS", true},
                           [this](TutorialKey key, TutorialStage& stage) { CompleteStep5(key, stage); },
                           EmptyDelegate());
    AddEmpty(TutorialKey::SHOW_SKILL_POPUP, true, [this] { Start(); }, NextStageDelegate(),
             TutDisableWhenComplete::DISABLE);
    AddDialog(TutorialKey::SHOW_SKILL_POPUP, dialogs.DialogOnShowSkillPopup(), true);
    AddPointer(TutorialKey::SHOW_SKILL_POPUP,
               {TutAnchorObject::BTN_INVEST_POWER_RUNE, "TAP_HERE_BUTTON_UPGRADE_POWER", true}, true, nullptr,
               EmptyDelegate(), TutDisableWhenComplete::DISABLE);
    // Three stages share this key, and their order matters: the upgrade is reported first, the
    // dialog follows, and completion comes last.
    AddEmpty(TutorialKey::INVEST_ACTIVE_SKILL, true, [this] { Upgrade(); }, NextStageDelegate(),
             TutDisableWhenComplete::DISABLE);
    AddDialog(TutorialKey::INVEST_ACTIVE_SKILL, dialogs.DialogAfterUpgradeSkill(), true);
    AddEmpty(TutorialKey::INVEST_ACTIVE_SKILL, true, [this] { Complete(); }, NextStageDelegate(),
             TutDisableWhenComplete::DISABLE);
}

bool TutorialGroup3::Condition(TutorialKey fromKey) const {
    if (fromKey == TutorialKey::SHOW_SKILL_POPUP) return true;
    const auto heroes = app::PlayState()->GetConfig<config::HeroConfig>();
    // Without the hero table the level falls back to 1, and the cleared sixth node can still open
    // the lesson.
    const int32_t level = heroes ? config::SkillDataUtils::GetCharacterLevel(Hero(), *heroes) : 1;
    return level > kLevelBeforeLesson || HasClearedNode(kSixthNodeId);
}

// The lesson needs an untouched PVE preset with at least one point. With 3 of 3 points left it is
// valid, with 2 of 3 it is an error. With 0 of 0 the totals match, so the second test is what
// rejects it.
bool TutorialGroup3::IsErrorData() const {
    const int32_t remaining = config::SkillDataUtils::GetSkillPointRemaining(Hero(), userdata::Preset::PVE);
    return remaining != config::SkillDataUtils::GetSkillPointTotal(Hero()) || remaining < 1;
}

void TutorialGroup3::Start() {
    SendLessonStep(&services::Metric::SendTutorialHubLevelUpgradeSkillStart);
    // Ends the pointers to the skill button even when the player opened the popup without
    // following them.
    entry.SetComplete();
}

void TutorialGroup3::Upgrade() { SendLessonStep(&services::Metric::SendTutorialHubLevelUpgradeSkillUpgrade); }

void TutorialGroup3::Complete() {
    // Qualified so that the inherited completion runs instead of this method calling itself; the
    // reward step is reported after it.
    MenuTutorialGroup::Complete();
    SendLessonStep(&services::Metric::SendTutorialHubLevelUpgradeSkillReward);
}

void TutorialGroup3::CompleteStep5(TutorialKey, TutorialStage&) { core::DLog::Log("Complete"); }

}  // namespace features
