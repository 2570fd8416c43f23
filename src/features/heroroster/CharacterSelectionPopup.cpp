/*
 * Runs the hero selection: one tab for each configured hero, and beside them the chosen hero's
 * panel, model and information. A tab whose toggle turns on calls its listeners, which lead to
 * SelectTab, and that refreshes everything else. The popup's current tab code ties this together:
 * it is set on awake, can be replaced on Show, and is selected again after a hero is created or
 * deleted. The mediator turns the application's signals into calls on the popup and removes its
 * listeners when it goes.
 */
#include "features/heroroster/CharacterSelectionPopup.h"

#include <algorithm>
#include <exception>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/soullink/GameSoulLink.h"
#include "features/equipment/BinderSignals.h"
#include "features/equipment/TemplateUnder.h"
#include "features/heroroster/CharacterInfo.h"
#include "features/heroroster/CharacterModelView.h"
#include "features/heroroster/CharacterSelectionWidgets.h"
#include "features/heroroster/HeroAvatar.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Toggle.h"
#include "services/startup/StartUpSignals.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace features {

namespace parts = platform::ui::parts;
using config::CharacterCode;
using config::CharacterSelectionUtils;

// Tabs.

void CharacterSelectionTabView::OnViewAwake() {
    links.Resolve(Owner());
    if (auto* own = parts::ComponentOf<platform::ui::Toggle>(toggle)) own->onChange.Add([this] { onChange(); });
    platform::ui::EventListener::Get(Owner()).onClick.Add([this] { Tap(); });
    // Called once by hand, so that the active and default parts match the toggle's starting value
    // before any change comes in.
    onChange();
}

// A tab without a toggle counts as off: it shows its default part and does not report itself to
// the listeners.
bool CharacterSelectionTabView::IsOn() const {
    const auto* own = parts::ComponentOf<platform::ui::Toggle>(toggle);
    return own != nullptr && own->Value();
}

void CharacterSelectionTabView::onChange() {
    const bool on = IsOn();
    parts::SetShown(activePart, on);
    parts::SetShown(defaultPart, !on);
    // Only turning on is reported. When the choice moves from one tab to another, the one turning
    // off just swaps its parts, and the popup selects once.
    if (!on) return;
    // A copy is walked, so a listener may add another one while it is being called.
    const std::vector<Chosen> copies = listeners;
    for (const Chosen& listener : copies) listener(tabType);
}

std::string CharacterSelectionTabView::WeaponSprite(CharacterCode code) {
    switch (code) {
        case CharacterCode::Daz: return "icon_weapon_max";
        case CharacterCode::Ruzoz: return "icon_weapon_ruzoz";
        case CharacterCode::Dorav: return "icon_weapon_dorav";
        case CharacterCode::Mount: return "icon_weapon_mount";
        default: return "icon_weapon_random";
    }
}

void CharacterSelectionTabView::Init(const config::CharacterSelectionElementInfo& row, Chosen onSelect) {
    // Set before the rest, since the texts, the avatar and the weapon below are all chosen by this
    // code.
    tabType = CharacterSelectionUtils::GetCharacterCode(row.groupId);
    if (onSelect) listeners.push_back(std::move(onSelect));
    ShowDefaultText();
    ShowHeroAvatar(sp_avatar, tabType, kAvatarHeight);
    const std::string weapon = WeaponSprite(tabType);
    parts::SetSprite(sp_weapon, weapon);
    // Every weapon sprite of an available hero needs a twin with the suffix: "icon_weapon_max"
    // goes with "icon_weapon_max_active". Heroes not available show the plain sprite in both
    // places.
    parts::SetSprite(sp_activeWeapon, CharacterSelectionUtils::IsCharacterAvailable(tabType) ? weapon + "_active" : weapon);
    // New wins over hot: a row with both flags gets "icon_tab_new" and "NEW". With neither the
    // badge is hidden and its label emptied.
    parts::SetShown(sp_status, row.isNew || row.isHot);
    if (row.isNew || row.isHot) parts::SetSprite(sp_status, row.isNew ? "icon_tab_new" : "icon_tab_hot");
    parts::SetText(lb_status, row.isNew ? "NEW" : row.isHot ? "HOT" : "");
}

// Labels are matched by a part of their object's name, so several labels in one tab can receive
// the same text. A name holding both words counts as a first name. Renaming these objects in the
// template would leave their labels unfilled.
void CharacterSelectionTabView::UpdateText(const std::string& top, const std::string& bottom) {
    for (const auto& label : platform::engine::ComponentsInChildren<platform::ui::Label>(Owner())) {
        const std::string& name = label->Owner().Name();
        if (name.find("firstName") != std::string::npos)
            label->text = top;
        else if (name.find("lastName") != std::string::npos)
            label->text = bottom;
    }
}

