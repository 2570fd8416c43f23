#pragma once

#include <functional>
#include <string>
#include <vector>

namespace userdata::cloud {

// A social-network service as the game's screens use it. Every operation
// answers at once; its result comes only through the callbacks.
class ISocial {
public:
    using Success = std::function<void()>;
    using Error = std::function<void(std::string)>;

    virtual ~ISocial() = default;

    virtual void Init(std::function<void(bool ready)> callBack) = 0;
    virtual void Login(Success success, Error error) = 0;
    virtual void Like(Success success, Error error) = 0;
    virtual void Share(Success success, Error error) = 0;
    // success receives the ids of the friends invited.
    virtual void Invite(std::function<void(std::vector<std::string>)> success, Error error) = 0;
    virtual void JoinGroup(Success success, Error error) = 0;
};

}  // namespace userdata::cloud
