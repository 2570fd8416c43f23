/*
 * Runs the skill screen, where a hero's skill points are spent, taken back and reset, separately
 * for the adventure and the arena preset. A command opens the popup on a hero, a preset tab makes
 * a clone of that hero, and the selected skill tab shows the clone in one of three panels beside
 * the point counts. Invest and divest signals reach the popup through its mediator, change the
 * clone's loadout, and end in a save signal and a redraw. The editing methods need that clone and
 * do nothing until a preset has been chosen for a non-null hero.
 */
#include "features/heroroster/skills/ui/SkillManagerPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/constants/GameConfig.h"
#include "config/constants/GameConfigConstant.h"
#include "core/Service.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/heroroster/NewSkillUnlockDataManager.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/heroroster/skills/ui/ActiveSkillContainer.h"
#include "features/heroroster/skills/ui/ActiveSkillTexts.h"
#include "features/heroroster/skills/ui/ControlLayoutPopup.h"
#include "features/heroroster/skills/ui/PurchaseSkillPointPopup.h"
#include "features/heroroster/skills/ui/PvpSkillPreset.h"
#include "features/heroroster/skills/ui/SkillLevelPanels.h"
#include "features/heroroster/skills/ui/SwapSkillPopup.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/dialogs/DialogSignals.h"
#include "ui/items/CurrentHero.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace features {

namespace parts = platform::ui::parts;
using userdata::Preset;

namespace {

std::string PopupText(const char* key) { return av::LocalizationText::GetString(key, true); }

// Fills a localized pattern with one number. The pattern is known only at run time, hence
// fmt::runtime, so a bad placeholder shows up as an exception here; the raw pattern is then shown
// instead of the error leaving the popup.
std::string Formatted(const char* key, int32_t value) {
    const std::string format = PopupText(key);
    try {
        return fmt::format(fmt::runtime(format), value);
    } catch (const fmt::format_error&) {
        return format;
    }
}

// The tutorial manager is optional: without one bound, the key is dropped and the popup works as
// usual.
void Dispatch(const SkillScreenServices& services, dungeon::TutorialKey key) {
    if (const auto tutorials = services.Find<dungeon::TutorialManager>()) tutorials->Dispatch(key);
}

}  // namespace

void SkillManagerTabView::Awake() {
    links.Resolve(Owner());
    parts::OnClick(Owner().Handle(), [this] {
        // Tested at click time, not at setup, because the popup assigns OnClick in its own
        // OnPopupAwake, which may come after this Awake.
        if (OnClick) OnClick(type);
    });
}

void SkillManagerTabView::Selected() { parts::SetShown(wg_active, true); }

void SkillManagerTabView::UnSelect() { parts::SetShown(wg_active, false); }

void SkillManagerTabView::HideTab() { Owner().SetActive(false); }

// Reacts to a tap on a preset tab. The guide popup replaces the tooltip for the first PVP tap
// only, as the hero's skill data remembers that it was shown. With no current hero there is no
// such record, so the tooltip is used. The preset changes in every case.
void SkillManagerPresetTabView::Select(platform::engine::SceneObject*) {
    userdata::MainCharacterData* hero = CurrentHero(platform::inject::Context::Root());
    userdata::CharacterSkillData* skills = hero ? hero->GetCharacterSkillData() : nullptr;
    if (tabType == Preset::PVP && skills != nullptr && !skills->IsPvpSkillGuideNotified()) {
        services.Send<ShowPvpSkillGuidePopupSignal>();
        skills->NotifyPvpSkillGuide();
    } else {
        services.Tooltip(tabType == Preset::PVP ? "SKILL_SETTING_FOR_PVP" : "SKILL_SETTING_FOR_PVE");
    }
    OnChangeTab(tabType);
}

// Only the remaining count depends on the preset. The total, the points from levels and the
// purchased points are read from the hero alone, so switching presets changes just the first
// number of the pair.
void ActiveSkillPointContainer::Show(userdata::MainCharacterData& hero, Preset shown) {
    preset = shown;
    using config::SkillDataUtils;
    parts::SetText(lb_currentPoint, active_skill_texts::PointsOverTotal(SkillDataUtils::GetSkillPointRemaining(hero, shown),
                                                                        SkillDataUtils::GetSkillPointTotal(hero)));
    parts::SetText(lb_normalPoint, Formatted("SKILL_POINT_NORMAL", SkillDataUtils::GetSkillPointByLevel(hero)));
    parts::SetText(lb_purchasePoint, Formatted("SKILL_POINT_PURCHASE", SkillDataUtils::GetSkillPointByPurchased(hero)));
}

