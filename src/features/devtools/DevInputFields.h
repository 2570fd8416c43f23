#pragma once

#include <exception>
#include <string>

#include "core/DLog.h"

#include "platform/ui/InputField.h"
#include "platform/ui/Parts.h"

// The developer panels' text inputs, read and written by their linked part;
// a missing part or one without an input reads empty and takes nothing.
namespace features {

inline std::string FieldText(const platform::engine::ObjectHandle& input) {
    const auto* field = platform::ui::parts::ComponentOf<platform::ui::InputField>(input);
    return field ? field->Value() : std::string();
}

inline void SetFieldText(const platform::engine::ObjectHandle& input, const std::string& text) {
    if (auto* field = platform::ui::parts::ComponentOf<platform::ui::InputField>(input)) field->SetValue(text);
}

// Runs a developer control's action; a failure is logged and ends it where
// it stands.
template <class Action>
void RunLogged(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace features
