#pragma once

#include <functional>

#include "userdata/records/ShellRecords.h"

namespace app {

// What the login asks of the online services.
class OnlinePort {
public:
    virtual ~OnlinePort() = default;
    // Looks the player's country up (up to 3 tries): (found, country).
    virtual void GetCountry(std::function<void(bool, userdata::CountryInfo)> callBack) = 0;
};

}  // namespace app
