#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ListenerList.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "ui/tabs/AbsTabView.h"

namespace platform::engine {
class ComponentFields;
}

// The seasonal sale popup: the day's items and the sale's packages, one tab
// each.
namespace features {

struct OnBuyShopBlackFridayItemSuccessSignal;
struct OnBuyShopBlackFridayPackSuccessSignal;

// A tab of the sale; its labels read "SHOP_BLACK_FRIDAY_SALE_TAB_" and its name.
class ShopBlackFridaySaleTabView final : public ui::AbsTabView<ui::ShopBlackFridaySaleTabType> {
public:
    std::string GetTabName(ui::ShopBlackFridaySaleTabType type) override;
};

class ShopBlackFridaySalePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/ShopBlackFridaySalePopup";

    platform::engine::ObjectHandle btn_close, blackFridayItemsContainer, blackFridayPackagesContainer;
    std::vector<platform::engine::ObjectHandle> ShopBlackFridaySaleTabViews;
    dungeon::ControlLinks links;
    ui::ShopBlackFridaySaleTabType curTab = ui::ShopBlackFridaySaleTabType::Items;

    std::string_view TypeName() const override { return "ShopBlackFridaySalePopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Close(); }

    // Keeps onClose, called once when the popup closes.
    void Show(ui::ShopBlackFridaySaleTabType tab, std::function<void()> onClose);
    void Show(ui::ShopBlackFridaySaleTabType tab);
    void ShowTab(ui::ShopBlackFridaySaleTabType tab);
    void OnChangeTab(ui::ShopBlackFridaySaleTabType tab);
    // Hides the popup, then tells whoever opened it.
    void Close();
    // Redraw a container after a purchase.
    void UpdateShopItemsData();
    void UpdateShopPacksData();

    static void Link(ShopBlackFridaySalePopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;

    std::function<void()> onClose;
};

// Redraws the items after an item's purchase and the packages after a
// pack's.
class ShopBlackFridaySalePopupMediator final : public platform::inject::Mediator<ShopBlackFridaySalePopup> {
public:
    ~ShopBlackFridaySalePopupMediator() override { OnRemove(); }
    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<OnBuyShopBlackFridayItemSuccessSignal> itemBought;
    std::shared_ptr<OnBuyShopBlackFridayPackSuccessSignal> packBought;
    core::ListenerHandle itemBoughtHeard{};
    core::ListenerHandle packBoughtHeard{};
};

// Opens the sale on a tab while its window is open; outside it nothing
// opens (logged) and onClose is called at once, so a notice queue goes on.
// Over the second popup camera.
class ShowShopBlackFridaySalePopupCmd final
    : public ui::ShellShowPopupCmd<ui::ShopBlackFridaySaleTabType, std::function<void()>> {
public:
    explicit ShowShopBlackFridaySalePopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return ShopBlackFridaySalePopup::kTemplatePath; }
    void Execute(ui::ShopBlackFridaySaleTabType tab, std::function<void()> onClose) override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
