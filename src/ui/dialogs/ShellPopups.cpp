/*
 * Gathers what popup commands need from the application binder, as plain pointers that own
 * nothing.
 */
#include "ui/dialogs/ShellPopups.h"

#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"

namespace ui {

dungeon::PopupServices ShellPopupServices(const platform::inject::InjectionBinder& binder) {
    // The context is looked up with TryGet: without one, the result carries a null binder.
    const auto context = binder.TryGet<platform::inject::Context>();
    return dungeon::PopupServices{binder.Get<platform::engine::Scene>().get(), binder.Get<core::ResourcesLoader>().get(),
                                  context ? &context->Injection() : nullptr};
}

}  // namespace ui
