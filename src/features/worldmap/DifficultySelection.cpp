/*
 * Lets the player choose a world-map difficulty through a set of buttons, each of which tests a
 * touch itself. A touch that passes reaches the button's onSelect, which the selector wraps at
 * awake so that its own Select follows; that moves the mark and announces a change. The selector
 * collects its buttons first, because wrapping and marking both walk that list.
 */
#include "features/worldmap/DifficultySelection.h"

#include <string>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "dungeon/ui/screen/ScreenTexts.h"
#include "features/worldmap/DeathPenaltyPopups.h"
#include "features/worldmap/WorldMapSignals.h"
#include "helpers/EnumNames.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "services/state/GameStaticData.h"

namespace features {

void DifficultySelectionView::OnViewAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // Difficulty must be set before awake, since the label is built here from its name: NORMAL
    // gives the key "DIFFICULTY_NORMAL".
    platform::ui::parts::SetText(
        lb_text, av::LocalizationText::GetString("DIFFICULTY_" + helpers::EnumToString(Difficulty), true));
    platform::ui::parts::OnClick(btn_click, [this] { Select(); });
}

bool DifficultySelectionView::IsDeathPenaltyEnabled() const {
    platform::inject::Context* context = RegisteredContext();
    const auto remote = context ? context->Injection().TryGet<platform::cloud::RemoteConfig>() : nullptr;
    return config::FirebaseRemoteConfigUtils::IsDeathPenaltyEnabled(remote.get(), Difficulty);
}

void DifficultySelectionView::Select() {
    if (disable) {
        services.Tooltip("COMING_SOON");
        return;
    }
    const auto dungeons = services.Dungeons();
    const userdata::WorldMapData* worldMap = services.WorldMap();
    if (!dungeons || worldMap == nullptr) return;
    const config::ScenarioDifficultyInfo* rule = dungeons->GetDifficultyInfo(Difficulty);
    // Without a rule the requirement is 0 stars. With a requirement of 30, a total of 29 is
    // refused and 30 passes.
    const int32_t required = rule ? rule->requireStar : 0;
    if (config::WorldMapUtils::GetTotalStarCollected(*worldMap) < required) {
        services.TooltipText(dungeon::FormatLocalized("NOT_ENOUGH_STAR_OPEN_DIFFICULTY", required));
        return;
    }
    const userdata::NodeProgress* node = config::WorldMapUtils::GetHighestPlayableNode(*worldMap, *dungeons, Difficulty);
    // A null node is let through; only a node found LOCKED refuses.
    if (node != nullptr && node->status == userdata::NodeStatus::LOCKED) {
        services.Tooltip("DIFFICULTY_LOCK");
        return;
    }
    auto* playState = dynamic_cast<app::GameStaticData*>(services.playState.get());
    // A play state of another class goes straight to the selection, because there is then no
    // accepted flag to read. The remote setting is asked last, only when the other tests leave the
    // question open.
    if (!IsDeathPenaltyDifficulty(Difficulty) || playState == nullptr || playState->isAcceptPlayHellMode ||
        !IsDeathPenaltyEnabled()) {
        onSelect(Difficulty);
        return;
    }
    // The callback captures copies of the difficulty and the handler, so it does not read this
    // view's members when it runs later. playState is captured as a raw pointer and must still
    // exist then.
    const config::ScenarioDifficulty difficulty = Difficulty;
    auto select = onSelect;
    services.Dispatch<ShowDeathPenaltyWarningPopupSignal>(DeathPenaltyWarningParameter(
        [playState, select, difficulty] {
            // Set only on confirmation, so cancelling means being asked again at the next touch.
            // The flag sits in the play state, so one yes covers every death-penalty button that
            // shares it.
            playState->isAcceptPlayHellMode = true;
            select(difficulty);
        },
        DeathPenaltyWarningType::ConfirmWarning));
}

void DifficultySelectionView::UpdateCurSelect(config::ScenarioDifficulty curSelect) {
    platform::ui::parts::SetShown(btn_mask, curSelect == Difficulty);
}

bool DifficultySelectionView::IsMarked() const {
    const auto* mask = btn_mask.Get();
    return mask != nullptr && mask->ActiveSelf();
}

void CurrentDifficultyView::OnViewAwake() {
    InitDifficulty();
    for (DifficultySelectionView* view : difficultySelectionViews) {
        auto previous = view->onSelect;
        // The earlier handler is captured by value and still runs, ahead of the selector's own
        // step.
        view->onSelect = [this, previous](config::ScenarioDifficulty difficulty) {
            previous(difficulty);
            Select(difficulty);
        };
    }
    Init(config::ScenarioDifficulty::NORMAL);
}

void CurrentDifficultyView::InitDifficulty() {
    difficultySelectionViews.clear();
    for (int i = 0; i < Owner().ChildCount(); ++i)
        if (auto* view = Owner().GetChild(i)->GetComponent<DifficultySelectionView>())
            difficultySelectionViews.push_back(view);
    const auto dungeons = WorldMapScreenServices::Of(*this).Dungeons();
    const config::ScenarioDifficulty highest =
        dungeons ? config::WorldMapUtils::GetHighestDifficultyPlayable(*dungeons) : config::ScenarioDifficulty::NORMAL;
    // Relies on the enumerators rising with difficulty. Without a dungeon table highest is NORMAL,
    // so everything above it is disabled and the selector is hidden.
    for (DifficultySelectionView* view : difficultySelectionViews) view->disable = view->Difficulty > highest;
    if (highest == config::ScenarioDifficulty::NORMAL) Owner().SetActive(false);
}

void CurrentDifficultyView::Select(config::ScenarioDifficulty difficulty, bool isInit) {
    // The signal leaves before Difficulty and the marks are updated, so a listener run during
    // Dispatch still finds the old value here. Choosing the current difficulty again sends nothing
    // but still refreshes the marks.
    if (difficulty != Difficulty && !isInit) {
        if (platform::inject::Context* context = RegisteredContext())
            if (const auto change = context->Injection().TryGet<ChangeScenarioDifficultySignal>())
                change->Dispatch(difficulty);
    }
    for (DifficultySelectionView* view : difficultySelectionViews) view->UpdateCurSelect(difficulty);
    isShow = false;
    Difficulty = difficulty;
}

}  // namespace features
