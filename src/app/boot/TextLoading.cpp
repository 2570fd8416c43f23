/*
 * Cycles the dots behind a waiting text from accumulated frame time, writing to the label only
 * while its object and component exist.
 */
#include "app/boot/TextLoading.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace app {

TextLoading::TextLoading(platform::engine::ObjectHandle labelObject, std::string text)
    : text(std::move(text)), label_(std::move(labelObject)) {}

void TextLoading::Update(float deltaTime) {
    time += deltaTime;
    // With an interval of 0.3, a time of 0.65 gives 2 steps and three dots; 0.95 gives 3, which
    // resets the time and shows one dot.
    auto steps = static_cast<int>(time / interval);
    if (steps >= 3) {
        time = 0.0f;
        steps = 0;
    }
    platform::engine::SceneObject* object = label_.Get();
    platform::ui::Label* label = object ? object->GetComponent<platform::ui::Label>() : nullptr;
    if (label == nullptr) return;
    label->text = text + appendee + std::string(static_cast<std::size_t>(steps) + 1, '.');
}

void TextLoading::Show() {
    if (platform::engine::SceneObject* object = label_.Get()) object->SetActive(true);
}

void TextLoading::Hide() {
    if (platform::engine::SceneObject* object = label_.Get()) object->SetActive(false);
}

}  // namespace app
