/*
 * Makes the anniversary's calendar, quest screen and button badges available by name. The calendar
 * is registered here with its own builder, while the quest screen and the badges go through their
 * shared register functions.
 */
#include "features/liveevents/anniversary/FirstAnniversaryComponents.h"

#include "features/liveevents/anniversary/FirstAnniversaryLogin.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuest.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuestPopup.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/badges/BadgeComponents.h"

namespace features {

void RegisterFirstAnniversaryComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    // The component is added first because the link step fills in an existing popup from the
    // fields. That step is LoginCalendarPopup's, so a change to its fields reaches this popup too.
    registry.Register("FirstAnniversaryLoginPopup", [](SceneObject& object, const ComponentFields& fields) {
        LoginCalendarPopup::Link(object.AddComponent<FirstAnniversaryLoginPopup>(), fields);
    });
    RegisterFirstAnniversaryQuestComponents(registry);
    ui::RegisterBadge<MainSceneFirstAnniversaryLoginNotify>(registry, "MainSceneFirstAnniversaryLoginNotify");
    ui::RegisterBadge<MainSceneFirstAnniversaryQuestNotify>(registry, "MainSceneFirstAnniversaryQuestNotify");
}

}  // namespace features
