/*
 * Runs the buff choice from its offers to the chosen id. The command shows the popup, which looks
 * up the offered rows, starts the tweens and counts down in Update. A touch and the timeout both
 * go through the card's Select, whose listener leads to SelectBuff; that one hides the other
 * cards, blocks input and starts a delayed Finish, which frees input and calls back. The flag
 * hasSelect admits one choice per showing, and Show has to clear it before the popup is used
 * again.
 */
#include "features/dailychallenge/screens/ChallengeSelectBuffPopup.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/setup/BattleField.h"
#include "features/worldmap/InstantiateView.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/effects/UIFx.h"
#include "ui/widgets/TweenGroups.h"

namespace features {

namespace {

using platform::ui::parts::SetText;
using platform::ui::parts::SetShown;

// Plays tween group 0 of a part. A handle whose object is absent is passed over, so a template may
// do without the part.
void PlayPart(const platform::engine::ObjectHandle& part, float delay, float duration) {
    if (platform::engine::SceneObject* object = part.Get()) ui::PlayTweenGroup(*object, 0, delay, duration);
}

// The draw stream of the battle in the scene; none outside a battle.
battle::SeededDraws* BattleDraws(const platform::engine::Scene& scene) {
    // Goes from the scene's root object over its context to the battle field; any step that finds
    // nothing gives null. The result points into the field, so use it at once and do not keep it.
    const platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
    const auto* view = root != nullptr ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
    dungeon::DungeonContext* battle = view != nullptr ? view->GetContext() : nullptr;
    const auto field = battle != nullptr ? battle->Injection().TryGet<dungeon::BattleField>() : nullptr;
    return field ? &field->random : nullptr;
}

// Takes the popup as a handle and looks it up again after the wait, because the object may be
// destroyed meanwhile; nothing is then finished. The parameters are values since the coroutine
// outlives the call that started it.
core::Routine CloseAfter(platform::engine::ObjectHandle popup, float seconds, int32_t buffId) {
    co_await core::WaitSeconds{seconds};
    if (platform::engine::SceneObject* object = popup.Get())
        if (auto* choice = object->GetComponent<ChallengeSelectBuffPopup>()) choice->Finish(buffId);
}

}  // namespace

// Creates the selection effect once and leaves it switched off, ready for Select. Without a
// context the card has no effect but still reacts to touches.
void ChallengeBuffView::OnViewAwake() {
    links.Resolve(Owner());
    if (platform::inject::Context* context = RegisteredContext())
        if (platform::engine::SceneObject* made =
                ui::InstantiateUIFx(context->Injection(), kSelectFxIndex, Owner(), kFxDepthOffset, true)) {
            fx = made->Handle();
            made->SetActive(false);
        }
    platform::ui::parts::OnClick(Owner().Handle(), [this] { Select(); });
}

// Fills the localised format with the powers' sizes, their signs dropped because the wording
// carries the direction. A power of -15 in "Slows by {0} %" gives "Slows by 15 %", and the last
// step closes the gap to "15%".
std::string ChallengeBuffView::Description(const config::DailyChallengeConfig::Buff& buff) {
    const std::string format = av::LocalizationText::GetString(buff.descLocalize, true);
    fmt::dynamic_format_arg_store<fmt::format_context> powers;
    for (const double power : buff.power) powers.push_back(std::fabs(static_cast<float>(power)));
    std::string text;
    try {
        // The format comes from content, and one that asks for {1} when the buff has a single
        // power throws. The card then shows the raw text instead of failing the whole popup.
        text = fmt::vformat(format, powers);
    } catch (const fmt::format_error&) {
        core::DLog::LogError(fmt::format("The buff text '{0}' does not take the buff's powers", buff.descLocalize));
        text = format;
    }
    for (std::string::size_type at = text.find(" %"); at != std::string::npos; at = text.find(" %", at))
        text.erase(at, 1);
    return text;
}

// Prepares the card for a new choice, including one that was hidden or faded by an earlier choice.
// Both frame counts become seconds at 30 frames each: a start of 60 and a length of 30 give an
// entry after 2 seconds that lasts 1.
void ChallengeBuffView::Show(const config::DailyChallengeConfig::Buff& buff, int32_t startFrame, int32_t frames) {
    buffInfo = buff;
    Owner().SetActive(true);
    SetShown(fx, false);
    ui::PlayTweenGroup(Owner(), static_cast<int>(BuffCardTween::Entry), GetDuration(startFrame), GetDuration(frames));
    ui::ResetTweenGroup(Owner(), static_cast<int>(BuffCardTween::Hide));
    ui::ResetTweenGroup(Owner(), static_cast<int>(BuffCardTween::Fade));
    platform::ui::parts::SetSprite(sp_icon, buff.icon);
    // The size is taken from the sprite, so this has to follow the change of icon.
    if (auto* icon = platform::ui::parts::WidgetOf(sp_icon)) icon->MakePixelPerfect();
    SetText(lb_name, av::LocalizationText::GetString(buff.nameLocalize, true));
    SetText(lb_desc, Description(buff));
}

// Listeners add up and are called in the order they were added. The popup adds its own once, when
// it creates the card; adding it at each showing would call it repeatedly.
void ChallengeBuffView::AddListenerToOnSelect(std::function<void(const config::DailyChallengeConfig::Buff&)> action) {
    onSelect.push_back(std::move(action));
}

void ChallengeBuffView::Select() {
    if (!buffInfo) return;
    // Works on a copy, so a listener that shows another buff on this card does not change the
    // value the remaining listeners get.
    const config::DailyChallengeConfig::Buff chosen = *buffInfo;
    for (const auto& listener : onSelect) listener(chosen);
    ui::PlayTweenGroup(Owner(), static_cast<int>(BuffCardTween::Fade));
    // The effect's particles play as it is switched on.
    SetShown(fx, true);
}

// A card in a place switched off for lack of an offer is not active and has nothing to hide.
void ChallengeBuffView::PlayHide() {
    if (Owner().ActiveInHierarchy()) ui::PlayTweenGroup(Owner(), static_cast<int>(BuffCardTween::Hide));
}

// Makes the cards once and reuses them for later showings. If creating one fails, those made
// before it stay in buffViews and the choice goes on with fewer cards.
void ChallengeSelectBuffPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    if (context == nullptr) return;
    try {
        for (const auto& place : runeContainer) {
            platform::engine::SceneObject* parent = place.Get();
            if (parent == nullptr) continue;
            auto& card = InstantiateViewUnder<ChallengeBuffView>(context->Injection(), ChallengeBuffView::kTemplatePath,
                                                                 *parent);
            card.AddListenerToOnSelect([this](const config::DailyChallengeConfig::Buff& buff) { SelectBuff(buff); });
            buffViews.push_back(&card);
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The buff choice lacks its cards: {0}", failure.what()));
    }
}

// Resets what an earlier showing left and starts the new one. The offers have to be loaded before
// TweenRune, which reads them to decide which cards appear.
void ChallengeSelectBuffPopup::Show(const ChallengeSelectBuffPopupParameters& parameters) {
    Owner().SetActive(true);
    onFinish = parameters.onFinish ? parameters.onFinish : [](int32_t) {};
    // A delay of 0 or less means no countdown, since Update then returns before counting.
    duration = parameters.round.delayChangeRound;
    hasSelect = false;
    LoadBuffInfos(parameters.buffIds);
    TweenBlackMask();
    TweenText();
    TweenRune();
}

void ChallengeSelectBuffPopup::LoadBuffInfos(const std::vector<int32_t>& buffIds) {
    // Cleared before the early return below, so a missing table leaves no offers instead of the
    // previous round's.
    buffInfos.clear();
    platform::inject::Context* context = RegisteredContext();
    const auto configs = context ? WorldMapScreenServices::Of(context->Injection()).Configs() : nullptr;
    const auto table = configs ? configs->GetConfig<config::DailyChallengeConfig>() : nullptr;
    if (!table) return;
    for (const int32_t id : buffIds) {
        const config::DailyChallengeConfig::Buff* buff = nullptr;
        // An unknown id is skipped before the places are counted and uses none up: of the ids 4,
        // 99 and 7, with 99 unknown, the first two cards show 4 and 7.
        if (!table->FindBuffById(id, buff) || buff == nullptr) {
            core::DLog::LogError(fmt::format("The daily challenge offers buff {0}, which its table lacks", id));
            continue;
        }
        // One card place per offer: the ones past the last place are not shown.
        if (buffInfos.size() == buffViews.size()) break;
        buffInfos.push_back(*buff);
    }
}

void ChallengeSelectBuffPopup::TweenBlackMask() {
    PlayPart(blackMask, GetDuration(playAtFrame), GetDuration(tweenBlackMaskDuration));
}

void ChallengeSelectBuffPopup::TweenText() {
    PlayPart(tweenText, GetDuration(playAtFrame), GetDuration(tweenTextDuration));
}

// Staggers the cards and hides the places without an offer. By the header's defaults the starts
// are frames 10, 60 and 90, so the third card enters after 3 seconds. A fourth card and later ones
// share the third start.
void ChallengeSelectBuffPopup::TweenRune() {
    const std::array<int32_t, 3> startFrames{playAtFrame + tweenRune1AtFrame, playAtFrame + tweenRune2AtFrame,
                                             playAtFrame + tweenRune3AtFrame};
    for (std::size_t i = 0; i < buffViews.size(); ++i) {
        const bool offered = i < buffInfos.size();
        if (i < runeContainer.size()) SetShown(runeContainer[i], offered);
        if (offered)
            buffViews[i]->Show(buffInfos[i], startFrames[std::min(i, startFrames.size() - 1)], tweenRuneDuration);
        platform::ui::parts::Relayout(grid);
    }
}

// Whole seconds are cut, not rounded: 12.7 reads "12". Below one second the decimal is rounded, so
// 0.97 reads "1.0" and 0.94 reads "0.9".
std::string ChallengeSelectBuffPopup::TimeText(float secondsLeft) {
    if (secondsLeft < 1.0f) return fmt::format("{0:.1f}", secondsLeft);
    return std::to_string(static_cast<int32_t>(std::trunc(secondsLeft)));
}

void ChallengeSelectBuffPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    if (duration <= 0.0f || hasSelect) return;
    duration -= deltaTime;
    SetText(lb_time, TimeText(duration));
    if (duration > kTimeOut) return;
    // At zero the first test of Update stops later frames, so the automatic choice is made once.
    duration = 0.0f;
    SetText(lb_time, "");
    AutoSelectBuff();
}

