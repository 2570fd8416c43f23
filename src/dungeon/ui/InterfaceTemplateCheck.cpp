/*
 * Builds each interface template in a throwaway scene and turns what goes wrong into findings.
 * CheckInterfaceTemplates loads the atlases, fills a registry and runs TemplateProblems on each
 * path found on disk, which gathers log lines, build errors, sprite problems and HUD part
 * problems. MissingHUDTemplates works from the list of files instead, since a template that is not
 * there is never built and cannot report itself. The table kHUDTemplates drives both HUD checks,
 * and InterfaceTemplateAssetCheck joins the two passes into one content check.
 */
#include "dungeon/ui/InterfaceTemplateCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "dungeon/ui/HUDConfigInScene.h"
#include "dungeon/ui/InterfaceComponents.h"
#include "dungeon/ui/hud/HUDText.h"
#include "dungeon/ui/hud/HUDView.h"
#include "dungeon/ui/hud/SubHpBarView.h"
#include "dungeon/ui/hud/UIFollowTarget.h"
#include "platform/camera/CameraComponents.h"
#include "platform/LogSink.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

namespace dungeon {

namespace {

using platform::engine::SceneObject;

// The interface template roots: the screens' and the always built-in dialogs'.
constexpr std::string_view kInterfaceRoots[] = {"GUIPrefabs", "GUIPrefabsLocal"};

// The warnings and errors logged while one template is built and tied.
class TemplateLog final : public platform::LogSink {
public:
    // The override follows the object's scope: the destructor puts the earlier sink back even when
    // a build throws. Copying is deleted because a copy would restore that sink a second time, at
    // the wrong moment.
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

// The template paths below the interface roots, as the asset store names
// them ("GUIPrefabs/Dungeon/HpPotionView"), in name order.
std::vector<std::string> InterfaceTemplatePaths(const std::filesystem::path& templates) {
    std::vector<std::string> paths;
    for (std::string_view name : kInterfaceRoots) {
        // The error_code overloads keep the file system from throwing. A root that is not a
        // directory is skipped, and an error while stepping ends the walk of that root with the
        // paths found so far.
        std::error_code error;
        const std::filesystem::path root = templates / name;
        if (!std::filesystem::is_directory(root, error)) continue;
        for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
            // templates/GUIPrefabs/Dungeon/HpPotionView.json becomes
            // GUIPrefabs/Dungeon/HpPotionView. The generic form has forward slashes on every
            // platform, which the comparison with the HUD path constants needs.
            std::filesystem::path relative = it->path().lexically_relative(templates);
            std::string path = relative.replace_extension().generic_string();
            // A path turned down here is neither built nor counted as present by
            // MissingHUDTemplates.
            if (config::TemplateBuiltHere(path)) paths.push_back(std::move(path));
        }
    }
    // A directory walk has no fixed order; sorting keeps the findings in the same order from run
    // to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string NodePath(const SceneObject& object) {
    std::string path = object.Name();
    // Climbs to the root and puts each parent's name in front: a Label under Panel under HUD gives
    // "HUD/Panel/Label".
    for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent()) path = at->Name() + "/" + path;
    return path;
}

// A sprite named but not in its atlas; a sprite left empty is one the view
// fills in while it runs.
void CheckSprites(const SceneObject& object, std::vector<std::string>& problems) {
    for (const platform::ui::Sprite* sprite : object.GetComponents<platform::ui::Sprite>()) {
        if (sprite->spriteName.empty()) continue;
        // Tested first because the other branch reads the atlas, both for the lookup and for its
        // name in the message.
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

template <class C>
void Needs(const SceneObject& object, std::string_view componentName, std::vector<std::string>& problems) {
    if (object.GetComponent<C>() == nullptr)
        problems.push_back(fmt::format("'{0}' has no {1}, which the fighters' HUD needs", NodePath(object), componentName));
}

// A bar the HUD fills: a progress bar whose foreground is a sprite.
const platform::ui::Sprite* BarForeground(const SceneObject& bar, std::vector<std::string>& problems) {
    const auto* slider = bar.GetComponent<platform::ui::ProgressBar>();
    if (slider == nullptr) {
        problems.push_back(fmt::format("'{0}' has no ProgressBar, which the fighters' HUD needs", NodePath(bar)));
        // Null tells the caller that the problem is already listed, so CheckHealthBar skips its
        // atlas test for this bar.
        return nullptr;
    }
    const SceneObject* foreground = slider->foreground.Get();
    // An empty foreground handle and a foreground without a sprite end in the same finding.
    const auto* sprite = foreground != nullptr ? foreground->GetComponent<platform::ui::Sprite>() : nullptr;
    if (sprite == nullptr) problems.push_back(fmt::format("the bar '{0}' has no sprite to fill", NodePath(bar)));
    return sprite;
}

void CheckHealthBar(const SceneObject& bar, std::vector<std::string>& problems) {
    // CheckSprites tests the sprite the template names, this one the sprite set at run time, so a
    // bar can pass there and still fail here.
    if (const platform::ui::Sprite* fill = BarForeground(bar, problems)) {
        // The HUD gives every fighter's bar this sprite of the fill's atlas.
        if (!fill->atlas || fill->atlas->Find(HUDView::kHpBarForeground) == nullptr)
            problems.push_back(fmt::format("the bar '{0}' fills with '{1}', which its atlas lacks", NodePath(bar),
                                           HUDView::kHpBarForeground));
    }
    for (const auto& trail : platform::engine::ComponentsInChildren<SubHpBarView>(bar)) {
        const SceneObject& own = trail->Owner();
        // Called for the findings it adds; the sprite it returns is not needed, as a trail is not
        // tested for the foreground sprite.
        BarForeground(own, problems);
        // The bar to trail must sit on the direct parent; a ProgressBar further up does not count.
        if (own.Parent() == nullptr || own.Parent()->GetComponent<platform::ui::ProgressBar>() == nullptr)
            problems.push_back(fmt::format("the trailing bar '{0}' has no bar above it to trail", NodePath(own)));
    }
}

void CheckTextEmitter(const SceneObject& root, std::vector<std::string>& problems) {
    Needs<HUDText>(root, "HUDText", problems);
}

// What the fighters' HUD takes from each of its templates, which must all be there.
struct HUDTemplateNeeds {
    const char* path;
    void (*check)(const SceneObject& root, std::vector<std::string>& problems);
};

// Lambdas without captures convert to plain function pointers, so the table can be constexpr. The
// container root's check is empty because no part of it is asked for, but its row must stay for
// MissingHUDTemplates to notice when the file is absent. A template newly loaded by
// HUDConfigInScene::Init needs a row here too.
constexpr HUDTemplateNeeds kHUDTemplates[] = {
    {HUDConfigInScene::kHudContainerRootPath, [](const SceneObject&, std::vector<std::string>&) {}},
    {HUDConfigInScene::kHudParentPath,
     [](const SceneObject& root, std::vector<std::string>& problems) {
         Needs<HUDView>(root, "HUDView", problems);
         Needs<UIFollowTarget>(root, "UIFollowTarget", problems);
     }},
    {HUDConfigInScene::kSpawnDamageTextPath, &CheckTextEmitter},
    {HUDConfigInScene::kSpawnEffectTextPath, &CheckTextEmitter},
    {HUDConfigInScene::kSmallHpBarPath, &CheckHealthBar},
    {HUDConfigInScene::kMidHpBarPath, &CheckHealthBar},
    {HUDConfigInScene::kCharacterNamePath,
     [](const SceneObject& root, std::vector<std::string>& problems) {
         if (platform::engine::ComponentsInChildren<platform::ui::Label>(root).empty())
             problems.push_back(fmt::format("'{0}' has no Label for the fighter's name", NodePath(root)));
     }},
    {HUDConfigInScene::kNotifyObtainEquipmentTextPath, &CheckTextEmitter},
};

void CheckHUDParts(const std::string& path, const SceneObject& root, std::vector<std::string>& problems) {
    // Compares the text of the paths, not pointers. A template with no row in the table gets no
    // HUD check.
    for (const HUDTemplateNeeds& needs : kHUDTemplates)
        if (path == needs.path) needs.check(root, problems);
}

std::vector<std::string> TemplateProblems(platform::engine::AssetStore& assets,
                                          const platform::engine::ComponentRegistry& registry,
                                          const std::string& path) {
    std::vector<std::string> problems;
    // A fresh scene for each template keeps the objects of one from affecting the next.
    platform::engine::Scene scene(registry);
    {
        // The sink lives for this block only, so lines logged while the scene is torn down below
        // do not count as problems of the template.
        TemplateLog log;
        try {
            auto built = platform::engine::InstantiateTemplate(assets, scene, path);
            if (!built.Ok()) {
                problems.push_back(built.ErrorMessage());
            } else {
                CheckSprites(*built.Value(), problems);
                CheckHUDParts(path, *built.Value(), problems);
            }
        } catch (const std::exception& error) {
            // An exception becomes one more problem of this template. Those found before it are
            // kept, and the run goes on with the next template.
            problems.emplace_back(error.what());
        }
        // Log lines go in front because the views write them during the build, before the checks
        // run. They are copied here, while the sink still exists.
        problems.insert(problems.begin(), log.lines.begin(), log.lines.end());
    }
    // Stepping the index up relies on Destroy leaving the root list alone until FlushDestroyed; if
    // roots left the list at once, every second one would be skipped.
    for (int i = 0; i < scene.RootCount(); ++i) SceneObject::Destroy(*scene.GetRoot(i));
    scene.FlushDestroyed();
    return problems;
}

}  // namespace

bool LoadInterfaceAtlases(const std::filesystem::path& dataFolder, platform::ui::AtlasLibrary& atlases,
                          std::vector<config::ContentFinding>& findings) {
    try {
        atlases.LoadFolder(dataFolder / "ui" / "atlases");
        return true;
    } catch (const std::exception& error) {
        findings.push_back({"ui/atlases", error.what()});
        return false;
    }
}

std::vector<config::ContentFinding> CheckInterfaceTemplates(const std::filesystem::path& dataFolder,
                                                            platform::engine::AssetStore& assets,
                                                            const MoreInterfaceComponents& moreComponents) {
    std::vector<config::ContentFinding> findings;
    // Declared before the registry and so destroyed after it, because the registered components
    // refer to the atlases.
    platform::ui::AtlasLibrary atlases;
    // Going on without the atlases would bury the real cause under sprite findings, so the run
    // ends with that one finding.
    if (!LoadInterfaceAtlases(dataFolder, atlases, findings)) return findings;
    platform::engine::ComponentRegistry registry;
    RegisterInterfaceComponents(registry, atlases);
    // The popup cameras' templates carry the engine's cameras.
    platform::camera::RegisterCameraComponents(registry);
    // The default argument is an empty function, and calling an empty std::function throws.
    if (moreComponents) moreComponents(registry);
    for (const std::string& path : InterfaceTemplatePaths(dataFolder / "templates")) {
        for (std::string& problem : TemplateProblems(assets, registry, path))
            findings.push_back({"templates/" + path, std::move(problem)});
    }
    return findings;
}

std::vector<config::ContentFinding> MissingHUDTemplates(const std::filesystem::path& dataFolder) {
    const std::vector<std::string> paths = InterfaceTemplatePaths(dataFolder / "templates");
    std::vector<config::ContentFinding> findings;
    for (const HUDTemplateNeeds& needs : kHUDTemplates) {
        if (std::find(paths.begin(), paths.end(), needs.path) == paths.end())
            findings.push_back({std::string("templates/") + needs.path, "the fighters' HUD needs this template, which is missing"});
    }
    return findings;
}

config::AssetCheck InterfaceTemplateAssetCheck(std::filesystem::path dataFolder, MoreInterfaceComponents moreComponents) {
    // The folder and the hook are moved into the closure, so the check owns them and can run long
    // after this call has returned. The asset store arrives only when the check runs.
    return {"interface templates",
            [folder = std::move(dataFolder), more = std::move(moreComponents)](
                platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                for (auto& finding : CheckInterfaceTemplates(folder, assets, more)) findings.push_back(std::move(finding));
                for (auto& finding : MissingHUDTemplates(folder)) findings.push_back(std::move(finding));
            }};
}

}  // namespace dungeon