SkillManagerPopup::SkillManagerPopup() = default;
SkillManagerPopup::~SkillManagerPopup() = default;

// Looks the bar up among the container's children at each call and returns null when the container
// is gone or holds no bar. The shared pointers are released on return, so the result owns nothing:
// use it at once and don't store it.
ui::UserResourcesView* SkillManagerPopup::ResourceBar() const {
    const platform::engine::SceneObject* holder = resourcesContainer.Get();
    const auto bars = holder ? platform::engine::ComponentsInChildren<ui::UserResourcesView>(*holder)
                             : std::vector<std::shared_ptr<ui::UserResourcesView>>{};
    return bars.empty() ? nullptr : bars.front().get();
}

ActiveSkillContainer* SkillManagerPopup::Active() const {
    return parts::ComponentOf<ActiveSkillContainer>(activeSkillContainer);
}

// Looked up by the base class, so the popup drives the signature and passive panels through the
// same Init, Show and Hide, whichever kind sits on the object.
AbsSkillContainer* SkillManagerPopup::Signature() const {
    return parts::ComponentOf<AbsSkillContainer>(signatureSkillContainer);
}

AbsSkillContainer* SkillManagerPopup::Passive() const { return parts::ComponentOf<AbsSkillContainer>(passiveSkillContainer); }

void SkillManagerPopup::OnPopupAwake() {
    // Resolved first, since everything below goes through the linked handles and tab lists.
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    // Set before the preset tabs get their copy of services further down; a tab filled earlier
    // would keep a copy without the binder.
    services.binder = context ? &context->Injection() : nullptr;
    for (const auto& handle : TabViews)
        if (auto* tab = parts::ComponentOf<SkillManagerTabView>(handle))
            tab->OnClick = [this](SkillTabType type) { ClickTab(type); };
    // Presets go to the tabs by position: the first tab in the list is PVE, the second PVP. The
    // loop stops at the shorter of the two lists, so a third tab would stay without a preset.
    const Preset presets[] = {Preset::PVE, Preset::PVP};
    for (std::size_t i = 0; i < PresetTabViews.size() && i < std::size(presets); ++i)
        if (auto* tab = parts::ComponentOf<SkillManagerPresetTabView>(PresetTabViews[i])) {
            tab->services = services;
            tab->Init(presets[i], [this](Preset value) { ClickTab(value); });
        }
    // Without a binder no resource bar is made, so ResourceBar() returns null and its users test
    // for that.
    if (services.binder != nullptr)
        ui::InstantiateUserResourcesView(
            *services.binder, ui::InstantiateUserResourcesParameter(ui::UserResourcesLeftCornerType::Back,
                                                                    resourcesContainer, [this] { BackFromBar(); },
                                                                    PopupText("SKIL_MANAGER_TITLE")));
    parts::OnClick(btn_swapSkill, [this] { SwapSkill(); });
    parts::OnClick(btn_reset, [this] { ResetSkill(); });
    parts::OnClick(btn_purchase, [this] { PurchaseSkill(); });
    parts::OnClick(btn_testSkill, [this] { TestSkill(); });
    if (ActiveSkillContainer* active = Active()) active->Init(services);
    for (AbsSkillContainer* panel : {Signature(), Passive()})
        if (panel != nullptr) panel->Init(services);
}

void SkillManagerPopup::OnPopupEnable() {
    BasePopup::OnPopupEnable();
    Dispatch(services, dungeon::TutorialKey::SHOW_SKILL_POPUP);
}

void SkillManagerPopup::Update(float deltaTime) {
    BasePopup::Update(deltaTime);
    // Both countdowns use unscaled time, so slowing or stopping the game's time doesn't hold the
    // buttons locked. The frame's own delta stands in when no time source is bound.
    const auto clock = services.Find<platform::engine::TimeSource>();
    const float elapsed = clock ? clock->UnscaledDeltaTime() : deltaTime;
    timeEnable -= elapsed;
    // Zero or less means no lock is pending. The buttons are switched back on once, in the frame
    // where the count crosses zero, and not again in later frames.
    if (buttonUnlock > 0.0f) {
        buttonUnlock -= elapsed;
        if (buttonUnlock <= 0.0f) SetButtonsTouchable(true);
    }
}

