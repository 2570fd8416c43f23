#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/scene/Renderer.h"
#include "platform/ui/Texture.h"

namespace features {

// A card's face as the interface draws it: a renderer whose first material's
// main texture is shown by the picture widget (platform::ui::Texture) on the
// same object. The face follows the texture once a frame, so swapping the
// material's texture (DrawCardChangeTexture) changes what is drawn.
class CardFaceRenderer final : public platform::engine::Renderer {
public:
    // The content's picture at a resource path; none when it has none.
    using Pictures = std::function<std::optional<platform::ui::Picture>(const std::string& path)>;

    using Renderer::Renderer;

    // Where the pictures come from; the face is brought up to date at once.
    void SetPictures(Pictures source);
    // The texture whose picture the widget shows; empty until one is shown.
    const std::string& ShownTexture() const { return shown; }

protected:
    void LateUpdate(float) override { Refresh(); }

private:
    void Refresh();

    Pictures pictures;
    std::string shown;
};

}  // namespace features
