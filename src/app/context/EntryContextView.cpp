/*
 * Ties the application context's life to a scene object: made and started once on request, removed
 * when the object is destroyed.
 */
#include "app/context/EntryContextView.h"

#include <utility>

#include "app/context/EntryContext.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/View.h"

namespace app {

EntryContextView::EntryContextView() = default;
EntryContextView::~EntryContextView() = default;

void EntryContextView::StartContext(std::shared_ptr<SubSystemSources> sources) {
    if (context_) return;
    // Stored before Start, so if Start throws the context is kept and a second call still returns
    // early.
    context_ = std::make_unique<EntryContext>(std::move(sources));
    Owner().AddComponent<platform::inject::ContextView>(*context_);
    context_->Start();
}

void EntryContextView::OnDestroy() {
    if (!context_) return;
    platform::inject::Context::RemoveThroughRoot(*context_);
    context_.reset();
}

}  // namespace app