// Covers swap, reset and purchase; the test button is left out and stays touchable during the
// tutorial lock.
void SkillManagerPopup::SetButtonsTouchable(bool touchable) {
    for (const auto* button : {&btn_swapSkill, &btn_reset, &btn_purchase})
        if (auto* area = parts::ComponentOf<platform::ui::TouchArea>(*button)) area->SetEnabled(touchable);
}

// Opens the popup, and also runs again after each saved edit through SaveSkill. It must therefore
// never save by itself, or the two would call each other without end.
void SkillManagerPopup::Show(userdata::MainCharacterData* target, bool editing, Preset shown) {
    // Restarts the wait before SwapSkill accepts a tap. As saving comes through here too, each
    // edit starts the wait again.
    timeEnable = kSwapLockSeconds;
    preset = shown;
    Owner().SetActive(true);
    for (const auto* button : {&btn_purchase, &btn_reset, &btn_swapSkill, &btn_testSkill})
        parts::SetShown(*button, editing);
    if (ui::UserResourcesView* bar = ResourceBar()) {
        parts::SetShown(bar->btn_setting, editing);
        for (const auto* counter : {&bar->wg_crystal, &bar->wg_soul, &bar->wg_stamina, &bar->wg_videoPoint})
            parts::SetShown(*counter, editing);
    }
    // The edit flag and the hero are stored before the preset tabs are told of the change, because
    // the tabs' callback is ClickTab(Preset), which clones this hero and passes this flag on to
    // the panels.
    allowEdit = editing;
    targetMainCharacterData = target;
    for (const auto& handle : PresetTabViews)
        if (auto* tab = parts::ComponentOf<SkillManagerPresetTabView>(handle)) tab->OnChangeTab(shown);
    const auto tutorials = services.Find<dungeon::TutorialManager>();
    // Until the skill lesson is complete, the buttons are locked here and Update unlocks them when
    // the time runs out. Showing the popup again during the lock starts the count from the full
    // value.
    if (tutorials && !tutorials->IsCompleteLearnSkill()) {
        SetButtonsTouchable(false);
        buttonUnlock = kTutorialUnlockSeconds;
    }
}

// Switches the loadout being shown and makes a fresh clone of the hero. Changes held only by the
// previous clone are dropped here, so whatever must survive has to be saved first.
void SkillManagerPopup::ClickTab(Preset shown) {
    preset = shown;
    if (targetMainCharacterData == nullptr) return;
    // The arena's loadout starts as a copy of the adventure's.
    userdata::SkillAndEquipmentPresetData& arena = targetMainCharacterData->GetPvpPreset();
    // Done on the real hero before cloning, so that the clone already has the filled arena
    // loadout. The HasInited test keeps later visits from overwriting the arena's own choices.
    if (shown == Preset::PVP && !arena.HasInited()) arena.TransferData(targetMainCharacterData->GetPreset(Preset::PVE));
    cloneMainCharacterData = config::SkillDataUtils::CloneMainCharacterData(*targetMainCharacterData);
    if (ui::UserResourcesView* bar = ResourceBar()) bar->preset = static_cast<int32_t>(shown);
    // The panels are shown by reference to the clone, so after it is replaced they must be shown
    // again with the new one.
    RefeshData();
}

// Redraws by selecting the current tab again. If no tab view in the list has that type, nothing is
// redrawn.
void SkillManagerPopup::RefeshData() {
    for (const auto& handle : TabViews)
        if (const auto* tab = parts::ComponentOf<SkillManagerTabView>(handle); tab && tab->type == curTab) {
            ClickTab(curTab);
            return;
        }
}

