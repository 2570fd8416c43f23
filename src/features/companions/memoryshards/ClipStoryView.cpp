/*
 * Plays story clips inside a scrolling list. The container makes one view per clip row when it
 * awakes, and each view owns a player that shares a VideoTexture with it. Play starts the player's
 * routine and hides the button and label; Update then watches the shared texture and puts a
 * picture in place while it reports playing. The end of the clip or the hiding of the view leads
 * to Reset, which brings the button and label back. Initialise has to run before Play, which does
 * nothing without a player.
 */
#include "features/companions/memoryshards/ClipStoryView.h"

#include "av/video/VideoPlayerController.h"
#include "av/video/VideoTexture.h"
#include "config/economy/collection/MemoryShardConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/routines/RoutineRunner.h"
#include "dungeon/ui/TemplateFields.h"
#include "features/equipment/TemplateUnder.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Texture.h"

namespace features {

namespace parts = platform::ui::parts;
using platform::engine::SceneObject;

namespace {

// The dark frame a playing clip draws behind its label.
constexpr platform::engine::Color kClipPlayingColor{0.08f, 0.08f, 0.12f, 1.0f};

}  // namespace

// The constructor and destructor are defined here because the header only declares
// VideoPlayerController, and a unique_ptr needs the complete type to delete it.
ClipStoryView::ClipStoryView() = default;
ClipStoryView::~ClipStoryView() = default;

void ClipStoryView::OnViewAwake() {
    links.Resolve(Owner());
    parts::OnClick(btn_play, [this] { Play(); });
}

// The size comes from the picture part, truncated to whole units, and is 0 by 0 if there is none.
// A second call replaces both the shared texture and the player, so the two stay a matching pair.
void ClipStoryView::Initialise(std::shared_ptr<const config::ClipInfo> clip) {
    clipInfo = std::move(clip);
    Reset();
    render = std::make_shared<av::VideoTexture>();
    auto* picture = parts::ComponentOf<platform::ui::Texture>(Texture);
    const int width = picture != nullptr ? static_cast<int>(picture->width) : 0;
    const int height = picture != nullptr ? static_cast<int>(picture->height) : 0;
    videoPlayerController = std::make_unique<av::VideoPlayerController>(
        Owner(), width, height, render, std::string(kClipFolder) + (clipInfo ? clipInfo->clipName : std::string()),
        [handle = Owner().Handle(), this] {
            // The view may have gone with its object while the clip played.
            if (handle.Get() != nullptr) Reset();
        });
}

// Emptying the picture matters beyond the look: Update only fills an empty one, so this is what
// lets the next playback set its frame again.
void ClipStoryView::Reset() {
    if (auto* picture = parts::ComponentOf<platform::ui::Texture>(Texture)) picture->mainTexture.reset();
    parts::SetShown(btn_play, true);
    parts::SetShown(lb_name, true);
}

bool ClipStoryView::IsPlaying() const { return render && render->playing; }

// The button and label are hidden only once both the player and the routine runner are found. If
// either is absent, the view keeps its button and can be tried again.
void ClipStoryView::Play() {
    if (!videoPlayerController) return;
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto routines = binder ? binder->TryGet<core::RoutineRunner>() : nullptr;
    if (!routines) return;
    parts::SetShown(btn_play, false);
    parts::SetShown(lb_name, false);
    routines->StartCoroutine(videoPlayerController->PlayVideo(), true);
}

void ClipStoryView::Update(float) {
    auto* picture = parts::ComponentOf<platform::ui::Texture>(Texture);
    if (picture == nullptr || !IsPlaying()) return;
    // Filled once per playback rather than on each frame, with the label and size the shared
    // texture holds at that moment.
    if (!picture->mainTexture)
        picture->mainTexture = platform::ui::Picture{
            render->label, {static_cast<float>(render->width), static_cast<float>(render->height)}, kClipPlayingColor};
}

// A view that is disabled before Initialise has no player yet, so there is nothing to stop or
// reset.
void ClipStoryView::OnDisable() {
    if (!videoPlayerController) return;
    videoPlayerController->Stop();
    Reset();
}

ClipStoryView* ClipStoryContainer::ClipView(std::size_t index) const {
    return index < clipViews.size() ? parts::ComponentOf<ClipStoryView>(clipViews[index]) : nullptr;
}

void ClipStoryContainer::OnViewAwake() {
    links.Resolve(Owner());
    const platform::inject::InjectionBinder* binder = RegisteredBinder();
    const auto configs = binder ? binder->TryGet<config::ConfigManager>() : nullptr;
    const auto clips = configs ? configs->GetConfig<config::MemoryShardConfig>() : nullptr;
    SceneObject* grid = table.Get();
    if (!clips || grid == nullptr) return;
    for (const config::ClipInfo* clip : clips->GetClipInfos()) {
        SceneObject* made = MakeTemplateUnder(binder, ClipStoryView::kTemplatePath, *grid);
        auto* view = made != nullptr ? made->GetComponent<ClipStoryView>() : nullptr;
        // A clip whose template cannot be made is left out, so an index into clipViews counts the
        // views made, not the rows of the table.
        if (view == nullptr) continue;
        // This pointer shares ownership of the whole table while pointing at one row, so the row
        // stays valid for as long as the view holds it.
        view->Initialise(std::shared_ptr<const config::ClipInfo>(clips, clip));
        clipViews.push_back(made->Handle());
    }
    parts::Relayout(table);
}

void RegisterClipStoryComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("ClipStoryView", [](SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& view = o.AddComponent<ClipStoryView>();
        dungeon::LinkAll(view.links, f, {{"lb_name", &view.lb_name}, {"btn_play", &view.btn_play}, {"Texture", &view.Texture}});
    });
    registry.Register("ClipStoryContainer", [](SceneObject& o, const platform::engine::ComponentFields& f) {
        auto& view = o.AddComponent<ClipStoryContainer>();
        dungeon::LinkAll(view.links, f, {{"table", &view.table}, {"ScrollView", &view.ScrollView}});
    });
}

}  // namespace features
