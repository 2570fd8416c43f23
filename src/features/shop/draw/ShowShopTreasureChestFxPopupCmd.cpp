#include "features/shop/draw/ShowShopTreasureChestFxPopupCmd.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"

namespace features {

void ShowShopTreasureChestFxPopupCmd::Execute(ShowShopTreasureChestFxParameter parameter) {
    DrawShopBoughtPopup* popup = nullptr;
    try {
        popup = &GetInstance<DrawShopBoughtPopup>();
    } catch (const std::exception& failure) {
        // Nothing to show the cards on: the draw goes on as if it was seen.
        core::DLog::LogError(fmt::format("The card draw cannot be shown: {0}", failure.what()));
        if (parameter.OnFinish()) parameter.OnFinish()();
        return;
    }
    popup->Show(std::move(parameter));
}

}  // namespace features
