#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Color.h"
#include "platform/ui/Widget.h"

namespace platform::engine {
class AssetStore;
}

namespace platform::ui {

// A picture as the content describes it (there is no art): the text asset at
// its path, {"size": [w, h], "color": "RRGGBB(AA)"}.
struct Picture {
    std::string path;
    engine::Vector2 size{};
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// The picture at the path; none when the content has no such picture or it
// is malformed (logged).
std::optional<Picture> LoadPicture(engine::AssetStore& assets, std::string_view path);

// A widget that shows one picture, tinted by its colour: a box of the
// picture's colour. Without a picture it draws nothing.
class Texture : public Widget {
public:
    std::optional<Picture> mainTexture;
    // Mirrored left to right (a one-colour box draws the same either way).
    bool flipHorizontally = false;

    engine::Vector2 NativeSize() const override;
    void Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const override;
};

}  // namespace platform::ui