// Selects a skill tab, and serves as the redraw for every refresh, so it must stay harmless when
// called again for the tab already open.
void SkillManagerPopup::ClickTab(SkillTabType tabType) {
    curTab = tabType;
    for (const auto& handle : TabViews)
        if (auto* tab = parts::ComponentOf<SkillManagerTabView>(handle)) {
            if (tab->type == tabType)
                tab->Selected();
            else
                tab->UnSelect();
        }
    // The tab highlight above changes even without a hero; the panels and the points count need
    // the clone.
    if (!cloneMainCharacterData) return;
    const auto seen = core::Service::Get<NewSkillUnlockDataManager>();
    ActiveSkillContainer* active = Active();
    AbsSkillContainer* signature = Signature();
    AbsSkillContainer* passive = Passive();
    // The other panels are hidden before the chosen one is shown. The chosen panel is never hidden
    // on a refresh, which lets it keep its selected skill.
    if (active != nullptr && tabType != SkillTabType::ActiveSkill) active->Hide();
    if (signature != nullptr && tabType != SkillTabType::SignatureSkill) signature->Hide();
    if (passive != nullptr && tabType != SkillTabType::PassiveSkill) passive->Hide();
    switch (tabType) {
        case SkillTabType::ActiveSkill:
            if (seen) seen->SetHasSeenActiveSkill();
            if (active != nullptr) active->Show(*cloneMainCharacterData, allowEdit, preset);
            break;
        case SkillTabType::SignatureSkill:
            if (seen) seen->SetHasSeenSignatureSkill();
            if (signature != nullptr) signature->Show(*cloneMainCharacterData, allowEdit, preset);
            break;
        case SkillTabType::PassiveSkill:
            if (seen) seen->SetHasSeenPassiveSKill();
            if (passive != nullptr) passive->Show(*cloneMainCharacterData, allowEdit, preset);
            break;
    }
    if (auto* points = parts::ComponentOf<ActiveSkillPointContainer>(activeSkillPointContainer))
        points->Show(*cloneMainCharacterData, preset);
}

// Returns the clone's loadout for a preset, or null without a clone. The pointer leads into the
// clone and goes stale when ClickTab(Preset) replaces it, so the edit methods don't touch it after
// AfterChange.
userdata::SkillEquippedData* SkillManagerPopup::Loadout(Preset shown) {
    return cloneMainCharacterData ? &config::SkillDataUtils::GetSkillEquippedData(*cloneMainCharacterData, shown)
                                  : nullptr;
}

// Limits a request to the points left: asking for 5 with 3 remaining gives 3. The inner max
// matters when the remainder is negative: with -2 the upper bound becomes 0, keeping the range
// valid for std::clamp, and the result is 0. The clone must exist, which callers ensure by testing
// Loadout first.
int32_t SkillManagerPopup::Affordable(int32_t points, Preset shown) {
    const int32_t remaining = config::SkillDataUtils::GetSkillPointRemaining(*cloneMainCharacterData, shown);
    return std::clamp(points, 0, std::max(remaining, 0));
}

// Saving comes before the redraw, since it can lead to a new clone and the panels must end up on
// the one now held.
void SkillManagerPopup::AfterChange() {
    SaveSkill();
    RefeshData();
}

// The pattern for the edit methods: leave without a clone or on a screen that only shows, change
// the clone's loadout, then save and redraw.
void SkillManagerPopup::InvestSkillPointToActiveSkill(int32_t skillId, config::loadout::RuneType rune, int32_t points,
                                                      Preset shown) {
    userdata::SkillEquippedData* loadout = Loadout(shown);
    if (loadout == nullptr || !allowEdit) return;
    loadout->InvestToRuneOfSkill(skillId, rune, Affordable(points, shown));
    AfterChange();
    // Sent after the change is saved and drawn. Of the edits, only investing in a rune is reported
    // to the tutorial.
    Dispatch(services, dungeon::TutorialKey::INVEST_ACTIVE_SKILL);
}

void SkillManagerPopup::DivestSkillPointFromActiveSkill(int32_t skillId, config::loadout::RuneType rune, Preset shown) {
    userdata::SkillEquippedData* loadout = Loadout(shown);
    if (loadout == nullptr || !allowEdit) return;
    loadout->DivestRuneOfSkill(skillId, rune);
    AfterChange();
}

void SkillManagerPopup::InvestSkillPointToSignatureSkill(int32_t skillId, int32_t points, Preset shown) {
    userdata::SkillEquippedData* loadout = Loadout(shown);
    if (loadout == nullptr || !allowEdit) return;
    loadout->InvestSignatureSkill(skillId, Affordable(points, shown));
    AfterChange();
}

void SkillManagerPopup::DivestSkillPointFromSignatureSkill(int32_t skillId, Preset shown) {
    userdata::SkillEquippedData* loadout = Loadout(shown);
    if (loadout == nullptr || !allowEdit) return;
    loadout->DivestSignatueSkill(skillId);
    AfterChange();
}