void ChallengeSelectBuffPopup::AutoSelectBuff() {
    if (buffInfos.empty()) {
        // Nothing to choose: the run goes on without a buff.
        hasSelect = true;
        // There is no card to fade, so the popup closes at once, without the delay SelectBuff
        // adds.
        Finish(0);
        return;
    }
    battle::SeededDraws* draws = BattleDraws(Owner().OwnerScene());
    if (draws == nullptr) core::DLog::LogError("The buff choice timed out outside a battle: the first card is taken");
    const int32_t count = static_cast<int32_t>(buffInfos.size());
    // Draws from the battle's own seeded stream, and only on a timeout with offers; a touch leaves
    // the stream as it was.
    const int32_t index = draws ? draws->RandomRangeInteger(0, count) : 0;
    // Goes through the card and not straight to SelectBuff, so the fade and the effect play as for
    // a touch. The index fits buffViews because LoadBuffInfos never stores more offers than cards.
    buffViews[static_cast<std::size_t>(std::clamp(index, 0, count - 1))]->Select();
}

void ChallengeSelectBuffPopup::SelectBuff(const config::DailyChallengeConfig::Buff& buff) {
    if (hasSelect) return;
    // Cards are compared by buff id, so if the same buff is offered twice, both of its cards stay
    // visible.
    for (ChallengeBuffView* card : buffViews)
        if (!card->ContainBuff(buff)) card->PlayHide();
    hasSelect = true;
    if (platform::inject::Context* context = RegisteredContext())
        WorldMapScreenServices::Of(context->Injection()).Dispatch<ui::ShowBlockInputPopupSignal>();
    // Leaves time for the fade and the effect: a delayHide of 30 frames closes the popup after 1
    // second.
    core::KRELCoroutiner::StartCoroutine(CloseAfter(Owner().Handle(), GetDuration(delayHide), buff.id), true);
}

void ChallengeSelectBuffPopup::Finish(int32_t buffId) {
    if (platform::inject::Context* context = RegisteredContext())
        WorldMapScreenServices::Of(context->Injection()).Dispatch<ui::HideBlockInputPopupSignal>();
    Hide();
    // The callback is taken out before it is called. It may show this popup again and set a new
    // onFinish, which must not be overwritten afterwards; a repeated Finish meets the empty
    // replacement and reports no second id.
    const auto finish = std::move(onFinish);
    onFinish = [](int32_t) {};
    if (finish) finish(buffId);
}

// Without parameters there is no callback to report to either, so the request ends in the log and
// no popup opens. Show copies the callback, the delay and the rows, so the parameters are not
// needed once it returns.
void ShowChallengeSelectBuffPopupCmd::Execute(std::shared_ptr<const ChallengeSelectBuffPopupParameters> Parameters) {
    if (!Parameters) {
        core::DLog::LogError("The buff choice was asked for without its offers");
        return;
    }
    GetInstance<ChallengeSelectBuffPopup>().Show(*Parameters);
}

}  // namespace features
