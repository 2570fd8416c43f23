#pragma once

#include <memory>

#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
}
namespace platform::engine {
class PersistentFolder;
}
namespace platform::inject {
class InjectionBinder;
}
namespace platform::notify {
class LocalNotifications;
}

namespace features {

// Made once at start-up, after the configuration check: the reminders'
// scheduler (the default one when the player has the reminders feature,
// else one that only clears), on the game's info, registered and bound
// once in the service locator, switched off when the player said so
// ("sendNoti"), cleared now and
// on every resume, scheduled on every pause and at quit. The device's local
// notifications are the bound ones, else made over the data folder.
class InitNotificationSystemCmd final : public platform::inject::Command<> {
public:
    explicit InitNotificationSystemCmd(const platform::inject::InjectionBinder& binder);
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