void SkillManagerPopup::InvestSkillPointToPassiveSkill(int32_t skillId, int32_t points, Preset shown) {
    userdata::SkillEquippedData* loadout = Loadout(shown);
    if (loadout == nullptr || !allowEdit) return;
    loadout->InvestPassiveSkill(skillId, Affordable(points, shown));
    AfterChange();
}

void SkillManagerPopup::DivestSkillPointFromPassiveSkill(int32_t skillId, Preset shown) {
    userdata::SkillEquippedData* loadout = Loadout(shown);
    if (loadout == nullptr || !allowEdit) return;
    loadout->DivestPassiveSKill(skillId);
    AfterChange();
}

void SkillManagerPopup::SaveSkill() {
    if (!allowEdit || !cloneMainCharacterData) return;
    // Sent before Show, because the preset tabs' callback clones the stored hero afresh; a loadout
    // not yet handed over would be lost with the old clone.
    services.Send<SaveCharacterSkillDataSignal>(
        config::SkillDataUtils::GetSkillEquippedData(*cloneMainCharacterData, preset), preset);
    Show(targetMainCharacterData, true, preset);
}

void SkillManagerPopup::ResetSkill() {
    if (!allowEdit) return;
    ui::ShowConfirmWithTitlePopupParameter confirm;
    confirm.title = PopupText("RESETALL_SKILL_POPUP_TITLE");
    confirm.content = PopupText(preset == Preset::PVP ? "RESETALL_SKILL_POPUP_CONTENT_PVP" : "RESETALL_SKILL_POPUP_CONTENT");
    confirm.btnLeftText = PopupText("BTN_CANCEL");
    confirm.btnRightText = PopupText("BTN_OK");
    // Runs only on the right button. The loadout is looked up at that moment and not captured when
    // the dialog opens, because the clone may have been replaced in between. The reset changes the
    // clone alone and goes out with the next SaveSkill or BackFromBar.
    confirm.BtnRightAction = [this](platform::engine::SceneObject*) {
        if (userdata::SkillEquippedData* loadout = Loadout(preset)) loadout->Reset();
        RefeshData();
    };
    services.Send<ui::ShowConfirmWithTitlePopupSignal>(confirm);
}

void SkillManagerPopup::SwapSkill() {
    if (!allowEdit || timeEnable > 0.0f || !cloneMainCharacterData) return;
    // The swap popup receives a plain pointer to the clone, which stays owned here. OnSwapSkill
    // later saves and redraws from the clone.
    services.Send<ShowSwapSkillPopupSignal>(cloneMainCharacterData.get(), preset);
}

void SkillManagerPopup::PurchaseSkill() {
    if (!allowEdit) return;
    const userdata::MainCharacterData* current = CurrentHero(RegisteredContext());
    const auto configs = services.Configs();
    const auto constants = configs ? configs->GetConfig<config::GameConfigConstant>() : nullptr;
    // A missing config gives a cap of 0, so the purchase is refused, not left unlimited. The
    // comparison is strict: with a cap of 10, a hero with 9 bought points may buy and one with 10
    // gets the tooltip.
    const int32_t cap = constants && constants->config ? constants->config->maxSkillPointCanPurchase : 0;
    if (current != nullptr && config::SkillDataUtils::GetSkillPointByPurchased(*current) < cap)
        services.Send<ui::ShowPurchaseSkillPointPopupSignal>();
    else
        services.Tooltip("CANT_PURCHASE_MORE_SKILL_POINT");
}

// Takes the current hero, not the clone. There is no edit check here; Show hides the button on a
// screen that only shows.
void SkillManagerPopup::TestSkill() {
    if (const userdata::MainCharacterData* current = CurrentHero(RegisteredContext()))
        services.LoadSkillTest(*current, preset);
}

void SkillManagerPopup::BackFromBar() {
    // Sends the loadout directly instead of through SaveSkill, which would show the popup again
    // just before it closes.
    if (allowEdit && cloneMainCharacterData)
        services.Send<SaveCharacterSkillDataSignal>(
            config::SkillDataUtils::GetSkillEquippedData(*cloneMainCharacterData, preset), preset);
    BackPopup(nullptr);
}

