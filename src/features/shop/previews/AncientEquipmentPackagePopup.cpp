/*
 * Presents the relic package held in a shared parameter object and forwards its buttons to it.
 * Show stores the parameter, then fills the price widgets, the resources and the relic preview
 * from the same reward list. The other methods work on that stored parameter and do nothing
 * package-related while it is null. The looks the preview leaves in the play state are cleared
 * when the popup is disabled or destroyed.
 */
#include "features/shop/previews/AncientEquipmentPackagePopup.h"

#include <utility>
#include <vector>

#include "dungeon/ui/TemplateFields.h"
#include "features/shop/previews/AncientEquipmentPackageItemContainer.h"
#include "features/shop/previews/BundlePackageOneProductResourcesContainer.h"
#include "features/shop/ui/AbsShowPackageInfoParameter.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "services/state/PlayState.h"

namespace features {

namespace parts = platform::ui::parts;

void AncientEquipmentPackagePopup::Link(AncientEquipmentPackagePopup& popup,
                                        const platform::engine::ComponentFields& fields) {
    popup.info.Link(popup.links, fields);
    dungeon::LinkAll(popup.links, fields,
                     {{"ResourcesContainer", &popup.ResourcesContainer}, {"ancientContainer", &popup.ancientContainer}});
}

void AncientEquipmentPackagePopup::OnPopupAwake() {
    links.Resolve(Owner());
    services = WorldMapScreenServices::Of(*this);
    // The last callback reads the parameter when it is called, so the buttons follow whatever
    // package the latest Show stored.
    info.OnButtons([this] { Close(); }, [this] { Buy(); }, [this] { return parameter.get(); });
}

void AncientEquipmentPackagePopup::OnPopupDisable() {
    // The play state or its looks may already be gone, as this also runs on destruction.
    if (const auto playState = app::PlayState())
        if (const auto& looks = playState->CurrentBundlePackageRewardVisualInfo) looks->Clear();
}

void AncientEquipmentPackagePopup::Show(std::shared_ptr<AbsShowPackageInfoParameter> shown) {
    Owner().SetActive(true);
    parameter = std::move(shown);
    if (!parameter) return;
    info.ShowBuyable(*parameter);
    const std::vector<userdata::ItemInfo> rewards = parameter->ItemInfos();
    if (auto* resources = parts::ComponentOf<BundlePackageOneProductResourcesContainer>(ResourcesContainer))
        resources->Show(rewards);
    if (auto* relics = parts::ComponentOf<AncientEquipmentPackageItemContainer>(ancientContainer)) relics->Show(rewards);
    parts::SetShown(info.wg_x2, IsDoublePackageValueOn(services));
    ShowInfo();
}

void AncientEquipmentPackagePopup::ShowInfo() {
    if (parameter) info.ShowInfo(*parameter);
}

void AncientEquipmentPackagePopup::BoughtProduct() {
    // The pointer is passed by value, so the copy keeps the parameter alive while Show moves it
    // back into the member.
    if (Owner().ActiveSelf() && parameter) Show(parameter);
}

std::string AncientEquipmentPackagePopup::GetTitle() const { return parameter ? parameter->Title() : std::string(); }

void AncientEquipmentPackagePopup::Close() {
    Hide();
    // Runs after Hide, so the queue goes on with this popup already hidden.
    if (parameter) parameter->onContinueQueue();
}

void AncientEquipmentPackagePopup::Buy() {
    if (parameter) BuyPackageOrTell(*parameter, services);
}

}  // namespace features
