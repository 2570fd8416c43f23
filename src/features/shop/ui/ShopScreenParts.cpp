/*
 * Gives the shop screens two shared helpers: a clock reading taken from the binder, and a resource
 * bar whose back corner calls back into the popup that asked for it.
 */
#include "features/shop/ui/ShopScreenParts.h"

#include "av/localization/LocalizationText.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/resources/UserResourcesView.h"

namespace features {

double ShopEngineTime(const platform::inject::InjectionBinder& binder) {
    const auto clock = binder.TryGet<platform::engine::TimeSource>();
    return clock ? clock->RealtimeSinceStartup() : 0.0;
}

void ShowShopResourceBar(dungeon::BasePopup& popup, const platform::inject::InjectionBinder* binder,
                         const platform::engine::ObjectHandle& parent, const char* titleKey,
                         std::vector<ui::ResourceType> types) {
    if (binder == nullptr) return;
    // The back callback keeps a reference to the popup, so the popup must outlive the bar that can
    // call it.
    ui::InstantiateUserResourcesParameter bar(ui::UserResourcesLeftCornerType::Back, parent,
                                              [&popup] { popup.BackPopup(nullptr); },
                                              av::LocalizationText::GetString(titleKey, true));
    if (!types.empty()) bar.ResourceTypes = std::move(types);
    ui::InstantiateUserResourcesView(*binder, bar);
}

}  // namespace features
