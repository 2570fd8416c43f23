#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"
#include "ui/dialogs/DialogCommands.h"

namespace config {
struct DoubleExpPackageProductInfo;
}
namespace platform::engine {
class ComponentFields;
}

namespace features {

class BasePackView;

// One double-experience package on a row of the shared package-row template:
// its rewards and price under a banner that reads its duration (the number
// in bold, the unit in gold).
class DoublePackageCategoryPopupItemView final : public platform::inject::View {
public:
    static constexpr const char* kBannerSprite = "banner";

    platform::engine::ObjectHandle sp_banner, lb_day, lb_month, table;

    BasePackView* Pack() const { return pack; }
    const config::DoubleExpPackageProductInfo* ProductInfo() const { return productInfo; }

    void Show(const config::DoubleExpPackageProductInfo& product);
    void Hide();
    void Buy();

    // The duration, " X2 ", the experience's name, then the package's rewards
    // on the next line.
    std::string RewardDescription() const;

private:
    void OnViewAwake() override;
    // Built on the first showing, above the row's widgets.
    void BuildBanner();
    void ShowDuration(const std::string& duration);

    BasePackView* pack = nullptr;
    const config::DoubleExpPackageProductInfo* productInfo = nullptr;
    bool inited = false;
    WorldMapScreenServices services;
};

// The double-experience packages, the first three by product id.
class DoubleExpPackageCategoryPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/DoubleExpPackageCategoryPopup";

    platform::engine::ObjectHandle btn_close, table;
    dungeon::ControlLinks links;
    std::array<DoublePackageCategoryPopupItemView*, 3> itemViews{};

    std::string_view TypeName() const override { return "DoubleExpPackageCategoryPopup"; }
    bool EnableBack() const override { return true; }

    void Show();

    static void Link(DoubleExpPackageCategoryPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
};

// Clears the hub button's badge, opens the packages over the third popup
// camera and reports the offer and its first three products.
class ShowDoubleExpPackageCategoryPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    static constexpr const char* kViewCategory = "NewSubScribePackage";

    explicit ShowDoubleExpPackageCategoryPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return DoubleExpPackageCategoryPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
