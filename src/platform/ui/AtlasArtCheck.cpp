/*
 * Walks every sprite of every atlas and has render::CheckArtPicture check its picture, gathering
 * what that reports into one list, in atlas name order.
 */
#include "platform/ui/AtlasArtCheck.h"

#include <fmt/format.h>

#include <string>

#include "platform/render/ArtLibrary.h"
#include "platform/ui/Atlas.h"

namespace platform::ui {

std::vector<render::ArtFinding> CheckAtlasArt(const AtlasLibrary& atlases, render::ArtLibrary& library) {
    std::vector<render::ArtFinding> findings;
    for (const std::string& atlasName : atlases.Names()) {
        // Never null here, since the name comes from Names.
        const auto atlas = atlases.Find(atlasName);
        for (const std::string& sprite : atlas->SpriteNames()) {
            render::CheckArtPicture(fmt::format("ui/{0}/{1}", atlasName, sprite),
                                    fmt::format("Sprite '{0}' of atlas '{1}'", sprite, atlasName), library, findings);
        }
    }
    return findings;
}

}  // namespace platform::ui
