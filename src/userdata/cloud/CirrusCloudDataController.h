#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/routines/Routines.h"
#include "userdata/cloud/CirrusAuth.h"
#include "userdata/cloud/CirrusUserDataLoadingOperation.h"
#include "userdata/cloud/CirrusUserDataSavingOperation.h"

namespace platform::cloud {
class Database;
class GamesSignIn;
class RemoteConfig;
}  // namespace platform::cloud
namespace platform::engine {
class SecureStore;
}

namespace userdata {
class UserData;
enum class UserDataType : int32_t;
}  // namespace userdata

namespace userdata::cloud {

class AbsLogin;
class FacebookSocial;

// The one way into the cloud copy of the account: sign-in chains that end
// in a load of the user's record, the writes of the record and of single
// integers in it, the social and games-service logins, and who is signed in.
// Every chain ends in one call of its callback. E-mail addresses, tokens and
// passwords are never logged.
class CirrusCloudDataController {
public:
    static constexpr const char* kLoginCirrusError = "Login Cirrus Error: ";
    static constexpr const char* kLoadDataError = "Load Data Error: ";
    static constexpr const char* kLoginGoogleFailed1 = "Login Google Failed(1).";
    static constexpr const char* kLoginGoogleFailed2 = "Login Google Failed(2).";
    static constexpr const char* kLoginGameCenterFailed1 = "Login Game Center Failed(1).";
    static constexpr const char* kSocialUnavailable = "The social network is not available";
    static constexpr const char* kGamesUnavailable = "The games service is not available";
    // The key of this install's guest password in the protected store.
    static constexpr const char* kGuestPasswordKey = "guestPassword";
    // Polls of the games-service token, one a frame of unscaled time (0.02 s).
    static constexpr int kGoogleTokenPolls = 1500;

    // (message, account): the message is empty on success; a null account
    // means the cloud holds no copy.
    using DataCallback = std::function<void(std::string, std::shared_ptr<UserData>)>;
    // (success, message).
    using ResultCallback = std::function<void(bool, std::string)>;
    using IntCallback = CirrusUserDataLoadingOperation::IntCallback;

    struct Services {
        platform::cloud::Database* database = nullptr;
        const platform::cloud::RemoteConfig* remoteConfig = nullptr;
        // Without them their logins fail with a message.
        FacebookSocial* social = nullptr;
        platform::cloud::GamesSignIn* games = nullptr;
        // Keeps this install's guest password.
        platform::engine::SecureStore* credentials = nullptr;
        std::string deviceId;
        std::string guestMailDomain;
    };

    // Everything given must outlive the controller. Throws
    // std::invalid_argument without the database, configuration or store.
    explicit CirrusCloudDataController(Services services);
    virtual ~CirrusCloudDataController();

    virtual void SaveToCloud(const platform::cloud::AuthUser* user, const UserData* localData, ResultCallback callBack);
    virtual void SaveToCloud(const platform::cloud::AuthUser* user, std::string_view path, int32_t value, ResultCallback callBack);
    virtual void GetCirrusFacebookData(DataCallback callBack);
    virtual void LoginWithEmail(const std::string& email, const std::string& password, DataCallback callBack);
    virtual void GetCirrusDataWithFacebook(DataCallback callBack, const std::string& facebookToken);
    virtual void GetCirrusDataWithGoogle(DataCallback callBack, const std::string& googleToken);
    virtual void GetCirrusDataWithEmail(const std::string& email, const std::string& password, DataCallback callBack);
    virtual void GetCirrusDataWithGameCenter(DataCallback callBack, const std::string& email, const std::string& password);
    virtual void LoadFromCloud(const platform::cloud::AuthUser* user, DataCallback callBack);
    virtual void LoadFromCloud(const platform::cloud::AuthUser* user, std::string_view path, IntCallback callBack);
    virtual void LinkToFacebook(const UserData& localData, ResultCallback callBack);
    virtual void LinkToGoogle(const UserData& localData, ResultCallback callBack);
    virtual void LoginFacebook(std::function<void()> success, std::function<void(std::string)> error);
    // success(id token) or error(message).
    virtual void LoginGoogle(std::function<void(std::string)> success, std::function<void(std::string)> error);
    virtual void LoginGameCenter(std::function<void(std::string)> success, std::function<void(std::string)> error);
    virtual const platform::cloud::AuthUser* GetCirrusUser() const;
    virtual bool HasLoginCirrus() const;
    virtual std::string GetCirrusUserId() const;

    // The device's id, "@" and the guest mail domain.
    std::string GuestLoginEmail() const;
    // This install's random guest password, made and kept on first use.
    std::string GuestLoginPassword();
    void SignOut();
    // The flow of the account's kind: guest for every kind but the two providers.
    static std::unique_ptr<AbsLogin> GetLoginMode(const UserData& userData);
    static std::unique_ptr<AbsLogin> GetLoginMode(UserDataType type);

    const std::string& DeviceId() const { return services_.deviceId; }
    FacebookSocial* Social() const { return services_.social; }
    platform::cloud::GamesSignIn* Games() const { return services_.games; }
    bool HasInitGoogle() const { return hasInitGoogle; }

private:
    // Loads the signed-in user's copy after a successful sign-in; a failed
    // one ends the chain with the sign-in's message.
    CirrusAuth::LoginCallback LoadAfterSignIn(DataCallback callBack);
    void InitGoogle();
    core::Routine GetGoogleToken(std::function<void(bool, std::string)> callBack);
    core::Routine GetGameCenterToken();
    // Runs the flow of the account's kind, then `linked` on its success.
    void LinkAfterLogin(UserDataType type, std::function<void(ResultCallback)> linked, ResultCallback callBack);

    Services services_;
    CirrusUserDataSavingOperation saveOperation;
    CirrusUserDataDeletingOperation deletingOperation;
    CirrusUserDataLoadingOperation loadingOperation;
    CirrusAuth cirrusAuth;
    bool hasInitGoogle = false;
    bool hasInitGameCenter = false;
    // The flow of the link under way.
    std::unique_ptr<AbsLogin> linkFlow_;
    // Lets answers that arrive after the controller went do nothing.
    std::shared_ptr<bool> alive_;
};

}  // namespace userdata::cloud
