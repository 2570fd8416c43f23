#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/ListenerHandle.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/View.h"

namespace config {
struct FirstTimePurchaseProductInfo;
}
namespace platform::engine {
class ComponentFields;
}
namespace ui {
struct OnBuyFirstTopUpPackageSuccessSignal;
}

namespace features {

class BasePackView;

// One first top-up product on a row of the shared package-row template: its
// rewards, its price and its purchase.
class FirstTimePurchasePopupItemView final : public platform::inject::View {
public:
    const config::FirstTimePurchaseProductInfo* ProductInfo() const { return productInfo; }

    void Show(const config::FirstTimePurchaseProductInfo& product);
    void Hide();
    void Buy();

private:
    void OnViewAwake() override;

    BasePackView* pack = nullptr;
    const config::FirstTimePurchaseProductInfo* productInfo = nullptr;
    WorldMapScreenServices services;
};

// The first top-up products the hero may buy now, side by side, at most
// three. The first top-up offer itself pages through them one at a time;
// this popup is bound for a flow that wants them all at once.
class FirstTimePurchasePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/FirstTimePurchasePopup";

    platform::engine::ObjectHandle btn_close, table;
    dungeon::ControlLinks links;
    std::array<FirstTimePurchasePopupItemView*, 3> itemViews{};

    std::string_view TypeName() const override { return "FirstTimePurchasePopup"; }
    bool EnableBack() const override { return true; }

    void Show();

    static void Link(FirstTimePurchasePopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
};

// Closes the popup once any first top-up product is bought.
class FirstTimePurchasePopupMediator final : public platform::inject::Mediator<FirstTimePurchasePopup> {
public:
    ~FirstTimePurchasePopupMediator() override { OnRemove(); }

    void OnRegister() override;
    void OnRemove() override;

private:
    void Inject(const platform::inject::InjectionBinder& binder) override;

    std::shared_ptr<ui::OnBuyFirstTopUpPackageSuccessSignal> bought;
    core::ListenerHandle boughtHeard{};
};

}  // namespace features
