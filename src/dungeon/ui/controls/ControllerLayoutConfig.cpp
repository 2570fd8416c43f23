/*
 * Reads the battle pad's layouts from JSON and picks one by id. Load fetches the asset's text and
 * passes it to Read, which maps it through the JsonFields tables; both report failure in their
 * Result. DefaultLayoutId supplies an id that may match no layout, and GetLayout copes with that.
 */
#include "dungeon/ui/controls/ControllerLayoutConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "config/registry/BuiltInTexts.h"
#include "platform/Error.h"
#include "platform/json/Mapper.h"

namespace dungeon {

const platform::json::FieldTable<ControllerLayout>& ControllerLayout::JsonFields() {
    using S = ControllerLayout;
    // Built on the first call and then shared, so the returned reference stays good for the rest
    // of the run.
    static const auto fields = platform::json::FieldTable<S>("ControllerLayout")
                                   .Field("id", &S::id)
                                   .Field("prefab", &S::prefab)
                                   .Field("style", &S::style)
                                   .Field("form", &S::form);
    return fields;
}

const platform::json::FieldTable<ControllerLayoutConfig>& ControllerLayoutConfig::JsonFields() {
    using S = ControllerLayoutConfig;
    static const auto fields = platform::json::FieldTable<S>("ControllerLayoutConfig").Field("layouts", &S::layouts);
    return fields;
}

int32_t ControllerLayoutConfig::DefaultLayoutId(const platform::cloud::RemoteConfig* remoteConfig) {
    if (remoteConfig == nullptr) return kDefaultLayoutId;
    const int64_t id = remoteConfig->GetValue(kDefaultLayoutKey).LongValue();
    // Clamping keeps a large setting from wrapping into some other id: 5000000000 becomes
    // 2147483647, where a bare cast would give 705032704.
    return static_cast<int32_t>(std::clamp<int64_t>(id, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The pointer leads into the layouts vector, so it lasts as long as this object does and the
// vector isn't changed.
const ControllerLayout* ControllerLayoutConfig::GetLayout(int32_t id) const {
    for (const ControllerLayout& layout : layouts) {
        if (layout.id == id) return &layout;
    }
    return layouts.empty() ? nullptr : &layouts.front();
}

platform::engine::Result<ControllerLayoutConfig> ControllerLayoutConfig::Read(std::string_view text) {
    // Parsing and mapping share the try, so a platform::Error from either becomes a Failure.
    // Exceptions of other types pass through to the caller.
    try {
        ControllerLayoutConfig asset;
        platform::json::ReadContext context;
        JsonFields().Read(platform::json::Parse(text), asset, context);
        return asset;
    } catch (const platform::Error& error) {
        return platform::engine::Failure{error.what()};
    }
}

platform::engine::Result<ControllerLayoutConfig> ControllerLayoutConfig::Load(platform::engine::AssetStore& assets) {
    const auto text = config::LoadBuiltInText(assets, kResourcePath);
    if (!text) return platform::engine::Failure{fmt::format("Missing controller layout asset '{0}'", kResourcePath)};
    // Read knows nothing of where its text came from, so the asset's path is put in front of its
    // message here.
    auto read = Read(*text);
    if (!read.Ok()) {
        return platform::engine::Failure{
            fmt::format("Controller layout asset '{0}': {1}", kResourcePath, read.ErrorMessage())};
    }
    return read;
}

}  // namespace dungeon
