#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::engine {
class SceneManager;
struct TemplateNode;
}  // namespace platform::engine
namespace platform::ui {
class AtlasLibrary;
}

namespace app {

class AssetBundleManager;

// Makes the build's dynamic assets ready at start-up, then calls onFinish.
class AbsLoadAssetControlLogic {
public:
    virtual ~AbsLoadAssetControlLogic() = default;
    virtual void LoadAssets(std::function<void()> onFinish) = 0;
};

// A build that serves everything from its own resources: nothing to do.
class ResourcesLoadAssetControlLogic final : public AbsLoadAssetControlLogic {
public:
    void LoadAssets(std::function<void()> onFinish) override;
};

// What the bundle build's start-up step asks of the game around it.
struct DynamicAssetPorts {
    // Bytes free where the bundles go; 0 when unknown.
    std::function<uint64_t()> freeBytes;
    // Probes the connection and answers whether it is up.
    std::function<void(std::function<void(bool)>)> checkInternet;
    // The error dialog: its text, its button's text, and the button's action
    // (the dialog hides after the tap).
    std::function<void(std::string content, std::string button, std::function<void()> onClick)> showErrorPopup;
    std::function<std::string(std::string_view key)> localize;
    // The download's progress 0..1.
    std::function<void(float)> progress;
    // The game's atlases, whose icon atlases move onto the icon bundle, and
    // the scenes that keep the textures taken; without either, the icons
    // stay as they are.
    platform::ui::AtlasLibrary* atlases = nullptr;
    platform::engine::SceneManager* scenes = nullptr;
};

// A bundle build: checks the free space and the connection, downloads the
// missing or outdated bundles with progress and a retry dialog for each
// failure, then moves the icon atlases onto the icon bundle, warms the
// shader and effect bundles and the effect templates' materials. A retry runs only
// on the player's tap and checks again; a download run resumes with the
// bundles not recorded yet. The bundle store is the service locator's.
class BundleLoadAssetsControlLogic final : public AbsLoadAssetControlLogic,
                                           public std::enable_shared_from_this<BundleLoadAssetsControlLogic> {
public:
    explicit BundleLoadAssetsControlLogic(DynamicAssetPorts ports);

    void LoadAssets(std::function<void()> onFinish) override;

    void ConfirmPopup();
    // Sizes are bytes summed in 64 bits.
    void CheckSize(uint64_t size, std::function<void()> confirm);
    void CheckInternet(std::function<void()> hasNetwork);
    void DoAction();
    void Finish();
    // Opens the bundle and loads its first asset, if it has one.
    void PreloadBundle(const std::string& bundleName);
    // Loads, through the assets loader, the first top-up button's effect
    // (index 64 of the effect table) and logs, at error level, the material
    // of each of its renderers that has one: its name with " (Material)",
    // and whether its main texture is missing ("True" or "False").
    void PreloadFx();

    // The screens of the context the step runs in: its error dialog and its
    // progress signal, in place of the ones the logic was made with.
    void ShowThrough(decltype(DynamicAssetPorts::showErrorPopup) showErrorPopup, decltype(DynamicAssetPorts::progress) progress);

private:
    std::shared_ptr<AssetBundleManager> Manager() const;
    static void LogRendererMaterials(const platform::engine::TemplateNode& node);

    DynamicAssetPorts ports_;
    std::function<void()> onFinish_;
};

}  // namespace app
