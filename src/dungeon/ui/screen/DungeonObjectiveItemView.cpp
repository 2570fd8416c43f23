/*
 * Turns a stage goal into a row's text, colours and flash. Show and UpdateData store a copy of the
 * goal and both go through Fill, which writes the labels and decides whether to flash. A first
 * flash waits in flashDelayLeft until Update has counted it down, while a completing update
 * flashes at once. An update has no effect until Show has given the row a goal. Disabling the row
 * drops a waiting flash and stops the tweeners.
 */
#include "dungeon/ui/screen/DungeonObjectiveItemView.h"

#include <algorithm>
#include <exception>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "config/dungeon/raw/MonsterId.h"
#include "config/heroes/HeroBasicStats.h"
#include "config/monsters/MonsterConfig.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace dungeon {

namespace {

platform::ui::Label* LabelAt(const platform::engine::ObjectHandle& handle) {
    platform::engine::SceneObject* object = handle.Get();
    return object ? object->GetComponent<platform::ui::Label>() : nullptr;
}

// The localised name of the monster the id names (group, sub-id and level);
// the id itself when the table or the row is missing or the id is malformed.
std::string MonsterDisplayName(const std::shared_ptr<const config::MonsterConfig>& monsters, const std::string& monsterId) {
    if (monsters == nullptr) return monsterId;
    try {
        const config::MonsterId id(monsterId);
        const auto* row = monsters->FindHeroAdvanceStats(id.GroupId(), id.SubId());
        if (row == nullptr || row->name.empty()) return monsterId;
        return av::LocalizationText::GetString(row->name, true);
    } catch (const std::exception&) {
        return monsterId;
    }
}

}  // namespace

platform::tween::Tweener* DungeonObjectiveItemView::AlphaTween() const {
    platform::engine::SceneObject* object = tweenAlpha.Get();
    return object ? object->GetComponent<platform::tween::TweenAlpha>() : nullptr;
}

platform::tween::Tweener* DungeonObjectiveItemView::PositionTween() const {
    platform::engine::SceneObject* object = tweenPosition.Get();
    return object ? object->GetComponent<platform::tween::TweenPosition>() : nullptr;
}

void DungeonObjectiveItemView::OnViewAwake() {
    links.Resolve(Owner());
    if (platform::engine::SceneObject* content = lb_content.Get())
        textTweeners = content->GetComponents<platform::tween::Tweener>();
    if (platform::tween::Tweener* alpha = AlphaTween()) {
        // Ends a flash: the flashing object is switched off again and Finished() turns true. It is
        // added once, at wake, rather than at each flash, so callbacks do not pile up.
        alpha->AddOnFinished([this] {
            if (platform::engine::SceneObject* object = tweenAlpha.Get()) object->SetActive(false);
            finished = true;
        });
    }
}

void DungeonObjectiveItemView::Show(const StageGoal& shown) {
    Owner().SetActive(true);
    goal = shown;
    // Passing false for isUpdate makes the row flash after the delay even when the goal is still
    // open; a goal already met on entry also gets the completion sound then.
    Fill(shown.count, false);
}

void DungeonObjectiveItemView::UpdateData(const StageGoal& update) {
    if (!goal || goal->index != update.index) return;
    goal = update;
    Fill(update.count, true);
}

void DungeonObjectiveItemView::Hide() { Owner().SetActive(false); }

void DungeonObjectiveItemView::WriteContent(const StageGoal& of, int32_t shown, std::string& out) const {
    static const std::string kNoCookie;
    const int32_t require = of.GetRequire();
    // For the two specific goal types the first cookie says which enemy is meant. The fallback
    // string is static so that the reference stays valid when the goal has no cookies.
    const std::string& firstCookie = of.cookies.empty() ? kNoCookie : of.cookies.front();
    switch (of.type) {
        case GoalType::KillAllEnemy: return FormatLocalizedInto(out, "OBJECTIVE_KILL_ALL_ENEMY", shown, require);
        case GoalType::KillAllEnemy2: return FormatLocalizedInto(out, "OBJECTIVE_KILL_ALL_ENEMY2", shown, require);
        case GoalType::KillSpecificTypeOfEnemy:
            return FormatLocalizedInto(out, "OBJECTIVE_KILL_SPECIFIC_TYPE_OF_ENMY", firstCookie, shown, require);
        case GoalType::KillEnemyOfSpecificId:
            return FormatLocalizedInto(out, "OBJECTIVE_KILL_SPECIFIC_ID",
                                       MonsterDisplayName(services.monsters, firstCookie), shown, require);
    }
    // A goal type not handled above gives an empty text; without this the row would keep the
    // previous fill's words.
    out.clear();
}

