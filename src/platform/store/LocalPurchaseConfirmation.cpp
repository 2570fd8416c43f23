/*
 * Supplies an approval that asks through a modal SDL message box and answers before it returns, so
 * the calling thread waits while the dialog is open.
 */
#include "platform/store/LocalPurchaseConfirmation.h"

#include <SDL.h>

#include <fmt/format.h>

#include <utility>

namespace platform::store {

LocalStore::Approval SystemPurchaseConfirmation() {
    return [](const Product& product, std::function<void(bool approved)> answer) {
        const std::string message = fmt::format("Buy '{0}' for {1}?\nLocal purchase, no payment.", product.definition.id,
                                                product.metadata.localizedPriceString);
        // Escape picks id 0 and Return id 1; only id 1 approves.
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Buy"},
        };
        // The window with keyboard focus becomes the parent; without one the dialog has no parent.
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, SDL_GetKeyboardFocus(), "Local purchase, no payment",
                                     message.c_str(), 2, buttons, nullptr};
        int pressed = 0;
        // A dialog that cannot be shown buys nothing.
        answer(SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == 1);
    };
}

}  // namespace platform::store
