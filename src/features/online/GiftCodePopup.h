#pragma once

#include <string_view>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The popup in which the player types a gift code and asks to redeem it. It
// only collects the text: the redemption, the waiting spinner, the rewards
// and the messages belong to the gift-code commands, and the popup stays
// open meanwhile.
class GiftCodePopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabsLocal/Popups/GiftCodePopup";
    static constexpr const char* kEmptyKey = "GIFTCODE_EMPTY";

    // The text field, and the close and redeem buttons.
    platform::engine::ObjectHandle input, btn_close, btn_receive;
    dungeon::ControlLinks links;

    // Shows the popup with an empty field.
    void Show();
    // An empty field shows the "GIFTCODE_EMPTY" tooltip and sends nothing;
    // any other text is sent as typed, blanks and case kept.
    void Receive();

    std::string_view TypeName() const override { return "GiftCodePopup"; }
    bool EnableBack() const override { return true; }

protected:
    void OnPopupAwake() override;

private:
    platform::inject::InjectionBinder* Binder() const;
};

// The popup's component, by the name its template uses.
void RegisterGiftCodeComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
