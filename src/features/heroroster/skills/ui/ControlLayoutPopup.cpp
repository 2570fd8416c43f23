/*
 * Draws a still preview of the battle pad and lets the player flip its form or style. The popup
 * loads the table of layouts once when it wakes, and Show picks the hero's stored layout or a
 * default. Each flip looks up a layout by form and style, has the view rebuild its buttons, then
 * dispatches the id of the layout that was loaded. The popup gives the view its binder, atlases
 * and hero, so these must be set before the view loads a layout. The current layout is kept as a
 * pointer into the popup's own table, not as a copy.
 */
#include "features/heroroster/skills/ui/ControlLayoutPopup.h"

#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ui/TemplateFields.h"
#include "dungeon/ui/controls/ButtonAncientSkillView.h"
#include "dungeon/ui/controls/ButtonSkillView.h"
#include "dungeon/ui/controls/SkillChargeView.h"
#include "dungeon/ui/controls/SkillInputLayoutTemplate.h"
#include "features/equipment/TemplateUnder.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "helpers/utils/TextUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TouchArea.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CharacterSkillData.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::SceneObject;

namespace {

// A preview button: no per-frame step, no touch, no silence mark, no charges.
void MakeInert(dungeon::ButtonSkillView& button) {
    parts::SetShown(button.widgetSilent, false);
    // With no hero playing, the charge view is set to a count of zero. A button whose template has
    // no charge view skips this step.
    if (auto* pips = parts::ComponentOf<dungeon::SkillChargeView>(button.skillCharge)) pips->InitCharge(0);
    button.SetEnabled(false);
    // Disabling the button component does not cover touch areas placed on other objects beneath
    // it, so each one found under the button's owner is switched off as well.
    for (const auto& area : platform::engine::ComponentsInChildren<platform::ui::TouchArea>(button.Owner()))
        area->SetEnabled(false);
}

}  // namespace

// The layout must outlive this view's use of it, as only its address is kept. The form marks are
// updated even when the container is missing and no buttons can be built.
void ControllerLayoutView::LoadController(const dungeon::ControllerLayout& layout) {
    controllerLayout = &layout;
    if (SceneObject* container = controllerContainer.Get()) LoadController(*container, layout);
    UpdateStatus(layout);
}

void ControllerLayoutView::ClearExistController(SceneObject& container) {
    while (container.ChildCount() > 0) {
        SceneObject& child = *container.GetChild(0);
        // Detaching comes before Destroy so that ChildCount falls on each pass. The loop relies on
        // that to end, and the new template then goes into an empty container.
        child.SetParent(nullptr);
        SceneObject::Destroy(child);
    }
}

// Rebuilds from nothing on each call: old children go first, then the layout's prefab is made and
// its holders are filled with buttons. If the prefab can't be made or has no holder component, the
// container is left without buttons.
void ControllerLayoutView::LoadController(SceneObject& container, const dungeon::ControllerLayout& layout) {
    ClearExistController(container);
    SceneObject* made = MakeTemplateUnder(binder, layout.prefab, container);
    auto* layoutParts = made ? made->GetComponent<dungeon::SkillInputLayoutTemplate>() : nullptr;
    if (layoutParts == nullptr) {
        if (made != nullptr) core::DLog::LogError("The controller layout '" + layout.prefab + "' has no SkillInputLayoutTemplate");
        return;
    }
    // Makes one button template inside a holder and returns the button found there, or null when
    // the holder, the template or the component is missing. The slot and atlases are set here
    // because the later Init and Lock calls work on a button that already has them.
    const auto buttonIn = [this](const platform::engine::ObjectHandle& holder, const char* path,
                                 int32_t slot) -> dungeon::ButtonSkillView* {
        SceneObject* part = holder.Get();
        if (part == nullptr || MakeTemplateUnder(binder, path, *part) == nullptr) return nullptr;
        dungeon::ButtonSkillView* button = dungeon::ButtonSkillView::In(part);
        if (button == nullptr) return nullptr;
        button->SetSlot(slot);
        button->atlases = atlases;
        return button;
    };
    std::vector<dungeon::ButtonSkillView*> skills, ancients;
    // Slots run on across both lists: the four skills take 1 to 4 and the two relics take 5 and 6.
    // A button that fails still uses up its number and leaves a null in its list, so later buttons
    // keep their slot and their index into the equipped skills.
    int32_t slot = 1;
    for (const auto* holder : {&layoutParts->container_skill1, &layoutParts->container_skill2, &layoutParts->container_skill3,
                               &layoutParts->container_skill_ultimate})
        skills.push_back(buttonIn(*holder, kSkillButtonTemplate, slot++));
    for (const auto* holder : {&layoutParts->container_ancient1, &layoutParts->container_ancient2})
        ancients.push_back(buttonIn(*holder, kAncientButtonTemplate, slot++));
    LoadActiveSkills(skills);
    LoadAncientSkills(ancients);
}

