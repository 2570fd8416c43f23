/*
 * Keeps a typed text and mirrors it to a label. Type and DeleteBackward each build a whole new
 * value and hand it to SetValue, the one place that applies the limit, stores the value, refreshes
 * the label and raises onChange, in that order.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiEventSystem.h"

namespace platform::ui {
namespace {

// The length in bytes of the UTF-8 character that starts with `lead`; 1 for
// a byte that starts none.
std::size_t CharacterBytes(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::size_t InputField::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        // The min keeps a character cut short at the end of the text within bounds.
        const std::size_t bytes = std::min(CharacterBytes(static_cast<unsigned char>(text[i])), text.size() - i);
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

void InputField::SetValue(std::string_view text) {
    // Built apart from value_, because DeleteBackward passes a view into value_ itself.
    std::string kept;
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t bytes = std::min(CharacterBytes(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::size_t width = bytes == 4 ? 2 : 1;
        // With a limit of 3, "ab" and a four-byte character make 2 + 2 units, so "ab" is kept and
        // everything after it is dropped.
        if (characterLimit > 0 && units + width > static_cast<std::size_t>(characterLimit)) break;
        kept.append(text.substr(i, bytes));
        units += width;
        i += bytes;
    }
    if (kept == value_) return;
    value_ = std::move(kept);
    Show();
    onChange.Raise();
}

void InputField::Type(std::string_view text) {
    std::string printable;
    // Bytes of multi-byte characters are 0x80 or above and pass; the cast matters where char is
    // signed.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable += c;
    SetValue(value_ + printable);
}

void InputField::DeleteBackward() {
    if (value_.empty()) return;
    std::size_t start = value_.size() - 1;
    // Back over continuation bytes to the character's first byte.
    while (start > 0 && (static_cast<unsigned char>(value_[start]) & 0xC0) == 0x80) --start;
    SetValue(std::string_view(value_).substr(0, start));
}

void InputField::Awake() {
    if (!label.Alive())
        if (engine::SceneObject* found = FindBelow(Owner(), labelPath)) label = found->Handle();
    Show();
}

void InputField::Show() {
    engine::SceneObject* object = label.Get();
    if (auto* text = object != nullptr ? object->GetComponent<Label>() : nullptr) text->text = value_;
}

}  // namespace platform::ui
