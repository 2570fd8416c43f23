#pragma once

#include <memory>
#include <vector>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/inject/View.h"

namespace av {
class VideoPlayerController;
struct VideoTexture;
}  // namespace av
namespace config {
struct ClipInfo;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// One story clip: a play button over the picture the clip plays into. The
// player stops, and the view resets, when the view is hidden.
class ClipStoryView final : public platform::inject::View {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/MemoryShard/ClipStoryView";
    static constexpr const char* kClipFolder = "VideoClip/";

    platform::engine::ObjectHandle lb_name, btn_play, Texture;
    dungeon::ControlLinks links;

    ClipStoryView();
    ~ClipStoryView() override;

    void Initialise(std::shared_ptr<const config::ClipInfo> clip);
    void Reset();
    void Play();
    bool IsPlaying() const;
    const std::shared_ptr<const config::ClipInfo>& GetClipInfo() const { return clipInfo; }

protected:
    void OnViewAwake() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    std::shared_ptr<const config::ClipInfo> clipInfo;
    std::unique_ptr<av::VideoPlayerController> videoPlayerController;
    std::shared_ptr<av::VideoTexture> render;
};

// The clips tab: one clip view per clip of the table, in id order.
class ClipStoryContainer final : public platform::inject::View {
public:
    platform::engine::ObjectHandle table, ScrollView;
    dungeon::ControlLinks links;
    std::vector<platform::engine::ObjectHandle> clipViews;

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    ClipStoryView* ClipView(std::size_t index) const;

protected:
    void OnViewAwake() override;
};

void RegisterClipStoryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
