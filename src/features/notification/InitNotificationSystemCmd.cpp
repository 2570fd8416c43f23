/*
 * Builds the reminder scheduler at start-up and ties it to the application's life cycle. The
 * device's notifications come first, then the game info, then the scheduler variant the player's
 * feature state calls for. The scheduler has its info before any callback can ask it to schedule,
 * and its on/off preference is set before the first clearing. From then on the application's
 * events drive it: resume clears, pause and quit schedule.
 */
#include "features/notification/InitNotificationSystemCmd.h"

#include "config/registry/ConfigManager.h"
#include "core/ApplicationHandler.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/notification/DefaultInfo.h"
#include "features/notification/Notification.h"
#include "features/notification/TestInfo.h"
#include "helpers/FeatureName.h"
#include "helpers/FeatureUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/notify/LocalNotifications.h"
#include "userdata/UserData.h"

namespace features {

namespace {

std::shared_ptr<platform::notify::LocalNotifications> DeviceNotifications(const platform::inject::InjectionBinder& binder) {
    // A bound instance wins; otherwise one is made on the game clock and restored before anyone
    // uses it.
    if (auto bound = binder.TryGet<platform::notify::LocalNotifications>()) return bound;
    auto made = std::make_shared<platform::notify::LocalNotifications>(
        binder.TryGet<platform::engine::PersistentFolder>(), [] { return int64_t{helpers::TimeUtils::CurrentTimeInSecond()} * 1000; });
    made->Restore();
    return made;
}

}  // namespace

InitNotificationSystemCmd::InitNotificationSystemCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}

void InitNotificationSystemCmd::Execute() {
    const auto device = DeviceNotifications(binder);
    auto info = std::make_shared<DefaultInfo>(core::Service::Get<userdata::UserData>(), binder.TryGet<config::ConfigManager>());
    std::shared_ptr<Notification> notification;
    // Decided once per run of this command: a feature unlocked later does not swap the scheduler
    // already registered.
    if (helpers::FeatureUtils::IsUnlockedForPlayer(helpers::FeatureName::Notification))
        notification = std::make_shared<DefaultNotification>(device);
    else
        notification = std::make_shared<DisableNotification>(device);
    notification->SetInfo(std::move(info));
    Notification::instance = notification.get();
    // The source the developer scene's reminder panel chose, if it did.
    if (TestInfo::instance) TestInfo::instance->ApplyTo(*notification);
    // An earlier registration stays in place, and leaving here keeps the listeners below from
    // being added twice.
    if (core::Service::Get<Notification>()) return;
    core::Service::Set<Notification>(notification);
    // Without a preference store (no data folder) the reminders stay on.
    notification->SetDisable(helpers::PlayerPrefsX::HasStore() && helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::DISABLE_NOTI, false));
    // Start clears even when the reminders are switched off, so ones left from an earlier session
    // go too.
    notification->Start();
    if (core::ApplicationHandler* application = core::ApplicationHandler::instance()) {
        // The listeners hold only a weak reference, so they do not keep the scheduler alive; once
        // it is gone they do nothing.
        const std::weak_ptr<Notification> weak = notification;
        application->ListenOnQuit([weak] {
            if (const auto live = weak.lock()) live->End();
        });
        application->ListenToResume([weak] {
            if (const auto live = weak.lock()) live->Start();
        });
        application->ListenOnPause([weak] {
            if (const auto live = weak.lock()) live->End();
        });
    }
}

}  // namespace features
