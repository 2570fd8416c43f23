#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/shop/ui/BundleBoughtMediator.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"
#include "ui/resources/ResourceBarSignals.h"

namespace platform::engine {
class ComponentFields;
}
namespace ui {
class AbsShowPackageThreeProductParameter;
}

namespace features {

class BundlePackagePopupItemView;

// A three-product offer: the category's title, up to three bundles, the
// skip-for-today toggle and, when the offer pages, its browse buttons.
// Closing (button or back) runs the offer's close.
class BundlePackagePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/BundlePackagePopup";
    static constexpr std::size_t kItemCount = 3;

    platform::engine::ObjectHandle btn_close, btn_skip, btn_next, btn_previous, lb_title, table, go_skipMark;
    dungeon::ControlLinks links;

    std::string_view TypeName() const override { return "BundlePackagePopup"; }
    bool EnableBack() const override { return true; }
    void ExecuteBack() override { Close(); }

    void Show(std::shared_ptr<ui::AbsShowPackageThreeProductParameter> parameter);
    // Redraws the bundles (their counts and limits).
    void UpdateData();
    void BoughtProduct() { UpdateData(); }
    // Flips the category's skip for today.
    void ToggleSkip();
    void Close();
    const std::array<BundlePackagePopupItemView*, kItemCount>& Items() const { return items; }

    static void Link(BundlePackagePopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
    std::string SkipKey() const;

    WorldMapScreenServices services;
    std::shared_ptr<ui::AbsShowPackageThreeProductParameter> parameter;
    std::array<BundlePackagePopupItemView*, kItemCount> items{};
};

using BundlePackagePopupMediator = BundleBoughtMediator<BundlePackagePopup>;

// Opens a three-product offer over the second popup camera, and notes the
// time its category was last shown.
class ShowBundlePackageThreeProductPopupCmd final
    : public ui::ShellShowPopupCmd<std::shared_ptr<ui::AbsShowPackageThreeProductParameter>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_2; }
    std::string_view GetAssetPath() const override { return BundlePackagePopup::kTemplatePath; }
    void Execute(std::shared_ptr<ui::AbsShowPackageThreeProductParameter> parameter) override;

private:
    // The list's "view_item" and one "shop_view_item" per product shown.
    void SendViewEvents(const ui::AbsShowPackageThreeProductParameter& shown);
};

}  // namespace features
