/*
 * Checks the clip tables and skeletons by loading each file as text and running its real parser on
 * it. The parsed result is thrown away; only failures are kept, as findings. One bad file does not
 * stop the others, so a single run reports them all, clips before skeletons.
 */
#include "config/check/AnimationDataCheck.h"

#include <memory>
#include <string>

#include "platform/Error.h"
#include "platform/anim/ClipTable.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/resources/AssetStore.h"

namespace config {
namespace {

constexpr std::string_view kClips = "clips";
constexpr std::string_view kSkeletons = "skeletons";

// The clip tables or skeletons of the content: the templates right inside
// the folder `kind`, in path order.
std::vector<std::string> PathsOfKind(const std::vector<std::string>& templatePaths, std::string_view kind) {
    // The slash keeps a folder such as "clipsOld" from matching "clips".
    const std::string folder = std::string(kind) + "/";
    std::vector<std::string> paths;
    for (const std::string& path : templatePaths) {
        // A second slash means a subfolder: "clips/hero" is taken, "clips/old/hero" is not.
        if (path.starts_with(folder) && path.find('/', folder.size()) == std::string::npos) paths.push_back(path);
    }
    return paths;
}

// Parsed needs a static Parse taking the text and a name, and reports bad content by throwing
// platform::Error. Exceptions not derived from it pass through to the caller.
template <class Parsed>
void CheckKind(platform::engine::AssetStore& assets, const std::vector<std::string>& templatePaths,
               std::string_view kind, std::vector<ContentFinding>& findings) {
    for (const std::string& path : PathsOfKind(templatePaths, kind)) {
        const std::string source = "templates/" + path;
        // Read as text, the file as it is: these are no scene-object templates.
        const auto text = assets.LoadAsset(source, platform::engine::AssetKind::Text);
        // A load can fail outright or succeed with a null asset; both count as unreadable.
        if (!text.Ok() || !text.Value()) {
            findings.push_back({source, "the file cannot be read"});
            continue;
        }
        try {
            // The cast relies on the asset having been loaded as AssetKind::Text above.
            Parsed::Parse(std::static_pointer_cast<const platform::engine::TextAsset>(text.Value())->Text(), path);
        } catch (const platform::Error& error) {
            findings.push_back({source, error.what()});
        }
    }
}

}  // namespace

bool IsAnimationDataPath(std::string_view templatePath) {
    const std::string_view top = templatePath.substr(0, templatePath.find('/'));
    // The size test demands a slash: "clips" alone is refused, while "clips/hero" and deeper paths
    // pass.
    return top.size() < templatePath.size() && (top == kClips || top == kSkeletons);
}

std::vector<ContentFinding> CheckAnimationData(platform::engine::AssetStore& assets) {
    const std::vector<std::string> templatePaths = assets.TemplatePaths();
    std::vector<ContentFinding> findings;
    CheckKind<platform::anim::ClipTable>(assets, templatePaths, kClips, findings);
    CheckKind<platform::anim::SkeletonData>(assets, templatePaths, kSkeletons, findings);
    return findings;
}

}  // namespace config
