/*
 * Builds the "art" check as a closure with two passes. The first loads the templates that are not
 * animation data and compares their shapes with an art library; the second compares the interface
 * atlases with the same library. Findings are appended to the caller's list, and content that
 * fails to load is passed over, since other checks report it.
 */
#include "app/art/ArtContentCheck.h"

#include <exception>
#include <string>
#include <vector>

#include "config/check/AnimationDataCheck.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/render/ArtCheck.h"
#include "platform/render/ArtLibrary.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/AtlasArtCheck.h"

namespace app {

config::AssetCheck ArtContentCheck(std::filesystem::path dataFolder) {
    return {"art", [folder = std::move(dataFolder)](platform::engine::AssetStore& assets,
                                                   std::vector<config::ContentFinding>& findings) {
                platform::render::ArtLibrary library(folder / "art");
                for (const std::string& path : assets.TemplatePaths()) {
                    if (config::IsAnimationDataPath(path)) continue;
                    const auto loaded = assets.LoadAsset(path, platform::engine::AssetKind::Template);
                    if (!loaded.Ok() || !loaded.Value()) continue;  // the template check names it
                    // The cast is unchecked: it relies on the Template kind asked for in the load
                    // above.
                    const auto& model = static_cast<const platform::engine::SceneTemplate&>(*loaded.Value());
                    for (auto& finding : platform::render::CheckTemplateArt(model.Root(), library))
                        findings.push_back({"templates/" + path, std::move(finding.message), finding.warning});
                }
                // Comes after the loop, when no template handle of this check is left to keep an
                // asset in use.
                assets.ReleaseUnused();
                platform::ui::AtlasLibrary atlases;
                try {
                    atlases.LoadFolder(folder / "ui" / "atlases");
                } catch (const std::exception&) {
                    // Only the atlas pass is skipped; the template findings already added stay in
                    // the list.
                    return;  // the interface check names the atlas at fault
                }
                for (auto& finding : platform::ui::CheckAtlasArt(atlases, library))
                    findings.push_back({"ui/atlases", std::move(finding.message), finding.warning});
            }};
}

}  // namespace app