void CharacterSelectionTabView::ShowDefaultText() {
    if (CharacterSelectionUtils::IsCharacterAvailable(tabType))
        UpdateText(CharacterSelectionUtils::GetCharacterFirstName(tabType),
                   CharacterSelectionUtils::GetCharacterLastName(tabType));
    else
        UpdateText(av::LocalizationText::GetString("COMING_SOON", true), "");
}

// Meant to be called on all the tabs with one code: the tab of that code turns on and the others
// turn off.
void CharacterSelectionTabView::OnChangeTab(CharacterCode code) {
    if (auto* own = parts::ComponentOf<platform::ui::Toggle>(toggle)) own->SetValue(code == tabType);
}

void CharacterSelectionTabView::DisableStatus() { parts::SetShown(sp_status, false); }

// The tab of a hero not available answers with a tooltip and its toggle is left alone. Otherwise
// the tap goes through the toggle, so onChange does the reporting.
void CharacterSelectionTabView::Tap() {
    if (!CharacterSelectionUtils::IsCharacterAvailable(tabType)) {
        DispatchFrom<dungeon::ShowTooltipPopupSignal>(
            RegisteredBinder(), dungeon::ShowTooltipParameter{av::LocalizationText::GetString("COMING_SOON", true)});
        return;
    }
    OnChangeTab(tabType);
}

// The popup.

CreateCharacterWidget* CharacterSelectionPopup::CreatePanel() const {
    return parts::ComponentOf<CreateCharacterWidget>(createPanel);
}
SelectCharacterWidget* CharacterSelectionPopup::SelectPanel() const {
    return parts::ComponentOf<SelectCharacterWidget>(selectPanel);
}
CharacterModelView* CharacterSelectionPopup::ModelView() const { return parts::ComponentOf<CharacterModelView>(modelView); }
CharacterInfo* CharacterSelectionPopup::Info() const { return parts::ComponentOf<CharacterInfo>(characterInfo); }

void CharacterSelectionPopup::OnPopupAwake() {
    // Has to come before InitTab, which puts the tabs under the linked table.
    links.Resolve(Owner());
    InitTab();
    // Read once, when the popup awakes; until the play state says the main scene was entered,
    // there is no way back on offer.
    parts::SetShown(backContainer, app::PlayState()->hasEnterMainScene);
    parts::OnClick(btn_back, [this] { Back(); });
}

void CharacterSelectionPopup::InitTab() {
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto selection = configs ? configs->GetConfig<config::CharacterSelectionConfig>() : nullptr;
    platform::engine::SceneObject* table = tabTable.Get();
    if (selection && table != nullptr) {
        for (const config::CharacterSelectionElementInfo* row : selection->GetCharacterSelectionElementInfos()) {
            platform::engine::SceneObject* made = MakeTemplateUnder(binder, kTabTemplatePath, *table);
            auto* tab = made ? made->GetComponent<CharacterSelectionTabView>() : nullptr;
            if (tab == nullptr) continue;
            // A tab is added to the list only after Init and the naming went through. One that
            // throws can therefore be destroyed without leaving its pointer in the list, and the
            // remaining rows still get their tabs.
            try {
                tab->Init(*row, [this](CharacterCode code) { SelectTab(code); });
                // Each tab answers to a path of its own.
                made->SetName(kTabName + helpers::EnumToString(tab->TabType()));
                tabs.push_back(tab);
            } catch (const std::exception& failure) {
                core::DLog::LogError(failure.what());
                platform::engine::SceneObject::Destroy(*made);
            }
        }
        // Done once, after all the tabs are in place, not for each of them.
        parts::Relayout(tabTable);
    }
    UpdateTabText();
    const auto account = core::Service::Get<userdata::UserData>();
    const userdata::MainCharacterData* selected = account ? account->GetCurrentCharacterData() : nullptr;
    // Only notes the tab, with Daz standing in when no hero is selected. The tab is turned on
    // later, by Show.
    curTab = selected ? CharacterSelectionUtils::GetCharacterCode(selected->groupId) : CharacterCode::Daz;
}

