#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class UserData;
}

namespace app {

// The login's step after the account's repair: hands the account to the
// new-day check and the play-time counter, resets the play state, notes when
// this hero's play began, checks that the hero's group has an equipment
// logic and stores the version played.
class FinishValidateUserDataCmd final : public platform::inject::Command<std::shared_ptr<userdata::UserData>> {
public:
    explicit FinishValidateUserDataCmd(const platform::inject::InjectionBinder& injector);

    void Execute(std::shared_ptr<userdata::UserData> userData) override;

    // Throws "Undifnied character generate equipment logic" for a group
    // other than 1 to 5.
    static void CheckDropLogicGroup(int32_t groupId);

private:
    std::string applicationVersion_;
};

}  // namespace app
