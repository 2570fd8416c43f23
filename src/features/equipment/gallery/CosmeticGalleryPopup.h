#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "features/equipment/CosmeticGalleryValidators.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class CosmeticGalleryCharacterView;
class CosmeticGalleryInventoryView;
class ICosmeticGalleryTabGroup;

// The cosmetic gallery: on the left the hero in the looks tried on, on the
// right the main tabs, the current main tab's sub-tabs and the entries they
// show, two a row. Opening starts on the recommended new looks; what was
// tried on stays from one opening to the next.
class CosmeticGalleryPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Equipment/CosmeticGalleryPopup";
    static constexpr const char* kTitleKey = "COSMETIC_GALLERY_POPUP_TITLE";

    platform::engine::ObjectHandle CharacterView, InventoryView, resourcesContainer, mainTabContainer,
        recommendSubTabContainer, setSubTabContainer, weaponSubTabContainer, armorSubTabContainer, wingSubTabContainer;
    dungeon::ControlLinks links;

    CosmeticGalleryPopup();
    ~CosmeticGalleryPopup() override;

    std::string_view TypeName() const override { return "CosmeticGalleryPopup"; }
    bool EnableBack() const override { return true; }

    void Show();
    void OnChangeTab(CosmeticGalleryTabType tabType);
    void SelectRecommendSubTab(CosmeticGalleryRecommendTabType tab);
    void SelectSetSubTab(CosmeticGallerySetSubTabType tab);
    void SelectWeaponSubTab(CosmeticGalleryWeaponSubTabType tab);
    void SelectArmorSubTab(CosmeticGalleryArmorSubTabType tab);
    void SelectWingSubTab(CosmeticGalleryWingSubTabType tab);
    // The entries the filter accepts, in the comparer's order, shown at the
    // end of the frame.
    void ShowInventory(const config::ICosmeticGalleryValidator& validator, const config::ICosmeticGalleryComparer& comparer);

    CosmeticGalleryCharacterView* Character() const;
    CosmeticGalleryInventoryView* Inventory() const;

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;

    std::unique_ptr<ICosmeticGalleryTabGroup> mainTab;
    std::map<CosmeticGalleryTabType, std::unique_ptr<ICosmeticGalleryTabGroup>> dict;
};

// Shows the gallery over the inventory background and starts timing the
// visit.
class ShowCosmeticGalleryPopupCmd final : public ui::ShellShowPopupCmd<> {
public:
    explicit ShowCosmeticGalleryPopupCmd(const platform::inject::InjectionBinder& binder);
    std::string_view GetAssetPath() const override { return CosmeticGalleryPopup::kTemplatePath; }
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

void RegisterCosmeticGalleryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