void ControllerLayoutView::UpdateStatus(const dungeon::ControllerLayout& layout) {
    // A mark's position in the list is the form's number, so form 1 shows objCurrent[1] and hides
    // the others. The order of the marks in the template must therefore follow the enum.
    for (std::size_t i = 0; i < objCurrent.size(); ++i)
        parts::SetShown(objCurrent[i], static_cast<int32_t>(i) == static_cast<int32_t>(layout.form));
}

// Matches buttons to the hero's PVE skills by position. A position past the end of the equipped
// list, or an id with no row in the hero table, gives a locked button instead.
void ControllerLayoutView::LoadActiveSkills(const std::vector<dungeon::ButtonSkillView*>& buttons) {
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    if (hero == nullptr || !heroes) return;
    const std::vector<int32_t> equipped =
        config::SkillDataUtils::GetListActiveSkillEquipped(*hero, userdata::Preset::PVE, *heroes);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        dungeon::ButtonSkillView* button = buttons[i];
        if (button == nullptr) continue;
        const config::CharacterActiveSkillStat* skill =
            i < equipped.size() ? heroes->GetCharacterActiveSkillStat(hero->groupId, hero->subId, equipped[i]) : nullptr;
        if (skill != nullptr)
            button->Init(*skill, helpers::Utils::GetGroupSubSkillId(hero->groupId, hero->subId, skill->skillId));
        else
            button->Lock(config::SkillDataUtils::GetCharacterActiveSkillStatDefaultInSlot(
                *hero, static_cast<int32_t>(i + 1), *heroes));
        MakeInert(*button);
    }
}

// Without a hero the worn list is empty, so both relic buttons end up locked. A missing relic
// table or an unknown skill level leads to the same locked state.
void ControllerLayoutView::LoadAncientSkills(const std::vector<dungeon::ButtonSkillView*>& buttons) {
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto relics = configs ? configs->GetConfig<config::AncientEquipmentConfig>() : nullptr;
    const std::vector<config::ChargedAncientSkill> worn =
        hero != nullptr ? config::AncientUtils::GetListAncientSkillEquipped(*hero) : std::vector<config::ChargedAncientSkill>{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        dungeon::ButtonSkillView* button = buttons[i];
        if (button == nullptr) continue;
        const std::string configId = i < worn.size() ? config::AncientUtils::AncientSkillConfigId(worn[i].id) : "";
        const auto* skill = i < worn.size() && relics ? relics->GetAncientActiveSkillStat(configId, worn[i].level) : nullptr;
        if (skill != nullptr)
            button->Init(*skill, configId);
        else
            button->Lock();
        // Only the ancient kind of button has this second charge display, hence the cast. It is
        // hidden for filled and locked buttons alike.
        if (auto* ancient = dynamic_cast<dungeon::ButtonAncientSkillView*>(button))
            if (auto* charges = parts::ComponentOf<dungeon::AncientSkillChargeView>(ancient->ancientCharge)) charges->Hide();
        MakeInert(*button);
    }
}

ControlLayoutPopup::ControlLayoutPopup() = default;
ControlLayoutPopup::~ControlLayoutPopup() = default;

void ControlLayoutPopup::OnPopupAwake() {
    // The handles must be resolved first, since LayoutView and the OnClick calls below read them.
    links.Resolve(Owner());
    platform::inject::Context* context = RegisteredContext();
    const platform::inject::InjectionBinder* binder = context ? &context->Injection() : nullptr;
    if (const auto resources = binder ? binder->TryGet<core::ResourcesLoader>() : nullptr) {
        // Layout pointers held by the popup and the view point into this table, so replacing it
        // later would leave them dangling. A failed load is logged and leaves the table empty, and
        // then no layout is found or stored.
        auto loaded = dungeon::ControllerLayoutConfig::Load(resources->Assets());
        if (loaded.Ok())
            layouts = std::move(loaded).Value();
        else
            core::DLog::LogError(loaded.ErrorMessage());
    }
    if (ControllerLayoutView* view = LayoutView()) {
        view->binder = binder;
        view->atlases = atlases;
    }
    parts::OnClick(btn_close, [this] { Hide(); });
    parts::OnClick(btnSwap, [this] { Swap(); });
    parts::OnClick(btnChange, [this] { Change(); });
}