void CharacterSelectionPopup::Show() {
    Owner().SetActive(true);
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    if (const auto sounds = binder ? binder->TryGet<av::SoundManager>() : nullptr)
        sounds->playMusic(av::MusicScene::CHARACTER_SELETION, 0.0f);
    const auto soulLinks = binder ? binder->TryGet<GameSoulLink>() : nullptr;
    if (const auto manager = core::Service::Get<SoulLinkDataManager>(); manager && soulLinks && soulLinks->IsFeatureEnabled()) {
        // Replaces the tab chosen on awake, even on the first showing. The manager's hero is read
        // before the reset, which would otherwise discard it.
        curTab = manager->GetCurrentCharacter();
        manager->ResetCurrentCharacter();
    }
    // Has to be worked out before the loop below, which turns the tab on. A toggle set to the
    // value it already has is not expected to report a change, so a tab that was on needs
    // SelectTab called directly. With the tab off, its own change does the selecting and this
    // stays false.
    const bool alreadyOn = std::any_of(tabs.begin(), tabs.end(), [this](const CharacterSelectionTabView* tab) {
        return tab->TabType() == curTab && tab->IsOn();
    });
    for (CharacterSelectionTabView* tab : tabs) tab->OnChangeTab(curTab);
    if (alreadyOn) SelectTab(curTab);
}

// Equipped skills come first and usable, the remaining ones greyed behind them. With A and B
// equipped and A, B and C in the level's list, the result is A, B and a greyed C. Without the hero
// config the list is empty and the panel hides its icons.
std::vector<CharacterInfoSkill> CharacterSelectionPopup::OwnedHeroSkills(userdata::MainCharacterData& hero) const {
    std::vector<CharacterInfoSkill> skills;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    if (!heroes) return skills;
    using config::SkillDataUtils;
    // Reads the PVE preset only. Null rows are dropped here, so the skills behind them move up.
    for (const config::CharacterActiveSkillStat* row :
         SkillDataUtils::GetListActiveSkillEquippedRows(hero, userdata::Preset::PVE, *heroes))
        if (row != nullptr) skills.push_back({row, true});
    for (const config::CharacterActiveSkillStat* row :
         SkillDataUtils::GetListActiveSkillAvailableWithLevel(hero.groupId, hero.subId, kSkillListLevel, *heroes)) {
        // Compared by address, which relies on both lists handing out the same row objects. The
        // search covers what this loop has added too, so a row listed twice appears once.
        const bool equipped = std::any_of(skills.begin(), skills.end(),
                                          [row](const CharacterInfoSkill& shown) { return shown.skill == row; });
        if (!equipped) skills.push_back({row, false});
    }
    return skills;
}

// Used for a hero not owned. There is no equipment to compare with, so every skill is marked
// available and no icon is greyed.
std::vector<CharacterInfoSkill> CharacterSelectionPopup::AllSkills(int32_t groupId, int32_t subId) const {
    std::vector<CharacterInfoSkill> skills;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    if (!heroes) return skills;
    for (const config::CharacterActiveSkillStat* row :
         config::SkillDataUtils::GetListActiveSkillAvailableWithLevel(groupId, subId, kSkillListLevel, *heroes))
        skills.push_back({row, true});
    return skills;
}

void CharacterSelectionPopup::SelectTab(CharacterCode code) {
    curTab = code;
    const auto account = core::Service::Get<userdata::UserData>();
    // Without an account the hero is null as well, and the tab is treated as that of a hero not
    // owned.
    userdata::MainCharacterData* hero = account ? CharacterSelectionUtils::FindCharacter(*account, code) : nullptr;
    CreateCharacterWidget* create = CreatePanel();
    SelectCharacterWidget* select = SelectPanel();
    // Both panels are hidden first, whichever was open, so that only the one shown below remains
    // visible.
    if (create != nullptr) create->Hide();
    if (select != nullptr) select->Hide();
    CharacterModelView* model = ModelView();
    CharacterInfo* info = Info();
    if (hero != nullptr) {
        if (select != nullptr) select->Show(*hero);
        // True just for the first selection after a creation. If hero 7 was just created,
        // newCharId is 7 and the model starts with its victory.
        if (model != nullptr) model->UpdateModel(*hero, hero->id == newCharId);
        if (info != nullptr) info->Show(hero->groupId, hero->subId, OwnedHeroSkills(*hero), hero);
        // Cleared once used, so that selecting the same hero again starts with the idle animation.
        newCharId = 0;
        return;
    }
    if (create != nullptr) create->Show(code);
    // GetCharacterId fills both by reference; group 1 and the roster's sub id remain should it
    // leave them untouched.
    int32_t groupId = 1;
    int32_t subId = CharacterSelectionUtils::kRosterSubId;
    CharacterSelectionUtils::GetCharacterId(code, groupId, subId);
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    // The look is generated anew at each selection, so a hero not owned can wear another bundle
    // each time, and the remembered bundle changes with it.
    if (model != nullptr && configs)
        model->UpdateModel(groupId, subId, GenerateDefaultCharacterInfo::Generate(groupId, subId, *configs), false,
                           nullptr);
    // The null hero makes the panel show the default soul-link text.
    if (info != nullptr) info->Show(groupId, subId, AllSkills(groupId, subId), nullptr);
}

