/*
 * Reaches the system clipboard and opens links through SDL, which wants zero-terminated text, so
 * each view is first copied into a string.
 */
#include <SDL.h>

#include "platform/engine/SystemShell.h"

namespace platform::engine {
namespace {

class SdlSystemShell final : public SystemShell {
public:
    void SetClipboardText(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }
    std::string ClipboardText() const override {
        char* text = SDL_GetClipboardText();
        // Copied before SDL_free releases SDL's buffer; null gives an empty string.
        std::string copy = text != nullptr ? text : "";
        SDL_free(text);
        return copy;
    }
    bool OpenUrl(std::string_view url) override { return SDL_OpenURL(std::string(url).c_str()) == 0; }
};

}  // namespace

std::unique_ptr<SystemShell> MakeSdlSystemShell() { return std::make_unique<SdlSystemShell>(); }

}  // namespace platform::engine
