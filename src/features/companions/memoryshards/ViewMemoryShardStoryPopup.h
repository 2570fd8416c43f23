#pragma once

#include <memory>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/popup/BasePopup.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "ui/dialogs/DialogCommands.h"

namespace config {
struct MirrorInfo;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

class MirrorEffectView;

// An unlocked mirror's story over its own music: the whole mirror with its
// effect, and the hero's story text fading in and scrolling up until its
// end is in view. It closes only once delayCanClose has passed.
class ViewMemoryShardStoryPopup final : public dungeon::BasePopup {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/MemoryShard/ViewMemoryShardStoryPopup";
    float delayShowWidgetStory = 2.0f;
    float durationShowWidgetStory = 0.3f;
    float delayReadStory = 2.0f;
    float readStoryDuration = 90.0f;
    float delayCanClose = 2.0f;

    platform::engine::ObjectHandle wg_shard, btn_back, lb_text, tweenPosition, tweenWidget, wg_bgFx, ScrollView, panel;
    dungeon::ControlLinks links;

    bool EnableBack() const override { return time >= delayCanClose; }

    void Show(std::shared_ptr<const config::MirrorInfo> info);
    // The close button: hides the popup once closing is allowed.
    void OnBack();

    float Time() const { return time; }
    bool IsWatchingScroll() const { return enableCheckTextPosition; }
    MirrorEffectView* EffectView() const;

private:
    void OnPopupAwake() override;
    void OnPopupDisable() override;
    void Update(float deltaTime) override;
    void WatchScroll();

    std::shared_ptr<const config::MirrorInfo> mirrorInfo;
    platform::engine::ObjectHandle effectView;
    float time = 0.0f;
    bool enableCheckTextPosition = false;
};

class ShowViewMemoryShardStoryPopupCmd final : public ui::ShellShowPopupCmd<std::shared_ptr<const config::MirrorInfo>> {
public:
    using ShellShowPopupCmd::ShellShowPopupCmd;
    helpers::PopupCamera GetCamera() const override { return helpers::PopupCamera::NONE; }
    std::string_view GetAssetPath() const override { return ViewMemoryShardStoryPopup::kTemplatePath; }
    void Execute(std::shared_ptr<const config::MirrorInfo> MirrorInfo) override {
        GetInstance<ViewMemoryShardStoryPopup>().Show(std::move(MirrorInfo));
    }
};

void RegisterViewMemoryShardStoryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
