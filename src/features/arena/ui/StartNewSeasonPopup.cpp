#include "features/arena/ui/StartNewSeasonPopup.h"

#include <utility>

#include "av/sound/SoundManager.h"
#include "core/ListenerHandle.h"
#include "core/Service.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/ui/ArenaTexts.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "ui/effects/UIFx.h"

namespace features {

namespace {

namespace parts = platform::ui::parts;

int32_t NewSeasonPopupSeasonCode() {
    const auto season = core::Service::Get<ArenaCurrentSeasonDataManager>();
    return season ? season->GetSeasonalCode() : 1;
}

// A claim's answer moves the popup on while the mediator is registered.
template <class S>
void ListenToClaimAnswer(const std::shared_ptr<S>& signal, StartNewSeasonPopup& view,
                         std::vector<std::function<void()>>& removals) {
    if (!signal) return;
    const core::ListenerHandle handle = signal->AddListener([&view] { view.ClaimRewardFinish(); });
    removals.push_back([signal, handle] { signal->RemoveListener(handle); });
}

}  // namespace

void StartNewSeasonPopup::OnPopupAwake() {
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    binder = context ? &context->Injection() : nullptr;
    parts::OnClick(btn_close, [this] { NextStep(); });
    parts::OnClick(btn_start, [this] { NextStep(); });
    if (platform::engine::SceneObject* holder = fxContainer.Get(); holder != nullptr && binder != nullptr)
        if ((fxRankUp = ui::InstantiateUIFx(*binder, kRankUpFxIndex, *holder, 3, true))) {
            ui::KeepWithHolder(*fxRankUp);
            fxRankUp->SetActive(false);
        }
}

void StartNewSeasonPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    FireTutorial(true);
}

void StartNewSeasonPopup::OnPopupDisable() { FireTutorial(false); }

void StartNewSeasonPopup::FireTutorial(bool shown) const {
    if (binder == nullptr) return;
    if (const auto tutorial = binder->TryGet<dungeon::TutorialManager>())
        tutorial->Dispatch(shown ? dungeon::TutorialKey::SHOW_ARENA_JOIN_SEASON_POPUP
                                 : dungeon::TutorialKey::HIDE_JOIN_SEASON_POPUP);
}

void StartNewSeasonPopup::Show(const ShowStartNewSeasonParameter& shown) {
    Owner().SetActive(true);
    parameter = shown;
    steps.clear();
    parts::SetText(lb_title, ArenaUtilities::GetPreviousSeasonName(NewSeasonPopupSeasonCode()));
    SetStartLabel("BTN_NEXT");
    if (parameter.previousRank) {
        steps.push_back(Step::OldSeason);
        steps.push_back(Step::OldRank);
    }
    steps.push_back(Step::NewSeason);
    steps.push_back(Step::NewRank);
    next = 0;
    NextStep();
}

void StartNewSeasonPopup::NextStep() {
    if (next >= steps.size()) {
        Hide();
        return;
    }
    RunStep(steps[next++]);
}

void StartNewSeasonPopup::ClaimReward() {
    const auto claim = binder && parameter.previousRank ? binder->TryGet<ClaimEndSeasonRewardSignal>() : nullptr;
    if (!claim) {
        NextStep();
        return;
    }
    claim->Dispatch(*parameter.previousRank);
}

void StartNewSeasonPopup::RunStep(Step step) {
    const int32_t seasonCode = NewSeasonPopupSeasonCode();
    switch (step) {
        case Step::OldSeason:
            ShowSeason(seasonCode - 1,
                       ArenaFormatted("END_SEASON_TIP_1_FORMAT", ArenaUtilities::GetPreviousSeasonName(seasonCode)));
            break;
        case Step::OldRank:
            PlayRankUp();
            parts::SetText(lb_welcome, ArenaText("START_NEW_SEASON_RANK_FROM_LAST_SEASON"));
            SetStartLabel("BTN_NEXT");
            ShowRank(*parameter.previousRank);
            break;
        case Step::NewSeason:
            parts::SetText(lb_title, ArenaText("ARENA_START_NEW_SEASON_WELCOME"));
            ShowSeason(seasonCode,
                       ArenaFormatted("START_NEW_SEASON_TIP_1_FORMAT", ArenaUtilities::GetCurrentSeasonName(seasonCode)));
            SetStartLabel("BTN_NEXT");
            if (parameter.previousRank) PlayRankUp();
            break;
        case Step::NewRank:
            ShowRank(parameter.currentRank);
            parts::SetText(lb_title, ArenaUtilities::GetCurrentSeasonName(seasonCode));
            parts::SetText(lb_welcome, ArenaText("START_NEW_SEASON_NEWRANK"));
            SetStartLabel("BTN_DONE");
            PlayRankUp();
            break;
    }
}

