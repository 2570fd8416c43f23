#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "features/equipment/AbsEquipmentInfoButton.h"
#include "features/equipment/EquipmentInfoButtons.h"
#include "features/equipment/IItem.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"
#include "platform/ui/UiEvent.h"

namespace userdata {
class MainCharacterData;
}

namespace ui {

// The base of the item panels beside inventories and in compare views (the
// equipment and pet panels derive from it and draw the item): the strip of
// action buttons, the upgrade effect, showing and hiding, and the refresh
// after a lock, an unlock or an enhance of the item shown.
class AbsItemInfoContainer : public platform::inject::View {
public:
    // The folder of the strip's button templates, always built in.
    static constexpr std::string_view kButtonFolder = "GUIPrefabs/Equipment/";
    // The button templates, in the order they are loaded.
    static constexpr std::array<std::string_view, 8> kButtonTemplates = {
        "EquipmentInfoRemoveButton", "EquipmentInfoEnhanceButton", "EquipmentInfoSellButton",
        "EquipmentInfoEquipButton",  "EquipmentInfoRuneButton",    "EquipmentInfoAwakenButton",
        "EquipmentInfoEquipSlotButton", "EquipmentInfoAncientEnhanceButton"};

    platform::engine::ObjectHandle LockButton, btn_close, baseInfoContainer, table_button, widgetBottom, fx;
    dungeon::ControlLinks links;
    std::vector<platform::engine::ObjectHandle> substatViews;
    std::shared_ptr<const features::IItem> collectData;
    features::AbsEquipmentInfoButton* removeButton = nullptr;
    features::AbsEquipmentInfoButton* enhanceButton = nullptr;
    features::AbsEquipmentInfoButton* equipButton = nullptr;
    features::AbsEquipmentInfoButton* sellButton = nullptr;
    features::AbsEquipmentInfoButton* runeButton = nullptr;
    features::AbsEquipmentInfoButton* awakenButton = nullptr;
    features::EquipmentInfoEquipSlotButton* equipSlot1Button = nullptr;
    features::EquipmentInfoEquipSlotButton* equipSlot2Button = nullptr;
    features::AbsEquipmentInfoButton* ancientEnhanceButton = nullptr;
    bool isShow = false;
    bool isInit = true;

    // The one-time set-up; later calls do nothing.
    void Init();
    // Shows the item alone: its own lines, as its kind's logic compares it
    // with nothing. No item hides the panel.
    void Show(std::shared_ptr<const features::IItem> item, bool updateButton,
              const userdata::MainCharacterData* mainCharacterData = nullptr);
    // Shows the item with the given lines; the hero defaults to the current
    // one. No item hides the panel.
    void Show(std::shared_ptr<const features::IItem> item, const std::vector<features::ShowSubStatParameter>& main,
              const std::vector<features::ShowSubStatParameter>& showSubStatParameters, bool updateButton,
              const userdata::MainCharacterData* mainCharacterData = nullptr, bool isPreview = false);
    void Hide();
    // Lets each strip button decide for the item, in the panel's order, then
    // lays the strip out.
    void UpdateButton(const std::shared_ptr<const features::IItem>& item);

    // The listeners a derived panel's mediator attaches: each acts only for
    // the item shown, while the panel is shown.
    void OnLockEquipment(const std::shared_ptr<const features::IItem>& item);
    void OnUnlockEquipment(const std::shared_ptr<const features::IItem>& item);
    void OnEnhanceEquipment(const std::shared_ptr<const features::IItem>& item);

    // Adds a close listener; the token removes it again.
    uint64_t ListenerOnClose(std::function<void()> action) { return onClose.Add(std::move(action)); }
    void RemoveListenerOnClose(uint64_t token) { onClose.Remove(token); }
    // The close button: hides the panel, then runs the close listeners.
    void ClickClose(platform::engine::SceneObject* clicked);

protected:
    virtual void OnInit() = 0;
    virtual void OnShow(const features::IItem& item, const std::vector<features::ShowSubStatParameter>& main,
                        const std::vector<features::ShowSubStatParameter>& showSubStatParameters,
                        const userdata::MainCharacterData* mainCharacterData, bool isPreview) = 0;
    virtual int UpgradeEffectPathIndex() const = 0;
    // Makes a strip button's template under the strip; null when it cannot
    // be made (logged). Panels in tests make their own buttons.
    virtual features::AbsEquipmentInfoButton* MakeInfoButton(std::string_view templateName,
                                                             platform::engine::SceneObject& strip);

    void OnViewAwake() override;

private:
    void MakeUpgradeEffect();
    void MakeButtons();
    // The buttons in the order the strip refreshes them.
    std::vector<features::AbsEquipmentInfoButton*> ButtonsInUpdateOrder() const;
    bool ShowsItem(const std::shared_ptr<const features::IItem>& item) const;

    platform::ui::UiEvent<> onClose;
};

// The mediator a derived panel binds: it attaches the panel's lock, unlock
// and enhance listeners while the panel is registered.
template <class Panel>
class AbsItemInfoContainerMediator : public platform::inject::Mediator<Panel> {
public:
    void OnRegister() override {
        if (lock) lockHandle = lock->AddListener([this](std::shared_ptr<const features::IItem> item) { this->GetView().OnLockEquipment(item); });
        if (unlock) unlockHandle = unlock->AddListener([this](std::shared_ptr<const features::IItem> item) { this->GetView().OnUnlockEquipment(item); });
        if (enhance) enhanceHandle = enhance->AddListener([this](std::shared_ptr<const features::IItem> item) { this->GetView().OnEnhanceEquipment(item); });
    }
    void OnRemove() override {
        if (lock) lock->RemoveListener(lockHandle);
        if (unlock) unlock->RemoveListener(unlockHandle);
        if (enhance) enhance->RemoveListener(enhanceHandle);
    }

protected:
    void Inject(const platform::inject::InjectionBinder& binder) override {
        lock = binder.TryGet<features::OnLockEquipmentSuccessSignal>();
        unlock = binder.TryGet<features::OnUnlockEquipmentSuccessSignal>();
        enhance = binder.TryGet<features::OnEnhanceEquipmentSuccessSignal>();
    }

private:
    std::shared_ptr<features::OnLockEquipmentSuccessSignal> lock;
    std::shared_ptr<features::OnUnlockEquipmentSuccessSignal> unlock;
    std::shared_ptr<features::OnEnhanceEquipmentSuccessSignal> enhance;
    core::ListenerHandle lockHandle{}, unlockHandle{}, enhanceHandle{};
};

}  // namespace ui
