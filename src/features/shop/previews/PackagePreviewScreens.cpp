/*
 * Makes the package popups and their preview parts known to the engine and to the content check.
 * Registration maps a component name to a function that adds the component to a scene object and
 * links it to its fields. The check uses three tables: the templates with their root components,
 * the fields bound in each template, and the text keys. The names in the tables and in the
 * registrations have to agree, so a renamed component or a new screen needs a change in each
 * place.
 */
#include "features/shop/previews/PackagePreviewScreens.h"

#include <array>

#include "features/shop/previews/AncientEquipmentPackageItemContainer.h"
#include "features/shop/previews/AncientEquipmentPackagePopup.h"
#include "features/shop/previews/BundlePackageOneProductEquipmentContainer.h"
#include "features/shop/previews/BundlePackageOneProductPlusPopup.h"
#include "features/shop/previews/BundlePackageOneProductResourcesContainer.h"
#include "features/shop/previews/OneProductSlotViews.h"
#include "features/shop/ui/ShopBoundWidgets.h"
#include "features/shop/ui/TestPackageEquipment.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace features {

namespace {

// Each row pairs a template's path with the name of its root component, spelled as it is
// registered below. The order counts, because kPreviewTemplates refers to these rows by index.
constexpr std::array<config::ScreenTemplate, 6> kPreviewScreens{{
    {BundlePackageOneProductPlusPopup::kTemplatePath, "BundlePackageOneProductPlusPopup"},
    {AncientEquipmentPackagePopup::kTemplatePath, "AncientEquipmentPackagePopup"},
    {OneProductEquipmentView::kTemplatePath, "OneProductEquipmentView"},
    {OneProductPetView::kTemplatePath, "OneProductPetView"},
    {AncientEquipmentPackageItemView::kTemplatePath, "AncientEquipmentPackageItemView"},
    {AncientEquipmentPackageRandomItem::kTemplatePath, "AncientEquipmentPackageRandomItem"},
}};

// Row i joins kPreviewScreens[i] with the kFields of the same class. Inserting or moving a screen
// above without doing the same here would check one template against another view's fields; for
// instance, index 2 has to stay OneProductEquipmentView in both tables.
const std::array<BoundTemplate, 6> kPreviewTemplates{{
    {kPreviewScreens[0], BundlePackageOneProductPlusPopup::kFields},
    {kPreviewScreens[1], AncientEquipmentPackagePopup::kFields},
    {kPreviewScreens[2], OneProductEquipmentView::kFields},
    {kPreviewScreens[3], OneProductPetView::kFields},
    {kPreviewScreens[4], AncientEquipmentPackageItemView::kFields},
    {kPreviewScreens[5], AncientEquipmentPackageRandomItem::kFields},
}};

// A key has to be spelled exactly as the code looks it up: "PACKAGE_NOT_AVAIALBLE", for example,
// is the very string PackageInfoWidgets::ShowBuyable asks for. A view that starts using another
// text needs its key added here to have it checked.
constexpr std::array<const char*, 12> kPreviewTexts{
    "BTN_PURCHASE",    "PACKAGE_NOT_AVAIALBLE", "BUNDLE_PACKAGE_BUY_NOT_AVAILABLE_ITEM", "BUNDLE_END_TIME_DESC",
    "POWDER_LEGENDARY", "POWDER_ULTIMATE",      "ITEM_TYPE_SOUL",                         "ITEM_TYPE_CRYSTAL",
    "RANDOM_ULTIMATE_RING", "RANDOM_ULTIMATE_AMULET", "BTN_TRY", "PACKAGE_PREVIEW_RANDOM_ITEMS"};

// Gives the widget check the shape ScreenGroupCheck calls back with, supplying the template table;
// findings go out through add.
void CheckPreviewWidgets(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    CheckBoundWidgets(assets, kPreviewTemplates, add);
}

}  // namespace

// Each entry follows the same two steps: AddComponent creates the component on the object, then
// the class's static Link reads the fields. The slot views resolve their links in OnViewAwake, so
// Link has to have run by then.
void RegisterPackagePreviewComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("BundlePackageOneProductPlusPopup", [](SceneObject& o, const ComponentFields& f) {
        BundlePackageOneProductPlusPopup::Link(o.AddComponent<BundlePackageOneProductPlusPopup>(), f);
    });
    registry.Register("AncientEquipmentPackagePopup", [](SceneObject& o, const ComponentFields& f) {
        AncientEquipmentPackagePopup::Link(o.AddComponent<AncientEquipmentPackagePopup>(), f);
    });
    // The try-out sits beside the preview whose picks it wears.
    registry.Register("BundlePackageOneProductEquipmentContainer", [](SceneObject& o, const ComponentFields& f) {
        BundlePackageOneProductEquipmentContainer::Link(o.AddComponent<BundlePackageOneProductEquipmentContainer>(), f);
        // One registered name yields two components here. The second takes no fields, so there is
        // no Link call for it.
        o.AddComponent<TestPackageEquipment>();
    });
    registry.Register("OneProductEquipmentView", [](SceneObject& o, const ComponentFields& f) {
        OneProductEquipmentView::Link(o.AddComponent<OneProductEquipmentView>(), f);
    });
    registry.Register("OneProductPetView", [](SceneObject& o, const ComponentFields& f) {
        OneProductPetView::Link(o.AddComponent<OneProductPetView>(), f);
    });
    // The containers and OneProductResourcesView are registered as components only; they have no
    // row in kPreviewScreens, which lists templates by path.
    registry.Register("BundlePackageOneProductResourcesContainer", [](SceneObject& o, const ComponentFields& f) {
        BundlePackageOneProductResourcesContainer::Link(o.AddComponent<BundlePackageOneProductResourcesContainer>(), f);
    });
    registry.Register("OneProductResourcesView", [](SceneObject& o, const ComponentFields& f) {
        OneProductResourcesView::Link(o.AddComponent<OneProductResourcesView>(), f);
    });
    registry.Register("AncientEquipmentPackageItemContainer", [](SceneObject& o, const ComponentFields& f) {
        AncientEquipmentPackageItemContainer::Link(o.AddComponent<AncientEquipmentPackageItemContainer>(), f);
    });
    registry.Register("AncientEquipmentPackageItemView", [](SceneObject& o, const ComponentFields& f) {
        AncientEquipmentPackageItemView::Link(o.AddComponent<AncientEquipmentPackageItemView>(), f);
    });
    registry.Register("AncientEquipmentPackageRandomItem", [](SceneObject& o, const ComponentFields& f) {
        AncientEquipmentPackageRandomItem::Link(o.AddComponent<AncientEquipmentPackageRandomItem>(), f);
    });
}

// Appends a single check that covers the screens, the texts and the bound widgets together; checks
// already in the list are untouched.
void AddPackagePreviewContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("package preview screens", dataFolder, kPreviewScreens, kPreviewTexts,
                                              CheckPreviewWidgets));
}

}  // namespace features
