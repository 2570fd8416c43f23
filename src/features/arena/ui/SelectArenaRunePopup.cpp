/*
 * Runs the rune choice from the draw to the callback. Show draws the offer and PlayOpening deals
 * it to the cards, while Update counts the time down. A tap goes through the card's Select and its
 * select callback to Pick; a countdown that runs out gets there through AutoSelect. Pick latches
 * hasSelect, which stops the countdown and turns later picks away, and starts a coroutine that
 * calls Finish once the closing delay is over.
 */
#include "features/arena/ui/SelectArenaRunePopup.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "dungeon/ui/TemplateFields.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Widget.h"
#include "features/worldmap/InstantiateView.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/effects/UIFx.h"
#include "ui/widgets/TweenGroups.h"

namespace features {

namespace {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;
using platform::ui::parts::SetShown;
using platform::ui::parts::SetText;

// Without a binder or a registered signal nothing is sent and the caller carries on.
template <class Signal>
void DispatchFromRunePopup(const platform::inject::View& view) {
    if (platform::inject::InjectionBinder* binder = view.RegisteredBinder())
        if (const auto signal = binder->TryGet<Signal>()) signal->Dispatch();
}

// Takes a handle and its own copy of the rune, because the popup may be destroyed during the wait.
// The handle is looked up again afterwards, and Finish is skipped if the object is gone.
core::Routine FinishRunePopupAfter(platform::engine::ObjectHandle popup, float seconds, config::ArenaRuneInfo rune) {
    co_await core::WaitSeconds{seconds};
    if (SceneObject* object = popup.Get())
        if (auto* choice = object->GetComponent<SelectArenaRunePopup>()) choice->Finish(rune);
}

// Runes are compared by value, so two table entries equal in these five fields count as one rune.
// Exact comparison is enough because cards and offers hold copies of the same entries.
bool SameRune(const config::ArenaRuneInfo& a, const config::ArenaRuneInfo& b) {
    return a.runeType == b.runeType && a.runePower == b.runePower && a.runeDuration == b.runeDuration &&
           a.nameLocalize == b.nameLocalize && a.icon == b.icon;
}

}  // namespace

void ArenaRuneView::OnViewAwake() {
    // Links are resolved first, as the controls are reached through them.
    links.Resolve(Owner());
    if (platform::inject::InjectionBinder* binder = RegisteredBinder())
        if (SceneObject* made = ui::InstantiateUIFx(*binder, kSelectFxIndex, Owner(), kFxDepthOffset, true)) {
            fx = made->Handle();
            // The effect is made once and kept switched off; Show hides it again for each new rune
            // and Select turns it on.
            made->SetActive(false);
        }
    platform::ui::parts::OnClick(Owner().Handle(), [this] { Select(); });
}

std::string ArenaRuneView::Description(const config::ArenaRuneInfo& rune) {
    const std::string format = av::LocalizationText::GetString(rune.descLocalize, true);
    // Truncated, not rounded: a power of 0.25 gives 25 and 0.125 gives 12.
    const auto power = static_cast<int32_t>(std::trunc(rune.runePower * 100.0));
    // The format is localised text known only at run time, so a bad placeholder shows up as an
    // exception. The card then displays the raw text instead of failing.
    try {
        return fmt::format(fmt::runtime(format), power, rune.runeDuration);
    } catch (const fmt::format_error&) {
        core::DLog::LogError(fmt::format("The rune text '{0}' does not take the rune's power and duration", rune.descLocalize));
        return format;
    }
}

void ArenaRuneView::Show(const config::ArenaRuneInfo& rune, int32_t playAtFrame, int32_t duration) {
    runeInfo = rune;
    Owner().SetActive(true);
    SetShown(fx, false);
    ui::PlayTweenGroup(Owner(), static_cast<int>(ArenaRuneCardTween::ScaleIn), SelectArenaRunePopup::Seconds(playAtFrame),
                       SelectArenaRunePopup::Seconds(duration));
    // Cards are reused between showings, so the hide and fade tweens of an earlier choice are
    // reset here.
    ui::ResetTweenGroup(Owner(), static_cast<int>(ArenaRuneCardTween::Hide));
    ui::ResetTweenGroup(Owner(), static_cast<int>(ArenaRuneCardTween::Alpha));
    platform::ui::parts::SetSprite(sp_icon, rune.icon);
    if (auto* icon = platform::ui::parts::WidgetOf(sp_icon)) icon->MakePixelPerfect();
    SetText(lb_name, av::LocalizationText::GetString(rune.nameLocalize, true));
    SetText(lb_desc, Description(rune));
}

void ArenaRuneView::Hide() {
    if (Owner().ActiveInHierarchy()) ui::PlayTweenGroup(Owner(), static_cast<int>(ArenaRuneCardTween::Hide));
}

void ArenaRuneView::Select() {
    if (!runeInfo) return;
    // A copy, so the rune handed to the callback stays intact even if the callback gives this card
    // another one.
    const config::ArenaRuneInfo picked = *runeInfo;
    select(picked);
    ui::PlayTweenGroup(Owner(), static_cast<int>(ArenaRuneCardTween::Alpha));
    // The effect's particles play as it is switched on.
    SetShown(fx, true);
}

bool ArenaRuneView::Shows(const config::ArenaRuneInfo& rune) const { return runeInfo && SameRune(*runeInfo, rune); }

void SelectArenaRunePopup::OnViewAwake() {
    links.Resolve(Owner());
    platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (binder == nullptr) return;
    try {
        // Empty anchors are skipped, and a failure keeps the cards made before it. There may thus
        // be fewer cards than offered runes, which PlayOpening and AutoSelect allow for.
        for (const auto& anchor : runeAnchors) {
            SceneObject* parent = anchor.Get();
            if (parent == nullptr) continue;
            auto& card = InstantiateViewUnder<ArenaRuneView>(*binder, ArenaRuneView::kTemplatePath, *parent);
            card.select = [this](const config::ArenaRuneInfo& rune) { Pick(rune); };
            arenaRuneViews.push_back(&card);
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The rune choice lacks its cards: {0}", failure.what()));
    }
}

std::vector<config::ArenaRuneInfo> SelectArenaRunePopup::Offer(const std::vector<config::ArenaRuneInfo>& table,
                                                               platform::engine::Random& random) {
    if (table.size() < static_cast<std::size_t>(kOfferCount))
        throw core::InvalidOperationError(
            fmt::format("The arena table holds {0} runes; the rune choice offers {1}", table.size(), kOfferCount));
    // Draws without replacement from a copy, leaving the table untouched. With five runes the
    // index runs over 0 to 4, then 0 to 3, then 0 to 2. An entry listed twice in the table can
    // still be offered twice.
    std::vector<config::ArenaRuneInfo> left = table;
    std::vector<config::ArenaRuneInfo> offered;
    for (int i = 0; i < kOfferCount; ++i) {
        const int32_t index = random.Range(0, static_cast<int32_t>(left.size()));
        offered.push_back(left[static_cast<std::size_t>(index)]);
        left.erase(left.begin() + index);
    }
    return offered;
}

void SelectArenaRunePopup::Show(std::function<void(const config::ArenaRuneInfo&)> finish) {
    onFinish = std::move(finish);
    Owner().SetActive(true);
    hasSelect = false;
    try {
        runeInfos = Offer(runeTable, platform::engine::EngineRandom());
    } catch (const core::InvalidOperationError& failure) {
        core::DLog::LogError(failure.what());
        runeInfos.clear();
        // A time of zero keeps Update from counting down to a pick that has no runes.
        time = 0.0f;
        return;
    }
    // The countdown starts a frame's time above the table's value, so its
    // first frame reads the whole value.
    time = static_cast<float>(timeToAutoSelectRune);
    addFrameTime = true;
    PlayOpening();
}

void SelectArenaRunePopup::OfferAgain() {
    if (hasSelect || !onFinish || !Owner().ActiveInHierarchy()) return;
    // Show takes its argument by value, so onFinish is copied before Show assigns to it.
    Show(onFinish);
}

void SelectArenaRunePopup::PlayOpening() {
    if (SceneObject* mask = tweenBlackMask.Get()) ui::PlayTweenGroup(*mask, 0, Seconds(playAtFrame), Seconds(tweenBlackMaskDuration));
    if (SceneObject* title = tweenText.Get()) ui::PlayTweenGroup(*title, 0, Seconds(playAtFrame), Seconds(tweenTextDuration));
    // With the default values the cards start at frames 10, 60 and 90, so the last begins after 3
    // seconds and is fully in after 4.
    const std::array<int32_t, kOfferCount> startFrames{playAtFrame + tweenRune1AtFrame, playAtFrame + tweenRune2AtFrame,
                                                       playAtFrame + tweenRune3AtFrame};
    for (std::size_t i = 0; i < arenaRuneViews.size() && i < runeInfos.size(); ++i)
        arenaRuneViews[i]->Show(runeInfos[i], startFrames[i], tweenRuneDuration);
}

void SelectArenaRunePopup::Update(float deltaTime) {
    // With 10 seconds and a first frame of 0.25, time goes to 10.25 and back to 10, so the label
    // reads 10; the next such frame leaves 9.75 and reads 9.
    if (addFrameTime) {
        addFrameTime = false;
        time += deltaTime;
    }
    if (time <= 0.0f || hasSelect) return;
    time -= deltaTime;
    const auto whole = static_cast<int32_t>(std::trunc(time));
    SetText(lb_time, std::to_string(whole));
    // The whole part is 0 as soon as time drops below 1, so the automatic pick comes with up to a
    // second left.
    if (whole > 0) return;
    time = 0.0f;
    AutoSelect();
}

void SelectArenaRunePopup::AutoSelect() {
    if (runeInfos.empty()) return;
    const int32_t index = platform::engine::EngineRandom().Range(0, static_cast<int32_t>(runeInfos.size()));
    const config::ArenaRuneInfo& rune = runeInfos[static_cast<std::size_t>(index)];
    // Goes through the card when one shows the rune, so that it fades and plays its effect as
    // after a tap. Without such a card the rune is picked directly.
    for (ArenaRuneView* card : arenaRuneViews)
        if (card->Shows(rune)) {
            card->Select();
            return;
        }
    Pick(rune);
}

void SelectArenaRunePopup::Pick(const config::ArenaRuneInfo& rune) {
    // The first pick wins, whether it came from a tap or from the countdown.
    if (hasSelect) return;
    for (ArenaRuneView* card : arenaRuneViews)
        if (!card->Shows(rune)) card->Hide();
    hasSelect = true;
    // Paired with the hide signal in Finish, which ends the block after the delay; the default 30
    // frames make that 1 second.
    DispatchFromRunePopup<ui::ShowBlockInputPopupSignal>(*this);
    core::KRELCoroutiner::StartCoroutine(FinishRunePopupAfter(Owner().Handle(), Seconds(delayHide), rune), true);
}

void SelectArenaRunePopup::Finish(const config::ArenaRuneInfo& rune) {
    DispatchFromRunePopup<ui::HideBlockInputPopupSignal>(*this);
    Owner().SetActive(false);
    // The callback is taken out and cleared before it runs, and the popup is already switched off.
    // A callback that calls Show again therefore keeps its new onFinish and its open popup, and a
    // repeated Finish calls nothing.
    const auto finish = std::move(onFinish);
    onFinish = nullptr;
    if (finish) finish(rune);
}

void RegisterSelectArenaRuneComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("SelectArenaRunePopup", [](SceneObject& object, const ComponentFields& fields) {
        auto& p = object.AddComponent<SelectArenaRunePopup>();
        dungeon::LinkAll(p.links, fields,
                         {{"tweenBlackMask", &p.tweenBlackMask}, {"tweenText", &p.tweenText}, {"lb_time", &p.lb_time}});
        dungeon::LinkList(p.links, fields, "runeAnchors", p.runeAnchors);
        // Each number falls back to the member's own initial value when the template leaves it
        // out.
        p.playAtFrame = fields.Int("playAtFrame", p.playAtFrame);
        p.tweenBlackMaskDuration = fields.Int("tweenBlackMaskDuration", p.tweenBlackMaskDuration);
        p.tweenTextDuration = fields.Int("tweenTextDuration", p.tweenTextDuration);
        p.tweenRuneDuration = fields.Int("tweenRuneDuration", p.tweenRuneDuration);
        p.tweenRune1AtFrame = fields.Int("tweenRune1AtFrame", p.tweenRune1AtFrame);
        p.tweenRune2AtFrame = fields.Int("tweenRune2AtFrame", p.tweenRune2AtFrame);
        p.tweenRune3AtFrame = fields.Int("tweenRune3AtFrame", p.tweenRune3AtFrame);
        p.delayHide = fields.Int("delayHide", p.delayHide);
    });
    registry.Register("ArenaRuneView", [](SceneObject& object, const ComponentFields& fields) {
        auto& v = object.AddComponent<ArenaRuneView>();
        dungeon::LinkAll(v.links, fields, {{"sp_icon", &v.sp_icon}, {"lb_name", &v.lb_name}, {"lb_desc", &v.lb_desc}});
    });
}

}  // namespace features
