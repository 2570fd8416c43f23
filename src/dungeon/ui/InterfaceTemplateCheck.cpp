#include "dungeon/ui/InterfaceTemplateCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "dungeon/ui/InterfaceComponents.h"
#include "platform/camera/CameraComponents.h"
#include "platform/LogSink.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;

constexpr std::string_view kInterfaceRoot = "GUIPrefabs";

// The warnings and errors logged while one template is built and tied.
class TemplateLog final : public platform::LogSink {
public:
    TemplateLog() : replaced_(platform::SetLogOverride(this)) {}
    ~TemplateLog() override { platform::SetLogOverride(replaced_); }
    TemplateLog(const TemplateLog&) = delete;
    TemplateLog& operator=(const TemplateLog&) = delete;

    void Write(Level level, std::string_view line) override {
        if (level != Level::Info) lines.emplace_back(line);
    }

    std::vector<std::string> lines;

private:
    platform::LogSink* replaced_;
};

// The template paths below the interface root, as the asset store names
// them ("GUIPrefabs/Dungeon/HpPotionView"), in name order.
std::vector<std::string> InterfaceTemplatePaths(const std::filesystem::path& templates) {
    std::vector<std::string> paths;
    std::error_code error;
    const std::filesystem::path root = templates / kInterfaceRoot;
    if (!std::filesystem::is_directory(root, error)) return paths;
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        std::filesystem::path relative = it->path().lexically_relative(templates);
        paths.push_back(relative.replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string NodePath(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

// A sprite named but not in its atlas; a sprite left empty is one the view
// fills in while it runs.
void CheckSprites(const SceneObject& object, std::vector<std::string>& problems) {
    for (const platform::ui::Sprite* sprite : object.GetComponents<platform::ui::Sprite>()) {
        if (sprite->spriteName.empty()) continue;
        if (!sprite->atlas) {
            problems.push_back(fmt::format("'{0}' draws the sprite '{1}' from no atlas", NodePath(object),
                                           sprite->spriteName));
        } else if (sprite->Find() == nullptr) {
            problems.push_back(fmt::format("'{0}' draws the sprite '{1}', which the atlas '{2}' lacks",
                                           NodePath(object), sprite->spriteName, sprite->atlas->Name()));
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) CheckSprites(*object.GetChild(i), problems);
}

std::vector<std::string> TemplateProblems(platform::engine::AssetStore& assets,
                                          const platform::engine::ComponentRegistry& registry,
                                          const std::string& path) {
    std::vector<std::string> problems;
    platform::engine::Scene scene(registry);
    {
        TemplateLog log;
        try {
            auto built = platform::engine::InstantiateTemplate(assets, scene, path);
            if (!built.Ok()) {
                problems.push_back(built.ErrorMessage());
            } else {
                CheckSprites(*built.Value(), problems);
            }
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
        problems.insert(problems.begin(), log.lines.begin(), log.lines.end());
    }
    for (int i = 0; i < scene.RootCount(); ++i) SceneObject::Destroy(*scene.GetRoot(i));
    scene.FlushDestroyed();
    return problems;
}

}  // namespace

std::vector<config::ContentFinding> CheckInterfaceTemplates(const std::filesystem::path& dataFolder,
                                                            platform::engine::AssetStore& assets) {
    std::vector<config::ContentFinding> findings;
    platform::ui::AtlasLibrary atlases;
    try {
        atlases.LoadFolder(dataFolder / "ui" / "atlases");
    } catch (const std::exception& error) {
        findings.push_back({"ui/atlases", error.what()});
        return findings;
    }
    platform::engine::ComponentRegistry registry;
    RegisterInterfaceComponents(registry, atlases);
    // The popup cameras' templates carry the engine's cameras.
    platform::camera::RegisterCameraComponents(registry);
    for (const std::string& path : InterfaceTemplatePaths(dataFolder / "templates")) {
        for (std::string& problem : TemplateProblems(assets, registry, path))
            findings.push_back({"templates/" + path, std::move(problem)});
    }
    return findings;
}

config::AssetCheck InterfaceTemplateAssetCheck(std::filesystem::path dataFolder) {
    return {"interface templates",
            [folder = std::move(dataFolder)](platform::engine::AssetStore& assets,
                                             std::vector<config::ContentFinding>& findings) {
                for (auto& finding : CheckInterfaceTemplates(folder, assets)) findings.push_back(std::move(finding));
            }};
}

}  // namespace dungeon