// Adds the points to the clone directly, as it is a separate copy. Making a new clone instead
// would drop changes not yet saved, such as a reset.
void SkillManagerPopup::OnPurchaseSkilPointSuccess(int32_t points) {
    if (!cloneMainCharacterData) return;
    cloneMainCharacterData->AddSkillPoinPurchase(points);
    RefeshData();
}

// Same approach for bonus points, which are kept in the hero's skill data and apart from the
// purchased ones.
void SkillManagerPopup::OnAddCharacterSkillPointSuccess(int32_t points) {
    userdata::CharacterSkillData* skills = cloneMainCharacterData ? cloneMainCharacterData->GetCharacterSkillData() : nullptr;
    if (skills == nullptr) return;
    skills->AddPointBonus(points);
    RefeshData();
}

void SkillManagerPopup::OnSwapSkill() { AfterChange(); }

// Each signal is optional: one that isn't bound stays null and Listen skips it.
void SkillManagerPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    onPurchase = binder.TryGet<OnPurchaseSkillPointSuccessSignal>();
    investRune = binder.TryGet<InvestSkillPointToRuneOfActiveSkillSignal>();
    divestRune = binder.TryGet<DivestSkillPointFromRuneOfActiveSkillSigSnal>();
    investSignature = binder.TryGet<InvestSkillPointToSignatureSkillSignal>();
    divestSignature = binder.TryGet<DivestSkillPointFromSignatureSkillSignal>();
    investPassive = binder.TryGet<InvestSkillPointToPassiveSkillSignal>();
    divestPassive = binder.TryGet<DivestSkillPointFromPassiveSkillSignal>();
    onAddPoints = binder.TryGet<OnAddCharacterSkillPointSuccessSignal>();
    onSwap = binder.TryGet<OnSwapSkillSignal>();
}

namespace {

// Listens while the mediator is registered; the removal is kept.
template <class S, class F>
void Listen(const std::shared_ptr<S>& signal, F listener, std::vector<std::function<void()>>& removals) {
    if (!signal) return;
    const core::ListenerHandle handle = signal->AddListener(std::move(listener));
    // The removal holds the signal by shared pointer, so the signal is still alive when the
    // listener is taken off, and the handle picks out exactly this listener.
    removals.push_back([signal, handle] { signal->RemoveListener(handle); });
}

}  // namespace

void SkillManagerPopupMediator::OnRegister() {
    // The listeners capture the view by reference, so OnRemove has to run before the view is
    // destroyed.
    SkillManagerPopup& view = GetView();
    Listen(onPurchase, [&view](int32_t points) { view.OnPurchaseSkilPointSuccess(points); }, removals);
    Listen(investRune,
           [&view](int32_t id, config::loadout::RuneType rune, int32_t points, Preset preset) {
               view.InvestSkillPointToActiveSkill(id, rune, points, preset);
           },
           removals);
    Listen(divestRune,
           [&view](int32_t id, config::loadout::RuneType rune, Preset preset) {
               view.DivestSkillPointFromActiveSkill(id, rune, preset);
           },
           removals);
    Listen(investSignature,
           [&view](int32_t id, int32_t points, Preset preset) { view.InvestSkillPointToSignatureSkill(id, points, preset); },
           removals);
    Listen(divestSignature, [&view](int32_t id, Preset preset) { view.DivestSkillPointFromSignatureSkill(id, preset); },
           removals);
    Listen(investPassive,
           [&view](int32_t id, int32_t points, Preset preset) { view.InvestSkillPointToPassiveSkill(id, points, preset); },
           removals);
    Listen(divestPassive, [&view](int32_t id, Preset preset) { view.DivestSkillPointFromPassiveSkill(id, preset); },
           removals);
    Listen(onAddPoints, [&view](int32_t points) { view.OnAddCharacterSkillPointSuccess(points); }, removals);
    Listen(onSwap, [&view] { view.OnSwapSkill(); }, removals);
}

void SkillManagerPopupMediator::OnRemove() {
    for (const auto& remove : removals) remove();
    // Emptied so that registering again starts from a clean list and no listener is removed twice;
    // it also releases the signals held by the removals.
    removals.clear();
}

ShowSkillManagerPopupCmd::ShowSkillManagerPopupCmd(const platform::inject::InjectionBinder& binder)
    : ShellShowPopupCmd(binder), binder(binder) {}

