#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "features/shop/ui/CloseOnSignalMediator.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"

namespace config {
class ConfigManager;
struct NewSubscribePackageProductInfo;
}  // namespace config
namespace platform::engine {
class ComponentFields;
}

namespace features {

class BasePackView;
struct HideNewSubscribePackageCategoryPopupSignal;

// One subscription on a row of the shared package-row template: its instant
// and daily rewards, its price (or "FREE_PRICE" while it can be taken free)
// and its purchase or free take.
class NewSubscribePackageCategoryPopupItemView final : public platform::inject::View {
public:
    const config::NewSubscribePackageProductInfo* ProductInfo() const { return productInfo; }

    void Show(const config::NewSubscribePackageProductInfo& product);
    void Hide();
    void Buy();

    // "SUBSCRIBE_PACKAGE_REWARD_FORMAT" over the instant and daily rewards of
    // the first two reward rows and the days ("..._NEW" with the third
    // row's daily reward when there is one). Empty (and logged) for a
    // product of fewer than two rows.
    static std::string RewardDescription(config::ConfigManager& configs, const config::NewSubscribePackageProductInfo& product);

private:
    void OnViewAwake() override;
    bool IsFreeNow() const;

    BasePackView* pack = nullptr;
    const config::NewSubscribePackageProductInfo* productInfo = nullptr;
    WorldMapScreenServices services;
};

// The subscriptions to choose from, at most three, with the note on daily
// video tickets when one of them brings some.
class NewSubscribePackageCategoryPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/NewSubscribePackageCategoryPopup";

    platform::engine::ObjectHandle btn_close, table, videoTicketDescObj;
    dungeon::ControlLinks links;
    std::array<NewSubscribePackageCategoryPopupItemView*, 3> itemViews{};

    std::string_view TypeName() const override { return "NewSubscribePackageCategoryPopup"; }
    bool EnableBack() const override { return true; }

    void Show(const std::vector<const config::NewSubscribePackageProductInfo*>& productInfos);

    static void Link(NewSubscribePackageCategoryPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
};

// Closes the choice once a subscription is bought.
using NewSubscribePackageCategoryPopupMediator =
    CloseOnSignalMediator<NewSubscribePackageCategoryPopup, HideNewSubscribePackageCategoryPopupSignal>;

// Opens the choice over the third popup camera, clears the subscription
// button's first badge for good and reports the view.
class ShowNewSubscribePackageCategoryPopupCmd final
    : public ui::ShellShowPopupCmd<std::vector<const config::NewSubscribePackageProductInfo*>> {
public:
    static constexpr const char* kViewCategory = "NewSubScribePackage";

    explicit ShowNewSubscribePackageCategoryPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return NewSubscribePackageCategoryPopup::kTemplatePath; }
    void Execute(std::vector<const config::NewSubscribePackageProductInfo*> productInfos) override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
