/*
 * Runs an item panel from set-up to closing. Init builds the upgrade effect and the buttons once;
 * Show stores the item in collectData, lets OnShow fill the contents and refreshes the buttons;
 * Hide drops the item again. The lock, unlock and enhance listeners compare the reported item with
 * collectData and ignore it unless the panel is showing that item.
 */
#include "features/equipment/iteminfo/AbsItemInfoContainer.h"

#include <exception>
#include <string>
#include <utility>

#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/routines/Routines.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Parts.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"

namespace ui {
namespace {

using features::AbsEquipmentInfoButton;
using features::IItem;

template <class T>
std::shared_ptr<T> PanelService(const platform::inject::View& view) {
    // A view with no registered context gets a null service, which callers treat like a service
    // that is absent.
    platform::inject::Context* context = view.RegisteredContext();
    return context != nullptr ? context->Injection().TryGet<T>() : nullptr;
}

// The effect waits a frame beside its container, then goes beside the
// panel, so hiding the panel leaves it playing.
core::Routine MoveBesidePanel(platform::engine::ObjectHandle effect, platform::engine::ObjectHandle panel) {
    co_await core::WaitFrames{1};
    // Handles, not pointers, are carried across the wait, so if either object has gone by then the
    // move is skipped.
    platform::engine::SceneObject* made = effect.Get();
    platform::engine::SceneObject* owner = panel.Get();
    if (made != nullptr && owner != nullptr) made->SetParent(owner->Parent(), true);
}

// Plays every particle system of the tree, each on its own.
void PlayParticles(platform::engine::SceneObject& object) {
    // Passes false because the recursion below reaches the children itself.
    for (auto* particles : object.GetComponents<platform::render::ParticleSystem>()) particles->Play(false);
    for (int i = 0; i < object.ChildCount(); ++i) PlayParticles(*object.GetChild(i));
}

}  // namespace

void AbsItemInfoContainer::OnViewAwake() {
    links.Resolve(Owner());
    Init();
}

void AbsItemInfoContainer::Init() {
    // Here isInit means that set-up is still due. It is cleared at the end, so a later call
    // returns at once instead of adding a second click handler and a second set of buttons.
    if (!isInit) return;
    MakeUpgradeEffect();
    platform::ui::parts::OnClick(btn_close, [this] { ClickClose(btn_close.Get()); });
    MakeButtons();
    // Runs after MakeButtons, so a derived panel can already use the button members.
    OnInit();
    isInit = false;
}

void AbsItemInfoContainer::MakeUpgradeEffect() {
    // An effect that cannot be made leaves the panel without one: the
    // enhance listener then has nothing to play.
    try {
        platform::engine::SceneObject* holder = baseInfoContainer.Get();
        const auto effects = PanelService<skills::HackToolsForEffector>(*this);
        const auto resources = PanelService<core::ResourcesLoader>(*this);
        if (holder == nullptr || !effects || !resources) return;
        const std::string& path = effects->GetEffectPath(static_cast<skills::EffectPathIndex>(UpgradeEffectPathIndex()));
        // An empty path means there is no effect for this index, and fx stays unset.
        if (path.empty()) return;
        auto made = platform::engine::InstantiateTemplate(resources->Assets(), holder->OwnerScene(), path, holder);
        if (!made.Ok()) return;
        fx = made.Value()->Handle();
        core::KRELCoroutiner::StartCoroutine(MoveBesidePanel(fx, Owner().Handle()), true);
    } catch (const std::exception&) {
        // Starting the routine can throw after fx was set, so the handle is cleared to keep the
        // panel consistently without an effect.
        fx = {};
    }
}

// Returns null when the loader is missing, the template cannot be made or it carries no button
// component. The users of the button members check for null, so one failed button does not stop
// the others.
AbsEquipmentInfoButton* AbsItemInfoContainer::MakeInfoButton(std::string_view templateName,
                                                              platform::engine::SceneObject& strip) {
    const auto resources = PanelService<core::ResourcesLoader>(*this);
    if (!resources) return nullptr;
    const std::string path = std::string(kButtonFolder) + std::string(templateName);
    auto made = platform::engine::InstantiateTemplate(resources->Assets(), strip.OwnerScene(), path, &strip);
    if (!made.Ok()) {
        core::DLog::LogError(made.ErrorMessage());
        return nullptr;
    }
    made.Value()->SetLayer(strip.Layer(), true);
    auto* button = made.Value()->GetComponent<AbsEquipmentInfoButton>();
    if (button == nullptr) core::DLog::LogError("'" + path + "' has no info-panel button");
    return button;
}

void AbsItemInfoContainer::MakeButtons() {
    platform::engine::SceneObject* strip = table_button.Get();
    if (strip != nullptr) {
        // Made under the strip in the order it shows them.
        runeButton = MakeInfoButton("EquipmentInfoRuneButton", *strip);
        sellButton = MakeInfoButton("EquipmentInfoSellButton", *strip);
        enhanceButton = MakeInfoButton("EquipmentInfoEnhanceButton", *strip);
        awakenButton = MakeInfoButton("EquipmentInfoAwakenButton", *strip);
        ancientEnhanceButton = MakeInfoButton("EquipmentInfoAncientEnhanceButton", *strip);
        equipButton = MakeInfoButton("EquipmentInfoEquipButton", *strip);
        removeButton = MakeInfoButton("EquipmentInfoRemoveButton", *strip);
        // Both slot buttons come from the same template and differ only by the slot given to Init
        // below. The cast yields null for a failed button as well as for one of another type.
        equipSlot1Button = dynamic_cast<features::EquipmentInfoEquipSlotButton*>(
            MakeInfoButton("EquipmentInfoEquipSlotButton", *strip));
        equipSlot2Button = dynamic_cast<features::EquipmentInfoEquipSlotButton*>(
            MakeInfoButton("EquipmentInfoEquipSlotButton", *strip));
        if (equipSlot1Button != nullptr) equipSlot1Button->Init(features::SlotType::SLOT_1);
        if (equipSlot2Button != nullptr) equipSlot2Button->Init(features::SlotType::SLOT_2);
    }
    // All buttons start hidden; UpdateButton calls Show on them once there is an item.
    for (AbsEquipmentInfoButton* button : ButtonsInUpdateOrder())
        if (button != nullptr) button->Hide();
    platform::ui::parts::Relayout(table_button);
}

// This is the order of calls, not the order on the strip. Entries may be null, and the lock button
// is found through its own handle because MakeButtons does not create it.
std::vector<AbsEquipmentInfoButton*> AbsItemInfoContainer::ButtonsInUpdateOrder() const {
    platform::engine::SceneObject* lock = LockButton.Get();
    return {sellButton,   enhanceButton, equipButton,      removeButton,     lock ? lock->GetComponent<AbsEquipmentInfoButton>() : nullptr,
            runeButton,   awakenButton,  equipSlot1Button, equipSlot2Button, ancientEnhanceButton};
}

// Compares the item with nothing to get its lines, then passes them to the fuller overload.
// Without a logic for the item's type the lines are empty, yet the panel still opens.
void AbsItemInfoContainer::Show(std::shared_ptr<const IItem> item, bool updateButton,
                                const userdata::MainCharacterData* mainCharacterData) {
    if (!item) {
        Hide();
        return;
    }
    const auto logics = PanelService<features::ItemLogics>(*this);
    features::IItemLogic* logic = logics ? logics->GetIItemLogic(item->EnhanceItemType()) : nullptr;
    const features::ComparerItemResult lines = logic ? logic->CompareItem(item.get(), nullptr) : features::ComparerItemResult{};
    Show(std::move(item), lines.leftMainLines, lines.leftSubLines, updateButton, mainCharacterData, false);
}

void AbsItemInfoContainer::Show(std::shared_ptr<const IItem> item, const std::vector<features::ShowSubStatParameter>& main,
                                const std::vector<features::ShowSubStatParameter>& showSubStatParameters,
                                bool updateButton, const userdata::MainCharacterData* mainCharacterData, bool isPreview) {
    if (!item) {
        Hide();
        return;
    }
    Owner().SetActive(true);
    isShow = true;
    // The item is moved from here, so the code below must use collectData.
    collectData = std::move(item);
    if (mainCharacterData == nullptr) mainCharacterData = features::CurrentHero(RegisteredContext());
    OnShow(*collectData, main, showSubStatParameters, mainCharacterData, isPreview);
    // With updateButton false the buttons keep the state they had from before.
    if (updateButton) UpdateButton(collectData);
}

void AbsItemInfoContainer::Hide() {
    Owner().SetActive(false);
    isShow = false;
    // Dropping the item makes ShowsItem refuse events that arrive after hiding.
    collectData.reset();
}

void AbsItemInfoContainer::UpdateButton(const std::shared_ptr<const IItem>& item) {
    if (item)
        for (AbsEquipmentInfoButton* button : ButtonsInUpdateOrder())
            if (button != nullptr) button->Show(item);
    // Laid out after the buttons were shown, since their visibility may have changed; a null item
    // skips only the loop.
    platform::ui::parts::Relayout(table_button);
}

// Matches by collectID rather than by pointer, so two objects with id 7 count as the same item.
// The hierarchy check also rules out a panel whose parent is hidden.
bool AbsItemInfoContainer::ShowsItem(const std::shared_ptr<const IItem>& item) const {
    return item && collectData && Owner().ActiveInHierarchy() && item->collectID() == collectData->collectID();
}

void AbsItemInfoContainer::OnLockEquipment(const std::shared_ptr<const IItem>& item) {
    // The buttons are refreshed with the stored item; the reported one serves only for the match.
    if (ShowsItem(item)) UpdateButton(collectData);
}

void AbsItemInfoContainer::OnUnlockEquipment(const std::shared_ptr<const IItem>& item) {
    if (ShowsItem(item)) UpdateButton(collectData);
}

void AbsItemInfoContainer::OnEnhanceEquipment(const std::shared_ptr<const IItem>& item) {
    if (!ShowsItem(item)) return;
    if (platform::engine::SceneObject* effect = fx.Get())
        PlayParticles(*effect);
}

// Hides first, so onClose listeners find the panel already closed and without an item. Calling
// Hide directly does not raise onClose.
void AbsItemInfoContainer::ClickClose(platform::engine::SceneObject*) {
    Hide();
    onClose.Raise();
}

}  // namespace ui
