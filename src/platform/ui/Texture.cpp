/*
 * Reads picture descriptions from text assets and paints them as flat boxes. LoadPicture turns a
 * missing or malformed picture into a log line and an empty result, so a caller has one case to
 * handle; the Texture then scales the picture's colour by its own tint when it draws.
 */
#include "platform/ui/Texture.h"

#include <fmt/format.h>

#include "platform/LogSink.h"
#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/json/Json.h"
#include "platform/render/HexColor.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/UiDrawContext.h"

namespace platform::ui {

std::optional<Picture> LoadPicture(engine::AssetStore& assets, std::string_view path) {
    const auto text = assets.Load<engine::TextAsset>(path);
    if (!text) {
        Log().Write(LogSink::Level::Warning, fmt::format("No picture '{0}'", path));
        return std::nullopt;
    }
    json::Json parsed;
    // Parse reports bad JSON by throwing; catching it here keeps one broken asset from reaching
    // the caller as an exception.
    try {
        parsed = json::Parse(text->Text());
    } catch (const std::exception& error) {
        Log().Write(LogSink::Level::Error, fmt::format("The picture '{0}' cannot be read: {1}", path, error.what()));
        return std::nullopt;
    }
    // The object test comes first because a top-level array or number has no members to look up;
    // size then points into parsed, which outlives its use.
    const json::Json* size = parsed.is_object() && parsed.contains("size") ? &parsed["size"] : nullptr;
    if (size == nullptr || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
        !(*size)[1].is_number()) {
        Log().Write(LogSink::Level::Error, fmt::format("The picture '{0}' has no size [w, h]", path));
        return std::nullopt;
    }
    Picture picture{std::string(path), {(*size)[0].get<float>(), (*size)[1].get<float>()}};
    if (parsed.contains("color")) {
        const auto color = parsed["color"].is_string() ? render::ParseHexColor(parsed["color"].get<std::string>())
                                                        : std::nullopt;
        if (!color) {
            Log().Write(LogSink::Level::Error, fmt::format("The picture '{0}' has a colour that is not RRGGBB(AA)", path));
            return std::nullopt;
        }
        picture.color = *color;
    }
    return picture;
}

engine::Vector2 Texture::NativeSize() const { return mainTexture ? mainTexture->size : engine::Vector2{width, height}; }

void Texture::Draw(const UiDrawContext& context, const engine::Rect& deviceRect, float drawnAlpha) const {
    if (!mainTexture) return;
    const engine::Color& picture = mainTexture->color;
    // Alpha comes from drawnAlpha and not from color.a: a picture alpha of 0.5 drawn at 0.5 gives
    // 0.25.
    context.device.FillRect(deviceRect, {picture.r * color.r, picture.g * color.g, picture.b * color.b,
                                         picture.a * drawnAlpha});
}

}  // namespace platform::ui
