/*
 * Plays the greeting as a queue of steps. StartSteps fills the queue and runs its first entry, and
 * both buttons and the back key lead to NextStep, which runs one more entry or hides the popup
 * once the queue is used up. A derived popup calls AwakeGreeting before StartSteps, because that
 * links the parts and finds the binder. It also supplies the season code, names, art and rank
 * through the virtual methods.
 */
#include "ui/seasons/NewSeasonGreetingPopup.h"

#include "av/localization/LocalizationText.h"
#include "av/localization/LocalizedFormat.h"
#include "av/sound/SoundManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "ui/effects/UIFx.h"

namespace ui {

namespace parts = platform::ui::parts;

void NewSeasonGreetingPopup::AwakeGreeting() {
    links.Resolve(Owner());
    binder = RegisteredBinder();
    parts::OnClick(btn_close, [this] { NextStep(); });
    parts::OnClick(btn_start, [this] { NextStep(); });
    // The effect needs both its holder and the binder, and without them the pointer stays null. It
    // is kept inactive until PlayRankUp first turns it on.
    if (platform::engine::SceneObject* holder = fxContainer.Get(); holder != nullptr && binder != nullptr)
        if ((fxRankUp = InstantiateUIFx(*binder, kRankUpFxIndex, *holder, 3, true))) {
            KeepWithHolder(*fxRankUp);
            fxRankUp->SetActive(false);
        }
}

void NewSeasonGreetingPopup::StartSteps(bool ranked) {
    Owner().SetActive(true);
    rankedBefore = ranked;
    parts::SetText(lb_title, PreviousSeasonName(SeasonCode()));
    SetStartLabel("BTN_NEXT");
    // The popup can be started again, so steps left from an earlier run are dropped. An unranked
    // hero gets two steps: the new season shows at once, the first tap brings the new rank and the
    // second hides the popup. A ranked hero gets four.
    steps.clear();
    if (rankedBefore) {
        steps.push_back(Step::OldSeason);
        steps.push_back(Step::OldRank);
    }
    steps.push_back(Step::NewSeason);
    steps.push_back(Step::NewRank);
    next = 0;
    NextStep();
}

void NewSeasonGreetingPopup::NextStep() {
    if (next >= steps.size()) {
        Hide();
        return;
    }
    RunStep(steps[next++]);
}

void NewSeasonGreetingPopup::RunStep(Step step) {
    const int32_t seasonCode = SeasonCode();
    switch (step) {
        case Step::OldSeason:
            // The art takes the code of the season that ended, but the name is asked for with the
            // running season's code. With code 5, the art is drawn for 4 and PreviousSeasonName
            // receives 5.
            ShowSeason(seasonCode - 1, av::LocalizedFormat("END_SEASON_TIP_1_FORMAT", PreviousSeasonName(seasonCode)));
            break;
        // The title is left alone here, so the old season's name set in StartSteps stays up
        // through both old steps.
        case Step::OldRank:
            parts::SetText(lb_welcome, av::LocalizationText::GetString("START_NEW_SEASON_RANK_FROM_LAST_SEASON", true));
            SetStartLabel("BTN_NEXT");
            parts::SetShown(wgSeason, false);
            parts::SetShown(wgTier, true);
            ShowRank(true);
            PlayRankUp();
            break;
        case Step::NewSeason:
            parts::SetText(lb_title, av::LocalizationText::GetString("ARENA_START_NEW_SEASON_WELCOME", true));
            ShowSeason(seasonCode, av::LocalizedFormat("START_NEW_SEASON_TIP_1_FORMAT", CurrentSeasonName(seasonCode)));
            SetStartLabel("BTN_NEXT");
            // A ranked hero sees the effect three times in a run, an unranked one only at the new
            // rank.
            if (rankedBefore) PlayRankUp();
            break;
        case Step::NewRank:
            parts::SetShown(wgSeason, false);
            parts::SetShown(wgTier, true);
            ShowRank(false);
            parts::SetText(lb_title, CurrentSeasonName(seasonCode));
            parts::SetText(lb_welcome, av::LocalizationText::GetString("START_NEW_SEASON_NEWRANK", true));
            SetStartLabel("BTN_DONE");
            PlayRankUp();
            break;
    }
}

void NewSeasonGreetingPopup::ShowSeason(int32_t seasonCode, const std::string& welcome) {
    parts::SetShown(wgSeason, true);
    parts::SetShown(wgTier, false);
    parts::SetText(lb_welcome, welcome);
    ShowSeasonArt(seasonCode);
    // Cleared after the art is drawn, so text that ShowSeasonArt puts in these two labels would
    // not stay.
    parts::SetText(lb_end, "");
    parts::SetText(lb_inIcon, "");
    PlainTextStyle();
}

void NewSeasonGreetingPopup::PlainTextStyle() {
    for (const auto* part : {&lb_end, &lb_welcome})
        if (auto* label = parts::ComponentOf<platform::ui::Label>(*part)) {
            label->color = colorDefault;
            label->outlineWidth = 0;
        }
}

// The play is counted even when the effect or the sound manager is missing.
void NewSeasonGreetingPopup::PlayRankUp() {
    ++rankUpPlays;
    if (fxRankUp != nullptr) {
        fxRankUp->SetActive(true);
        for (auto* particles : fxRankUp->GetComponents<platform::render::ParticleSystem>()) particles->Play(true);
    }
    if (const auto sounds = binder ? binder->TryGet<av::SoundManager>() : nullptr)
        sounds->PlaySfx(av::UISfx::ARENA_WIN_NEW_STAR_APPEAR);
}

void NewSeasonGreetingPopup::SetStartLabel(const char* key) {
    if (platform::engine::SceneObject* button = btn_start.Get())
        if (platform::engine::SceneObject* text = button->FindChild("Label"))
            if (auto* label = text->GetComponent<platform::ui::Label>()) label->text = av::LocalizationText::GetString(key, true);
}

}  // namespace ui
