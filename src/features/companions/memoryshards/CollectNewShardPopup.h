#pragma once

#include <functional>
#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace config {
struct MemoryShardInfo;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class MirrorEffectView;

// The popup that ends a memory shard's drop, over the battle: a flash, the
// 3D background at 0.3 s, the shard's mirror with its name and the hero's
// description at 0.5 s, the new shard lit at 0.7 s and the info panel at
// 1.5 s. A tap anywhere from 0.3 s on closes it and runs the close action
// once. Not a managed popup: neither the stack nor the back key handles it.
class CollectNewShardPopup final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/MemoryShard/CollectNewShardPopup";
    float DELAY_INSTANTIATE_FX = 0.5f;
    float DELAY_PLAY_FX_NEW_SHARD = 0.7f;
    float DELAY_ENABLE_CAMERA3d = 0.3f;
    float DELAY_ENABLE_INFO_CONTAINER = 1.5f;
    float TWEEN_INFO_CONTAINER_DURATION = 0.3f;
    float DELAY_CAN_CLOSE = 0.3f;
    float FX_SHARD_DURATION = 0.0f;

    platform::engine::ObjectHandle wg_shard, btn_mask, wgContent, lb_name, lb_desc, container3d, tweenInfoContainer,
        tweenShard, flashFxContainer;
    dungeon::ControlLinks links;

    void Show(std::shared_ptr<const config::MemoryShardInfo> shardInfo, std::function<void()> onFinish);
    void Hide();
    // A tap on the mask.
    void OnTap();

    float Time() const { return time; }
    MirrorEffectView* EffectView() const;

protected:
    void OnViewAwake() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    void BuildMirror();
    void LightNewShard();
    void ShowInfo();

    std::shared_ptr<const config::MemoryShardInfo> shardInfo;
    std::function<void()> onFinish;
    platform::engine::ObjectHandle effectView;
    float time = 0.0f;
    bool shown3d = false, built = false, lit = false, infoShown = false;
};

// Makes the popup on first use and hands it to the callback; unless a
// preload, shows it for the shard.
class ShowCollectNewShardPopupCmd final
    : public dungeon::BaseShowPopupCmd<bool, std::function<void(platform::engine::SceneObject&)>,
                                       std::shared_ptr<const config::MemoryShardInfo>, std::function<void()>> {
public:
    explicit ShowCollectNewShardPopupCmd(const platform::inject::InjectionBinder& binder);
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::NONE; }
    std::string_view GetAssetPath() const override { return CollectNewShardPopup::kTemplatePath; }
    std::string GetInjectName() const override { return {}; }
    void Execute(bool isPreload, std::function<void(platform::engine::SceneObject&)> callBack,
                 std::shared_ptr<const config::MemoryShardInfo> ShardInfo, std::function<void()> onFinish) override;
};

void RegisterCollectNewShardPopupComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
