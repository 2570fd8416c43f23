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
struct NewLevelUpPackageProductInfo;
}  // namespace config
namespace platform::engine {
class ComponentFields;
}

namespace features {

class BasePackView;
struct HideNewLevelUpPackageCategoryPopupSignal;

// One new level-up package on a row of the shared package-row template: its
// instant and top-level rewards, its price, and its purchase (a package
// owned already only says so).
class NewLevelUpPackageCategoryPopupItemView final : public platform::inject::View {
public:
    const config::NewLevelUpPackageProductInfo* ProductInfo() const { return productInfo; }

    void Show(const config::NewLevelUpPackageProductInfo& product);
    void Hide();
    void Buy();

    // "LEVELUP_PACKAGE_REWARD_FORMAT" over the first two instant rewards, the
    // package's level, its highest reward level and that level's first two
    // rewards. Empty (and logged) when the table has fewer rows than that.
    static std::string RewardDescription(config::ConfigManager& configs, const config::NewLevelUpPackageProductInfo& product);

private:
    void OnViewAwake() override;

    BasePackView* pack = nullptr;
    const config::NewLevelUpPackageProductInfo* productInfo = nullptr;
    WorldMapScreenServices services;
};

// The new level-up packages offered at the hero's level, at most three.
class NewLevelUpPackageCategoryPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Shop/NewLevelUpPackageCategoryPopup";

    platform::engine::ObjectHandle btn_close, table;
    dungeon::ControlLinks links;
    std::array<NewLevelUpPackageCategoryPopupItemView*, 3> itemViews{};

    std::string_view TypeName() const override { return "NewLevelUpPackageCategoryPopup"; }
    bool EnableBack() const override { return true; }

    void Show(const std::vector<const config::NewLevelUpPackageProductInfo*>& productInfos);

    static void Link(NewLevelUpPackageCategoryPopup& popup, const platform::engine::ComponentFields& fields);

private:
    void OnPopupAwake() override;
};

// Closes the choice once a package is bought.
using NewLevelUpPackageCategoryPopupMediator =
    CloseOnSignalMediator<NewLevelUpPackageCategoryPopup, HideNewLevelUpPackageCategoryPopupSignal>;

// Opens the choice over the third popup camera, remembers the newest
// package offered for the hub's badge and reports the view.
class ShowNewLevelUpPackageCategoryPopupCmd final
    : public ui::ShellShowPopupCmd<std::vector<const config::NewLevelUpPackageProductInfo*>> {
public:
    static constexpr const char* kViewCategory = "NewLevelUpPackage";

    explicit ShowNewLevelUpPackageCategoryPopupCmd(const platform::inject::InjectionBinder& binder)
        : ShellShowPopupCmd(binder), binder(binder) {}
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::UI_3; }
    std::string_view GetAssetPath() const override { return NewLevelUpPackageCategoryPopup::kTemplatePath; }
    void Execute(std::vector<const config::NewLevelUpPackageProductInfo*> productInfos) override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
