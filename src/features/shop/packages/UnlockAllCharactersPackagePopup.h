#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/signals/Signal.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "features/shop/ui/CloseOnSignalMediator.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace config {
struct UnlockAllCharactersPackageProductInfo;
}
namespace platform::engine {
class ComponentFields;
}

namespace features {

// The offer that makes every hero for sale free to create: its price, the
// struck-through price before the sale, the sale and a purchase button.
// Closing (its button, the back key, or a purchase) hides it and calls
// onClose once.
class UnlockAllCharactersPackagePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/UnlockAllCharactersPackagePopup";

    platform::engine::ObjectHandle lb_price, lb_priceBase, lb_sale, btn_close, btn_purchase;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "UnlockAllCharactersPackagePopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Close(); }

    // A null product shows the popup without prices; its purchase buys
    // nothing.
    void Show(std::shared_ptr<const config::UnlockAllCharactersPackageProductInfo> product,
              std::function<void()> onClose);
    // Asks the store for the product shown.
    void Buy();
    void Close();

    static void Link(UnlockAllCharactersPackagePopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;

    std::shared_ptr<const config::UnlockAllCharactersPackageProductInfo> productInfo;
    std::function<void()> onClose;
};

// Closes the popup once the purchase succeeds.
using UnlockAllCharactersPopupMediator =
    CloseOnSignalMediator<UnlockAllCharactersPackagePopup, ui::BuyUnlockAllCharactersPackageSuccessSignal,
                          &UnlockAllCharactersPackagePopup::Close>;

// Clears the hub button's badge and opens the offer of the shop table,
// over the second popup camera.
class ShowUnlockAllCharactersPopupCmd final : public ui::ShellShowPopupCmd<std::function<void()>> {
public:
    explicit ShowUnlockAllCharactersPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return UnlockAllCharactersPackagePopup::kTemplatePath; }
    void Execute(std::function<void()> onClose) override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