void ShowSkillManagerPopupCmd::Execute(userdata::MainCharacterData* hero, bool allowEdit, Preset preset) {
    // The loading screen is taken down before the popup is shown; without a scene loader this step
    // is skipped.
    if (const auto loader = binder.TryGet<dungeon::SceneLoader>()) loader->ForceDestroyLoadingScreen();
    GetInstance<SkillManagerPopup>().Show(hero, allowEdit, preset);
    if (const auto metric = binder.TryGet<dungeon::Metric>()) {
        const auto clock = binder.TryGet<platform::engine::TimeSource>();
        // Read once so that both metric calls carry the same time; it is 0 when no time source is
        // bound.
        const double now = clock ? clock->RealtimeSinceStartup() : 0.0;
        metric->SendGeneralScene(dungeon::SceneLocation::skills, now);
        metric->StartTrackGeneralScene(dungeon::SceneLocation::skills, now);
    }
}

void ShowSkillTreePopupCmd::Execute() {
    // Opens the screen through the signal, for editing and on the adventure preset. The current
    // hero may be null, in which case ClickTab(Preset) returns before cloning.
    if (const auto open = binder.TryGet<dungeon::ShowSkillManagerPopupSignal>())
        open->Dispatch(CurrentHero(platform::inject::Context::Root()), true, Preset::PVE);
}

void RegisterSkillScreenComponents(platform::engine::ComponentRegistry& registry,
                                   const platform::ui::AtlasLibrary* atlases) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The factory keeps the atlas pointer and uses it whenever a popup is built, so the library
    // must outlive the registry. The quoted names are keys into the component's fields and some
    // differ from the members in case, so renaming a member must not change its key.
    registry.Register("SkillManagerPopup", [atlases](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<SkillManagerPopup>();
        popup.SetAtlases(atlases);
        dungeon::LinkAll(popup.links, f,
                         {{"ActiveSkillContainer", &popup.activeSkillContainer},
                          {"SignatureSkillContainer", &popup.signatureSkillContainer},
                          {"PassiveSkillContainer", &popup.passiveSkillContainer},
                          {"ActiveSkillPointContainer", &popup.activeSkillPointContainer},
                          {"btn_swapSkill", &popup.btn_swapSkill}, {"btn_reset", &popup.btn_reset},
                          {"btn_purchase", &popup.btn_purchase}, {"btn_testSkill", &popup.btn_testSkill},
                          {"resourcesContainer", &popup.resourcesContainer}});
        dungeon::LinkList(popup.links, f, "TabViews", popup.TabViews);
        dungeon::LinkList(popup.links, f, "PresetTabViews", popup.PresetTabViews);
    });
    registry.Register("SkillManagerTabView", [](SceneObject& o, const ComponentFields& f) {
        auto& tab = o.AddComponent<SkillManagerTabView>();
        // The number is cast to the enum without a range check; a tab with no such field gets the
        // type numbered 0. RefeshData relies on these types to find the open tab.
        tab.type = static_cast<SkillTabType>(f.Int("tabType", 0));
        dungeon::LinkAll(tab.links, f, {{"wg_active", &tab.wg_active}});
    });
    registry.Register("SkillManagerPresetTabView", [](SceneObject& o, const ComponentFields& f) {
        auto& tab = o.AddComponent<SkillManagerPresetTabView>();
        ui::AbsTabView<Preset>::Link(tab, f);
    });
    registry.Register("ActiveSkillPointContainer", [](SceneObject& o, const ComponentFields& f) {
        auto& points = o.AddComponent<ActiveSkillPointContainer>();
        dungeon::LinkAll(points.links, f,
                         {{"lb_currentPoint", &points.lb_currentPoint}, {"lb_normalPoint", &points.lb_normalPoint},
                          {"lb_purchasePoint", &points.lb_purchasePoint}});
    });
    // The panels and popups used by this screen register their own components here, so one call
    // sets up the whole screen.
    RegisterActiveSkillComponents(registry);
    RegisterSkillLevelPanelComponents(registry);
    RegisterPurchaseSkillPointPopupComponents(registry);
    RegisterSwapSkillPopupComponents(registry, atlases);
    RegisterControlLayoutPopupComponents(registry, atlases);
    RegisterPvpSkillPresetComponents(registry);
}

}  // namespace features