ControllerLayoutView* ControlLayoutPopup::LayoutView() const { return parts::ComponentOf<ControllerLayoutView>(controllerLayoutView); }

const dungeon::ControllerLayout* ControlLayoutPopup::GetLayout(int32_t id) const { return layouts.GetLayout(id); }

// A form and style pair missing from the table gives the first layout, not null. Callers must read
// the form and style back from the result.
const dungeon::ControllerLayout* ControlLayoutPopup::GetLayouts(int32_t form, int32_t style) const {
    for (const dungeon::ControllerLayout& layout : layouts.layouts)
        if (static_cast<int32_t>(layout.form) == form && static_cast<int32_t>(layout.style) == style) return &layout;
    return layouts.layouts.empty() ? nullptr : &layouts.layouts.front();
}

void ControlLayoutPopup::Show() {
    Owner().SetActive(true);
    platform::inject::Context* context = RegisteredContext();
    userdata::MainCharacterData* hero = CurrentHero(context);
    const auto remote = context ? context->Injection().TryGet<platform::cloud::RemoteConfig>() : nullptr;
    const int32_t fallback = dungeon::ControllerLayoutConfig::DefaultLayoutId(remote.get());
    const userdata::CharacterSkillData* skills = hero ? hero->GetCharacterSkillData() : nullptr;
    // The default id serves when there is no hero or no skill record, and is also handed to the
    // record as its own fallback.
    currentLayout = GetLayout(skills ? skills->GetControllerLayoutId(fallback) : fallback);
    // The hero is set before LoadController because the view reads it while filling the buttons.
    if (ControllerLayoutView* view = LayoutView()) view->hero = hero;
    if (currentLayout != nullptr)
        LoadController(static_cast<int32_t>(currentLayout->form), static_cast<int32_t>(currentLayout->style));
}

void ControlLayoutPopup::LoadController(int32_t form, int32_t style) {
    currentLayout = GetLayouts(form, style);
    if (currentLayout == nullptr) return;
    // Taken from the layout found, not from the arguments. If form 1 with style 1 is asked for and
    // the table falls back to a first layout of form 0 and style 0, both fields become 0 and the
    // next flip starts from what is on screen.
    currentForm = static_cast<int32_t>(currentLayout->form);
    currentStyle = static_cast<int32_t>(currentLayout->style);
    if (ControllerLayoutView* view = LayoutView()) view->LoadController(*currentLayout);
}

// Form 0 becomes 1 and any other form becomes 0, while the style is kept.
void ControlLayoutPopup::ChangeControllerForm() { LoadController(currentForm == 0 ? 1 : 0, currentStyle); }

void ControlLayoutPopup::SwapControlStyle() { LoadController(currentForm, currentStyle == 0 ? 1 : 0); }

void ControlLayoutPopup::Change() {
    ChangeControllerForm();
    Store();
}

void ControlLayoutPopup::Swap() {
    SwapControlStyle();
    Store();
}

// Runs after the flip has loaded, so the id sent is that of the layout shown, fallback included.
// Without a signal or a layout nothing is sent.
void ControlLayoutPopup::Store() {
    if (onChange && currentLayout != nullptr) onChange->Dispatch(currentLayout->id);
}

void ControlLayoutPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    OnChangeControllerLayoutSignal = binder.TryGet<ChangeControllerLayoutSignal>();
}

void RegisterControlLayoutPopupComponents(platform::engine::ComponentRegistry& registry,
                                          const platform::ui::AtlasLibrary* atlases) {
    using platform::engine::ComponentFields;
    // The atlas pointer is captured and passed to each popup made, so the library must outlive
    // them. OnPopupAwake hands it to the view and resolves the links, so both must be in place
    // before it runs.
    registry.Register("ControlLayoutPopup", [atlases](SceneObject& o, const ComponentFields& f) {
        auto& popup = o.AddComponent<ControlLayoutPopup>();
        popup.SetAtlases(atlases);
        dungeon::LinkAll(popup.links, f,
                         {{"btn_close", &popup.btn_close}, {"controllerLayoutView", &popup.controllerLayoutView},
                          {"btnSwap", &popup.btnSwap}, {"btnChange", &popup.btnChange}});
    });
    registry.Register("ControllerLayoutView", [](SceneObject& o, const ComponentFields& f) {
        auto& view = o.AddComponent<ControllerLayoutView>();
        dungeon::LinkAll(view.links, f, {{"controllerContainer", &view.controllerContainer}});
        dungeon::LinkList(view.links, f, "objCurrent", view.objCurrent);
    });
}

}  // namespace features
