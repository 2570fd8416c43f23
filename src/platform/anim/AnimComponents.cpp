/*
 * Registers the builders that turn a template's fields into animation components. Clip tables and
 * skeletons each have a cache that loads and parses a path's text at its first use, then hands the
 * same parsed form to later objects. State animators need no file and are built from their fields
 * alone.
 */
#include "platform/anim/AnimComponents.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>

#include "platform/Error.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/ClipTable.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::anim {

namespace {

using engine::ComponentFields;
using engine::SceneObject;

// Reads and parses each file once; the parsed forms are shared by every
// object made from the same path.
template <class Parsed>
class ParsedCache {
public:
    ParsedCache(engine::AssetStore& assets, const char* what) : assets_(assets), what_(what) {}

    // Keeps a path only after its text has parsed, so one that failed to load or parse is tried
    // again at the next call.
    std::shared_ptr<const Parsed> Get(const std::string& path) {
        if (const auto found = cache_.find(path); found != cache_.end()) return found->second;
        const engine::AssetResult loaded = assets_.LoadAsset(path, engine::AssetKind::Text);
        if (!loaded.Ok()) throw Error(loaded.ErrorMessage());
        // A load can succeed and still bring no asset, so this is checked apart from a failed
        // load.
        if (!loaded.Value()) throw Error(fmt::format("{0} '{1}' not found", what_, path));
        // The cast relies on the asset having been asked for as text above.
        const auto& text = static_cast<const engine::TextAsset&>(*loaded.Value()).Text();
        auto parsed = std::make_shared<const Parsed>(Parsed::Parse(text, path));
        cache_.emplace(path, parsed);
        return parsed;
    }

private:
    engine::AssetStore& assets_;
    const char* what_;
    std::map<std::string, std::shared_ptr<const Parsed>, std::less<>> cache_;
};

}  // namespace

void RegisterAnimComponents(engine::ComponentRegistry& registry, engine::AssetStore& assets) {
    // The builders hold the caches by shared pointer, so the caches outlive this function and
    // copies of a builder use the same one.
    auto clipTables = std::make_shared<ParsedCache<ClipTable>>(assets, "Clip table");
    auto skeletons = std::make_shared<ParsedCache<SkeletonData>>(assets, "Skeleton");
    registry.Register("ClipAnimation", [clipTables](SceneObject& object, const ComponentFields& fields) {
        const std::string path = fields.String("clips", "");
        // Fetched before the component is added, so a bad path throws while the object is still
        // without it. An empty path gives a component with no clips.
        const auto table = path.empty() ? nullptr : clipTables->Get(path);
        auto& animation = object.AddComponent<ClipAnimation>();
        if (table) table->AddTo(animation);
    });
    registry.Register("SkeletonAnimation", [skeletons](SceneObject& object, const ComponentFields& fields) {
        const std::string path = fields.String("skeleton", "");
        if (path.empty()) throw Error("field 'skeleton' must name a skeleton");
        auto& skeleton = object.AddComponent<SkeletonAnimation>(skeletons->Get(path));
        skeleton.timeScale = fields.Float("timeScale", 1.0f);
        skeleton.flipX = fields.Bool("flipX", false);
    });
    registry.Register("StateAnimator", [](SceneObject& object, const ComponentFields& fields) {
        const float speed = fields.Float("speed", 1.0f);
        auto& animator = object.AddComponent<StateAnimator>();
        animator.speed = speed;
        // Reading ends at the first number without a name: with state0, state1 and state3 given,
        // only the first two are added.
        for (int i = 0; fields.Has(fmt::format("state{0}.name", i)); ++i) {
            animator.AddState(fields.String(fmt::format("state{0}.name", i), ""),
                              fields.Float(fmt::format("state{0}.length", i), 0.0f));
        }
    });
}

}  // namespace platform::anim