// An owned hero's tab shows its display name above a line such as "LV 12", and level 1 if the
// progress service is missing. Other tabs go back to their default text, which also covers a hero
// just deleted.
void CharacterSelectionPopup::UpdateTabText() {
    const auto account = core::Service::Get<userdata::UserData>();
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto progress = binder ? binder->TryGet<dungeon::HeroProgress>() : nullptr;
    for (CharacterSelectionTabView* tab : tabs) {
        const userdata::MainCharacterData* hero =
            account ? CharacterSelectionUtils::FindCharacter(*account, tab->TabType()) : nullptr;
        if (hero == nullptr) {
            tab->ShowDefaultText();
            continue;
        }
        tab->UpdateText(hero->GetDisplayName(), av::LocalizationText::GetString("LV", true) + " " +
                                                    std::to_string(progress ? progress->Level(*hero) : 1));
        // The new or hot badge is dropped once the hero is owned.
        tab->DisableStatus();
    }
}

void CharacterSelectionPopup::OnCreateCharacter(const userdata::MainCharacterData& hero) {
    // Noted before SelectTab, which reads it to choose the starting animation and then clears it.
    newCharId = hero.id;
    SelectTab(curTab);
    UpdateTabText();
}

// The account must have let go of the hero by now: SelectTab looks it up again, and finding none
// it changes to the create panel and the default preview.
void CharacterSelectionPopup::OnDeleteCharacter() {
    SelectTab(curTab);
    UpdateTabText();
}

void CharacterSelectionPopup::Back() {
    const auto account = core::Service::Get<userdata::UserData>();
    // Leaving needs a current hero. An account that has none, for instance after deleting its last
    // one, stays on this screen.
    if (!account || account->GetCurrentCharacterData() == nullptr) {
        core::DLog::Log("The hero selection stays: the account has no hero to play yet");
        return;
    }
    DispatchFrom<app::TapToPlaySignal>(RegisteredBinder());
}

// The mediator.

void CharacterSelectionPopupMediator::OnRegister() {
    if (binder == nullptr) return;
    CharacterSelectionPopup& popup = GetView();
    // The listeners hold the popup by reference, so each removal is kept and has to run before the
    // popup is gone.
    removals.push_back(ListenTo<app::OnCreateCharacterSuccessSignal>(
        *binder, [&popup](userdata::MainCharacterData* hero) {
            // The signal carries a pointer; a null one is ignored, since the popup takes the hero
            // by reference.
            if (hero != nullptr) popup.OnCreateCharacter(*hero);
        }));
    removals.push_back(ListenIgnoringPayload<app::ShowCharacterSelectionPopupSignal>(*binder, [&popup] { popup.Show(); }));
    removals.push_back(ListenIgnoringPayload<app::OnDeleteCharacterSuccessSignal>(*binder, [&popup] { popup.OnDeleteCharacter(); }));
}

// The list is emptied after the removals ran, so a second call, such as the one from the
// destructor, does nothing.
void CharacterSelectionPopupMediator::OnRemove() {
    for (const auto& remove : removals)
        if (remove) remove();
    removals.clear();
}

// Covers a mediator destroyed without OnRemove having been called.
CharacterSelectionPopupMediator::~CharacterSelectionPopupMediator() { OnRemove(); }

void RegisterCharacterSelectionComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The quoted names are the fields' names in the component data; they have to match it,
    // whatever the members are called.
    registry.Register("CharacterSelectionPopup", [](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<CharacterSelectionPopup>();
        dungeon::LinkAll(popup.links, f,
                         {{"tabTable", &popup.tabTable},
                          {"createPanel", &popup.createPanel},
                          {"selectPanel", &popup.selectPanel},
                          {"modelView", &popup.modelView},
                          {"characterInfo", &popup.characterInfo},
                          {"btn_back", &popup.btn_back},
                          {"backContainer", &popup.backContainer}});
    });
    registry.Register("CharacterSelectionTabView", [](SceneObject& o, const ComponentFields& f) {
        auto& tab = o.AddComponent<CharacterSelectionTabView>();
        dungeon::LinkAll(tab.links, f,
                         {{"toggle", &tab.toggle},
                          {"activePart", &tab.activePart},
                          {"defaultPart", &tab.defaultPart},
                          {"sp_avatar", &tab.sp_avatar},
                          {"sp_weapon", &tab.sp_weapon},
                          {"sp_activeWeapon", &tab.sp_activeWeapon},
                          {"sp_status", &tab.sp_status},
                          {"lb_status", &tab.lb_status}});
    });
    // The parts the popup looks up in its linked objects are registered along with it, so one call
    // makes the whole screen available.
    RegisterCharacterInfoComponents(registry);
    RegisterCharacterModelComponents(registry);
    RegisterCharacterSelectionWidgetComponents(registry);
}

}  // namespace features