void DungeonObjectiveItemView::Fill(int32_t count, bool isUpdate) {
    const int32_t require = goal->GetRequire();
    // The shown count stays between 0 and the target: 5 of 3 reads as 3, and -1 as 0. The inner
    // max keeps the upper bound from falling below 0, which std::clamp does not allow. Completion
    // below is judged on the unclamped count.
    const int32_t shown = std::clamp(count, 0, std::max(require, 0));
    WriteContent(*goal, shown, content);
    const bool complete = count >= require;
    if (platform::ui::Label* decoration = LabelAt(text)) {
        decoration->text.clear();
        decoration->gradientBottom = complete ? colorCompleted : colorUpdate;
    }
    // WriteContent has just replaced the whole string, so the colour tags are not added twice over
    // repeated fills.
    if (complete) content.insert(0, kCompletedColorTag).append("[-]");
    if (platform::engine::SceneObject* mark = wgCompleted.Get()) mark->SetActive(complete);
    if (platform::ui::Label* label = LabelAt(lb_content)) label->text = content;
    oldValue = count;
    if (complete || !isUpdate) StartFlash(!isUpdate, complete);
}

// An immediate flash cancels a waiting one, so a goal completed within the first half second
// flashes once, with the sound, and not a second time when the delay would have ended.
void DungeonObjectiveItemView::StartFlash(bool delayed, bool completeSound) {
    if (delayed) {
        flashDelayLeft = kFirstFlashDelay;
        flashCompleteSound = completeSound;
        return;
    }
    flashDelayLeft.reset();
    Flash(completeSound);
}

void DungeonObjectiveItemView::Flash(bool completeSound) {
    // The end of the last flash and OnDisable both leave this object inactive, so it must be
    // switched on before its tweens are restarted.
    if (platform::engine::SceneObject* object = tweenAlpha.Get()) object->SetActive(true);
    platform::tween::Tweener* alpha = AlphaTween();
    platform::tween::Tweener* position = PositionTween();
    if (alpha) alpha->ResetToBeginning();
    if (position) position->ResetToBeginning();
    // On completion the text tweeners are not rewound; they play forward from where they stand.
    if (!completeSound) {
        for (platform::tween::Tweener* tween : textTweeners) tween->ResetToBeginning();
    }
    finished = false;
    if (alpha) alpha->PlayForward();
    if (position) position->PlayForward();
    for (platform::tween::Tweener* tween : textTweeners) tween->PlayForward();
    time = 0.0f;
    if (completeSound && services.sounds) services.sounds->PlaySfx(av::UISfx::DUNGEON_COMPLETE_OBJECTIVE);
}

void DungeonObjectiveItemView::Update(float deltaTime) {
    time += deltaTime;
    if (!flashDelayLeft) return;
    *flashDelayLeft -= deltaTime;
    // With the delay of 0.5 and frames of 0.2 seconds, 0.3 and then 0.1 remain, and the flash
    // starts on the third frame.
    if (*flashDelayLeft > 0.0f) return;
    flashDelayLeft.reset();
    Flash(flashCompleteSound);
}

// Rows are reused for later stages, so nothing of the old goal's flash may be left to go on when
// the row is shown again. Flash rewinds and replays the alpha and position tweens when it next
// runs.
void DungeonObjectiveItemView::OnDisable() {
    flashDelayLeft.reset();
    if (platform::engine::SceneObject* object = tweenAlpha.Get()) object->SetActive(false);
    if (platform::tween::Tweener* alpha = AlphaTween()) alpha->SetEnabled(false);
    if (platform::tween::Tweener* position = PositionTween()) position->SetEnabled(false);
    for (platform::tween::Tweener* tween : textTweeners) tween->SetEnabled(false);
}

}  // namespace dungeon
