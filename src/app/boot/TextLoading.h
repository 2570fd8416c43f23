#pragma once

#include <string>

#include "platform/engine/scene/ObjectHandle.h"

namespace app {

// Animates a waiting text in a label: the text followed by one, two, then
// three dots, one step every `interval` seconds, and back to one dot. A
// label whose object has gone is left alone.
class TextLoading {
public:
    // `labelObject` carries the label.
    TextLoading(platform::engine::ObjectHandle labelObject, std::string text);

    void Update(float deltaTime);
    void UpdateText(std::string text) { this->text = std::move(text); }
    void Show();
    void Hide();

    std::string text;
    float time = 0.0f;
    float interval = 0.3f;
    std::string appendee;

private:
    platform::engine::ObjectHandle label_;
};

}  // namespace app