void StartNewSeasonPopup::ShowSeason(int32_t seasonCode, const std::string& welcome) {
    parts::SetShown(wgSeason, true);
    parts::SetShown(wgTier, false);
    parts::SetText(lb_welcome, welcome);
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_season)) ArenaUtilities::GetSeasonIcon(*icon, seasonCode);
    if (auto* bg = parts::ComponentOf<platform::ui::Sprite>(sp_seasonBg)) ArenaUtilities::GetSeasonBg(*bg, seasonCode);
    parts::SetText(lb_end, "");
    parts::SetText(lb_inIcon, "");
    PlainTextStyle();
}

void StartNewSeasonPopup::ShowRank(const userdata::RankData& rank) {
    parts::SetShown(wgSeason, false);
    parts::SetShown(wgTier, true);
    if (auto* label = parts::ComponentOf<platform::ui::Label>(lb_end)) {
        label->text = ArenaUtilities::GetTierName(rank.ArenaTier);
        ArenaUtilities::UpdateTierTextColor(*label, rank.ArenaTier, false, nullptr);
    }
    auto* inIcon = parts::ComponentOf<platform::ui::Label>(lb_inIcon);
    auto* division = parts::ComponentOf<platform::ui::Sprite>(sp_division);
    if (inIcon != nullptr && division != nullptr)
        ArenaUtilities::UpdateDivision(*inIcon, rank.ArenaTier, rank.Division, rank.rank, *division);
    if (auto* icon = parts::ComponentOf<platform::ui::Sprite>(sp_icon)) ArenaUtilities::GetArenaTierIcon(rank.ArenaTier, *icon);
}

void StartNewSeasonPopup::PlainTextStyle() {
    for (const auto* part : {&lb_end, &lb_welcome})
        if (auto* label = parts::ComponentOf<platform::ui::Label>(*part)) {
            label->color = colorDefault;
            label->outlineWidth = 0;
        }
}

void StartNewSeasonPopup::PlayRankUp() {
    ++rankUpPlays;
    if (fxRankUp != nullptr) {
        fxRankUp->SetActive(true);
        for (auto* particles : fxRankUp->GetComponents<platform::render::ParticleSystem>()) particles->Play(true);
    }
    if (const auto sounds = binder ? binder->TryGet<av::SoundManager>() : nullptr)
        sounds->PlaySfx(av::UISfx::ARENA_WIN_NEW_STAR_APPEAR);
}

void StartNewSeasonPopup::SetStartLabel(const char* key) {
    if (platform::engine::SceneObject* button = btn_start.Get())
        if (platform::engine::SceneObject* text = button->FindChild("Label"))
            if (auto* label = text->GetComponent<platform::ui::Label>()) label->text = ArenaText(key);
}

void StartNewSeasonPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onClaimed = binder.TryGet<OnClaimEndSeasonRewardSuccessSignal>();
    onClaimFailed = binder.TryGet<OnClaimEndSeasonRewardFailedSignal>();
}

void StartNewSeasonPopupMediator::OnRegister() {
    StartNewSeasonPopup& view = GetView();
    ListenToClaimAnswer(onClaimed, view, removals);
    ListenToClaimAnswer(onClaimFailed, view, removals);
}

void StartNewSeasonPopupMediator::OnRemove() {
    for (const auto& remove : removals) remove();
    removals.clear();
}

void RegisterStartNewSeasonComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("StartNewSeasonPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<StartNewSeasonPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"lb_title", &popup.lb_title}, {"lb_welcome", &popup.lb_welcome}, {"lb_end", &popup.lb_end},
                          {"sp_season", &popup.sp_season}, {"sp_seasonBg", &popup.sp_seasonBg}, {"sp_icon", &popup.sp_icon},
                          {"sp_division", &popup.sp_division}, {"lb_inIcon", &popup.lb_inIcon}, {"wgSeason", &popup.wgSeason},
                          {"wgTier", &popup.wgTier}, {"btn_close", &popup.btn_close}, {"btn_start", &popup.btn_start},
                          {"fxContainer", &popup.fxContainer}});
        popup.colorDefault = dungeon::ColorField(f, "colorDefault", popup.colorDefault);
    });
}

}  // namespace features
