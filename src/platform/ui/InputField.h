#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// A one-line text the player types into. A touch on its object selects it
// for the keyboard (the event system hands it the typed text); a touch
// elsewhere lets it go. Its label shows the value. The value is UTF-8; the
// limit counts UTF-16 units, as the platforms' text fields do: a character
// beyond the basic plane counts two. Typing stops at the limit without
// splitting a character.
class InputField : public engine::Component {
public:
    // 0: no limit.
    int characterLimit = 0;
    // The label that shows the value; a path below the field sets it on waking.
    engine::ObjectHandle label;
    std::string labelPath;
    UiEvent<> onChange;
    UiEvent<> onSubmit;

    const std::string& Value() const { return value_; }
    // The text cut at the limit; onChange when it changed.
    void SetValue(std::string_view text);
    // Appends what fits of the typed text (control characters dropped).
    void Type(std::string_view text);
    // Removes the last character.
    void DeleteBackward();
    void Submit() { onSubmit.Raise(); }

    // The UTF-16 units of a UTF-8 text; a malformed byte counts one.
    static std::size_t Utf16Length(std::string_view text);

protected:
    void Awake() override;

private:
    void Show();

    std::string value_;
};

}  // namespace platform::ui
