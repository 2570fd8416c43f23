/*
 * Describes the build configuration's JSON fields and uses the loaded configuration to choose the
 * mode of a new assets loader. The configuration is read directly from the asset store, so it
 * needs no assets loader to exist first.
 */
#include "app/assets/BuildConfigTool.h"

#include "app/assets/AssetsLoader.h"
#include "app/assets/ToolAssetData.h"
#include "platform/json/Mapper.h"

namespace app {

const platform::json::FieldTable<BuildConfigTool>& BuildConfigTool::JsonFields() {
    using S = BuildConfigTool;
    // Built on the first call and shared by all later ones. The quoted names are the keys looked
    // up in the content, so renaming one here means changing the asset too.
    static const auto fields = platform::json::FieldTable<S>("BuildConfigTool")
                                   .Field("configVersion", &S::configVersion)
                                   .Field("loadAssetsMode", &S::loadAssetsMode)
                                   .Field("keyStorePassword", &S::keyStorePassword)
                                   .Field("keyStoreAlias", &S::keyStoreAlias)
                                   .Field("keyStoreAliasPassword", &S::keyStoreAliasPassword)
                                   .Field("bundleVersionCode", &S::bundleVersionCode)
                                   .Field("isBuildDev", &S::isBuildDev);
    return fields;
}

std::shared_ptr<const BuildConfigTool> BuildConfigTool::Load(platform::engine::AssetStore& assets) {
    // Reads the asset anew at each call and leaves the field of ToolAssetData that Init fills
    // untouched.
    return ToolAssetData::Load<BuildConfigTool>(assets, kResourcePath);
}

std::unique_ptr<core::ResourcesLoader> MakeBuildAssetsLoader(platform::engine::AssetStore& assets) {
    auto loader = std::make_unique<AssetsLoader>(assets);
    // Without a configuration the loader keeps the mode it was constructed with, Resources.
    if (const auto build = BuildConfigTool::Load(assets)) loader->SetLoadAssetsMode(build->loadAssetsMode);
    return loader;
}

}  // namespace app
