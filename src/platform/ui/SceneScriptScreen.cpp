/*
 * Answers an input script's questions about the screen: where the element at a path is, what text
 * it holds, or why it cannot be used. Lookups ask the developer GUI first, if there is one, and
 * then the scene, where an object counts only while it is active and not fully faded.
 */
#include "platform/ui/SceneScriptScreen.h"

#include <fmt/format.h>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/DevGui.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/Widget.h"

namespace platform::ui {
namespace {

bool ScriptSeesObject(const engine::SceneObject& object) { return object.ActiveInHierarchy() && AlphaOfChain(object) > 0.0f; }

}  // namespace

std::optional<engine::Vector2> SceneScriptScreen::Locate(std::string_view path) const {
    if (const DevGui::Element* element = devGui_ != nullptr ? devGui_->FindByScriptPath(path) : nullptr)
        return element->rect.Center();
    const engine::SceneObject* object = FindByPath(scene_, path);
    if (object == nullptr || !ScriptSeesObject(*object)) return std::nullopt;
    // Also empty when no interface camera draws the object, a case Describe words separately.
    return ScreenPointOf(scene_, *object);
}

std::optional<std::string> SceneScriptScreen::TextAt(std::string_view path) const {
    if (const DevGui::Element* element = devGui_ != nullptr ? devGui_->FindByScriptPath(path) : nullptr)
        return element->text;
    const engine::SceneObject* object = FindByPath(scene_, path);
    if (object == nullptr || !ScriptSeesObject(*object)) return std::nullopt;
    // An input field wins over a label on the same object, and its value is answered even when it
    // is empty.
    if (const auto* field = object->GetComponent<InputField>()) return field->Value();
    const auto* label = object->GetComponent<Label>();
    if (label == nullptr) return std::nullopt;
    return label->text;
}

std::string SceneScriptScreen::Describe(std::string_view path) const {
    if (const DevGui::Element* element = devGui_ != nullptr ? devGui_->FindByScriptPath(path) : nullptr)
        return fmt::format("a developer control there showing '{0}'", element->text);
    const engine::SceneObject* object = FindByPath(scene_, path);
    // Checked in the order in which Locate gives up, so the answer names the step that stopped it.
    if (object == nullptr) return "nothing there";
    if (!ScriptSeesObject(*object)) return "an object there that does not show";
    if (!ScreenPointOf(scene_, *object)) return "an object there that no interface camera draws";
    const std::optional<std::string> text = TextAt(path);
    return text ? fmt::format("an object there showing '{0}'", *text) : "an object there, without a text";
}

std::string SceneScriptScreen::SaveScreenshot(const std::filesystem::path& file) {
    // Without a screenshot function a reason is answered, because an empty string would mean the
    // file was written.
    return screenshot_ ? screenshot_(file) : "the game draws no frames";
}

}  // namespace platform::ui
