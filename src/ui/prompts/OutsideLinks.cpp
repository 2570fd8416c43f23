/*
 * Turns a link into an address at the moment of opening, reading the settings on each call, and
 * passes it to the application found in the binder.
 */
#include "ui/prompts/OutsideLinks.h"

#include "core/DLog.h"
#include "core/Service.h"
#include "platform/engine/Application.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/settings/Settings.h"

namespace ui {

std::string OutsideLink::Address() const {
    const auto settings = core::Service::Get<platform::Settings>();
    const auto given = settings ? settings->Text(setting) : std::nullopt;
    // A setting that is present but empty counts as missing, so the placeholder is used then too.
    return given && !given->empty() ? *given : std::string(placeholder);
}

bool OpenOutsideLink(const platform::inject::InjectionBinder* binder, const OutsideLink& link) {
    const auto application = binder != nullptr ? binder->TryGet<platform::engine::Application>() : nullptr;
    if (!application) {
        core::DLog::LogWarning("No application is bound to open outside links");
        return false;
    }
    return application->OpenUrl(link.Address());
}

}  // namespace ui
