#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}
namespace userdata {
class UserData;
}  // namespace userdata

namespace app {

class GameStaticData;

// The start-up's account step: the saved account of this device, or a new
// guest account when there is none. Binds "userDataJustInited" (true when
// this launch made the account) and makes the account current: registered
// in core::Service and written by the local save controller. A new account
// sends the analytics' initial-data event with the application's version.
class CheckInitOrLoadUserDataCmd final : public platform::inject::Command<> {
public:
    static constexpr std::string_view kUserDataJustInited = "userDataJustInited";

    explicit CheckInitOrLoadUserDataCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

    void CheckAndLoadLocal();
    // A new account whose one hero, of group 1 and sub-id 1, is a selected
    // "Guest" with a new world-map record (the start nodes open, every other
    // node of the dungeon table locked; none without the tables).
    void Init();
    // Replaces the registered account by this one and makes it the save target.
    static void SetUserData(std::shared_ptr<userdata::UserData> userData);

    // What the start did with the account, as the log says it.
    static std::string Describe(const userdata::UserData& account, bool justInited);

private:
    void BindJustInited(bool justInited);
    void SendMetric();

    platform::inject::InjectionBinder* binder_;
    std::shared_ptr<config::ConfigManager> configs_;
    std::shared_ptr<services::Metric> metric_;
    std::string applicationVersion_;
};

}  // namespace app
