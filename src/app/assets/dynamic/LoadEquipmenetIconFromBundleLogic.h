#pragma once

#include <string_view>

namespace platform::engine {
class BundleArchive;
class SceneManager;
}  // namespace platform::engine
namespace platform::ui {
class AtlasLibrary;
}

namespace app {

class CacheUIAtlasTexture;

// Moves the icon atlases (those of the atlases' folder "Icon") onto the
// icon bundle: each atlas the bundle has a counterpart of takes that
// counterpart's sprite list and texture; the others keep their own.
class LoadEquipmenetIconFromBundleLogic final {
public:
    static constexpr std::string_view kIconBundle = "icon";
    static constexpr std::string_view kIconFolder = "Icon";
    static constexpr const char* kCacheObjectName = "CacheTexture";

    // Both must outlive the logic.
    LoadEquipmenetIconFromBundleLogic(platform::ui::AtlasLibrary& atlases, platform::engine::SceneManager& scenes);

    // Opens the icon bundle through the service locator's bundle store and
    // moves the atlases onto it; without a store or a bundle nothing changes.
    void DoAction();
    // Makes the "CacheTexture" object, kept over scene loads, that holds
    // the icon atlases and the textures taken from the bundle. An atlas's
    // counterpart is the bundle's first asset whose name holds the atlas's
    // lower-case name and the template extension; one that does not read is
    // logged and the atlas keeps its own sprites.
    CacheUIAtlasTexture& UpdateIcon(platform::engine::BundleArchive& assetBundle);

private:
    platform::ui::AtlasLibrary& atlases_;
    platform::engine::SceneManager& scenes_;
};

}  // namespace app
