/*
 * Joins sign-in, cloud storage and account linking for the game's account. A load first signs in
 * through the chosen provider, then reads the record of the user who came back; a link first signs
 * in to the provider for its token, then signs in as the account's own kind and adds the provider
 * to that user. Answers arrive through callbacks, often after the calling method has returned.
 * Many of those callbacks therefore hold a copy of the shared alive_ flag, which the destructor
 * clears, and test it before touching the controller.
 */
#include "userdata/cloud/CirrusCloudDataController.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/GamesSignIn.h"
#include "platform/engine/SecureStore.h"
#include "userdata/UserData.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/cloud/LoginFlows.h"

namespace userdata::cloud {
namespace {

// A sign-in or load that failed is an error; one that succeeded is progress.
void LogOutcome(bool success, const std::string& line) {
    if (success) {
        core::DLog::Log(line);
    } else {
        core::DLog::LogError(line);
    }
}

// Passes the argument through, so the check can run inside the initializer list. The social and
// games services may be missing; the login methods test for them when they are needed.
const CirrusCloudDataController::Services& CheckedControllerServices(const CirrusCloudDataController::Services& services) {
    if (!services.database || !services.remoteConfig || !services.credentials)
        throw std::invalid_argument("The cloud data controller needs the database, the remote configuration and the protected store");
    return services;
}

// With nobody signed in the id is empty, and the operations receive it like that. The copy also
// means that the user object is not needed after the call.
std::string SignedInUserId(const platform::cloud::AuthUser* user) { return user ? user->userId : std::string(); }

}  // namespace

// The check runs while services_ is initialized, and the operations then dereference the pointers.
// Members are initialized in the order of their declaration, so services_ has to be declared ahead
// of the operations.
CirrusCloudDataController::CirrusCloudDataController(Services services)
    : services_(CheckedControllerServices(services)),
      saveOperation(*services_.database, *services_.remoteConfig),
      deletingOperation(*services_.database),
      loadingOperation(*services_.database, *services_.remoteConfig),
      alive_(std::make_shared<bool>(true)) {}

// The flag itself outlives the controller through the copies in pending callbacks, which then read
// false and return without answering.
CirrusCloudDataController::~CirrusCloudDataController() { *alive_ = false; }

void CirrusCloudDataController::SaveToCloud(const platform::cloud::AuthUser* user, const UserData* localData,
                                            ResultCallback callBack) {
    const std::string userId = SignedInUserId(user);
    // That a save happened, never whose: the id is player data.
    core::DLog::Log(localData == nullptr ? "Saving the account to the cloud: there is none" : "Saving the account to the cloud");
    // Puts the log line in front of the caller's callback for both paths below, and makes an empty
    // callback acceptable.
    const auto saved = [callBack = std::move(callBack)](bool success, std::string message) {
        core::DLog::Log(fmt::format("save call back: {0} {1}", success, message));
        if (callBack) callBack(success, std::move(message));
    };
    // Answers before the method returns, and no save is started.
    if (localData == nullptr) return saved(false, "There is no account to save");
    saveOperation.Save(userId, *localData, saved);
}

// Saves one integer at the path instead of the whole account, with the same logging and the same
// tolerance for an empty callback.
void CirrusCloudDataController::SaveToCloud(const platform::cloud::AuthUser* user, std::string_view path, int32_t value,
                                            ResultCallback callBack) {
    const std::string userId = SignedInUserId(user);
    core::DLog::Log(fmt::format("Saving {0} of the account to the cloud", path));
    saveOperation.SaveInt(userId, path, value, [callBack = std::move(callBack)](bool success, std::string message) {
        core::DLog::Log(fmt::format("save call back: {0} {1}", success, message));
        if (callBack) callBack(success, std::move(message));
    });
}

// The callback must be set, as the failure path calls it unchecked. The token is read inside the
// success callback because it belongs to the login that has just finished.
void CirrusCloudDataController::GetCirrusFacebookData(DataCallback callBack) {
    LoginFacebook(
        [this, callBack]() { GetCirrusDataWithFacebook(callBack, services_.social->facebookToken()); },
        [callBack](std::string message) { callBack(std::move(message), nullptr); });
}

// Creates the account first and then signs in. Creation reports an e-mail already in use as
// success, so a returning player takes the same path as a new one, and a wrong password shows up
// at the sign-in step.
void CirrusCloudDataController::LoginWithEmail(const std::string& email, const std::string& password, DataCallback callBack) {
    cirrusAuth.CreateCirrusAccount(email, password, [this, alive = alive_, email, password, callBack](bool success, std::string message) {
        // Has to come before any use of a member: the answer may arrive after the controller is
        // gone, and then the caller gets none.
        if (!*alive) return;
        if (success) return GetCirrusDataWithEmail(email, password, callBack);
        callBack(std::move(message), nullptr);
    });
}

// Builds the second half shared by the provider loads: a successful sign-in goes on to
// LoadFromCloud, a failed one answers with kLoginCirrusError in front of the message and a null
// account.
CirrusAuth::LoginCallback CirrusCloudDataController::LoadAfterSignIn(DataCallback callBack) {
    return [this, alive = alive_, callBack = std::move(callBack)](bool success, std::string message,
                                                                  const platform::cloud::AuthUser* user) {
        if (!*alive) return;
        if (success) return LoadFromCloud(user, callBack);
        callBack(kLoginCirrusError + message, nullptr);
    };
}

void CirrusCloudDataController::GetCirrusDataWithFacebook(DataCallback callBack, const std::string& facebookToken) {
    // Adds a log line around the common continuation. It uses no member, so the line is written
    // even when the controller is gone; the alive test follows inside load.
    cirrusAuth.LoginWithFacebook(facebookToken, [load = LoadAfterSignIn(std::move(callBack))](
                                                    bool success, std::string message, const platform::cloud::AuthUser* user) {
        LogOutcome(success, fmt::format("login result: {0} {1}", success, message));
        load(success, std::move(message), user);
    });
}

void CirrusCloudDataController::GetCirrusDataWithGoogle(DataCallback callBack, const std::string& googleToken) {
    cirrusAuth.LoginWithGoogle(googleToken, LoadAfterSignIn(std::move(callBack)));
}

void CirrusCloudDataController::GetCirrusDataWithEmail(const std::string& email, const std::string& password, DataCallback callBack) {
    cirrusAuth.LoginWithEmail(email, password, LoadAfterSignIn(std::move(callBack)));
}

void CirrusCloudDataController::GetCirrusDataWithGameCenter(DataCallback callBack, const std::string& email,
                                                            const std::string& password) {
    cirrusAuth.LoginWithGameCenter(email, password, LoadAfterSignIn(std::move(callBack)));
}

// Answers with a message and an account. An empty message with a null account means that the user
// has no record yet, while a failure has a text, so callers must look at the message before they
// take null for an error.
void CirrusCloudDataController::LoadFromCloud(const platform::cloud::AuthUser* user, DataCallback callBack) {
    using ErrorCode = CirrusUserDataLoadingOperation::ErrorCode;
    loadingOperation.Load(SignedInUserId(user), [callBack = std::move(callBack)](bool success, std::string message, ErrorCode code,
                                                                           std::unique_ptr<UserData> record) {
        LogOutcome(success, fmt::format("load from cloud: {0} {1} {2}", success, message, static_cast<int32_t>(code)));
        if (!callBack) return;
        switch (code) {
            case ErrorCode::NotExistedData: return callBack("", nullptr);
            // The operation hands over sole ownership; it becomes shared here because the callback
            // takes a shared_ptr.
            case ErrorCode::Ok: return callBack("", std::shared_ptr<UserData>(std::move(record)));
            case ErrorCode::Unknown: break;
        }
        // Reached for ErrorCode::Unknown, which leaves the switch without answering.
        callBack(kLoadDataError + message, nullptr);
    });
}

void CirrusCloudDataController::LoadFromCloud(const platform::cloud::AuthUser* user, std::string_view path, IntCallback callBack) {
    // Passes the code on untranslated, so here the caller itself tells a missing value from a
    // failed load.
    loadingOperation.LoadInt(SignedInUserId(user), path,
                             [callBack = std::move(callBack)](bool success, std::string message,
                                                              CirrusUserDataLoadingOperation::ErrorCode code, int32_t value) {
                                 if (callBack) callBack(success, std::move(message), code, value);
                             });
}

// Signs in as the given kind and then runs the link step, which attaches the new credential to the
// user signed in at that moment. If the sign-in fails, its message is the answer and nothing is
// linked.
void CirrusCloudDataController::LinkAfterLogin(UserDataType type, std::function<void(ResultCallback)> linked,
                                               ResultCallback callBack) {
    // Kept until the next link replaces it, so it outlives its own answer.
    linkFlow_ = GetLoginMode(type);
    // Listening comes before Login, so that an answer given while Login is still running is not
    // lost.
    linkFlow_->Listen([linked = std::move(linked), callBack = std::move(callBack)](bool success, std::string message) {
        if (success)
            linked(callBack);
        else
            callBack(false, std::move(message));
    });
    linkFlow_->Login();
}

void CirrusCloudDataController::LinkToFacebook(const UserData& localData, ResultCallback callBack) {
    // A provider already on the account's list is answered as success at once, with no login.
    if (localData.HasLinkWith(UserDataType::Facebook)) return callBack(true, "");
    // The kind is copied now because the login answers later; the callbacks do not hold on to
    // localData.
    const UserDataType type = localData.GetUserType();
    LoginFacebook(
        [this, alive = alive_, type, callBack]() {
            if (!*alive) return;
            LinkAfterLogin(type, [this](ResultCallback done) { cirrusAuth.LinkToFacebook(services_.social->facebookToken(), done); },
                           callBack);
        },
        [callBack](std::string message) { callBack(false, std::move(message)); });
}

// Follows the same steps as the Facebook link, but the token arrives as an argument of the login's
// answer and is carried along by value.
void CirrusCloudDataController::LinkToGoogle(const UserData& localData, ResultCallback callBack) {
    if (localData.HasLinkWith(UserDataType::Google)) return callBack(true, "");
    const UserDataType type = localData.GetUserType();
    LoginGoogle(
        [this, alive = alive_, type, callBack](std::string token) {
            if (!*alive) return;
            LinkAfterLogin(type, [this, token](ResultCallback done) { cirrusAuth.LinkToGoogle(token, done); }, callBack);
        },
        [callBack](std::string message) { callBack(false, std::move(message)); });
}

void CirrusCloudDataController::LoginFacebook(std::function<void()> success, std::function<void(std::string)> error) {
    if (!services_.social) return error(kSocialUnavailable);
    services_.social->Login(std::move(success), std::move(error));
}

// Uses the games service without a test; LoginGoogle tests it first. The flag keeps later logins
// from configuring it again.
void CirrusCloudDataController::InitGoogle() {
    services_.games->Configure(true);
    hasInitGoogle = true;
}

// Success delivers the token. The error texts tell three failures apart: no games service, a
// refused authentication, and a token that did not arrive in time.
void CirrusCloudDataController::LoginGoogle(std::function<void(std::string)> success, std::function<void(std::string)> error) {
    if (!services_.games) return error(kGamesUnavailable);
    if (!hasInitGoogle) InitGoogle();
    services_.games->Authenticate([this, alive = alive_, success = std::move(success), error = std::move(error)](bool authenticated) {
        if (!*alive) return;
        if (!authenticated) return error(kLoginGoogleFailed1);
        // Being authenticated does not mean that the token is there yet, so a routine waits for it
        // and one callback splits its answer into success and error.
        core::KRELCoroutiner::StartCoroutine(GetGoogleToken([success, error](bool found, std::string result) {
                                                 if (found)
                                                     success(std::move(result));
                                                 else
                                                     error(std::move(result));
                                             }),
                                             true);
    });
}

// Waits one frame, then polls once a frame for at most kGoogleTokenPolls more, stopping as soon as
// a token appears. The callback is taken by value because the routine goes on after its caller has
// returned.
core::Routine CirrusCloudDataController::GetGoogleToken(std::function<void(bool, std::string)> callBack) {
    // A copy in the routine's own frame: after a wait the controller may be gone, and reading
    // alive_ itself would then touch a destroyed object. The loop tests it first for the same
    // reason.
    const std::shared_ptr<bool> alive = alive_;
    co_await core::WaitFrames{1};
    // One poll a frame: 0.02 s of unscaled time, so a paused game still ends the wait.
    for (int polls = 0; *alive && services_.games->IdToken().empty() && polls < kGoogleTokenPolls; ++polls)
        co_await core::WaitFrames{1};
    // Ends without an answer, and has to stand before the next use of services_.
    if (!*alive) co_return;
    // Read again after the loop, which ends both on a token and on running out of polls; an empty
    // text means the latter.
    const std::string token = services_.games->IdToken();
    if (token.empty())
        callBack(false, kLoginGoogleFailed2);
    else
        callBack(true, token);
}

void CirrusCloudDataController::LoginGameCenter(std::function<void(std::string)>, std::function<void(std::string)> error) {
    hasInitGameCenter = true;
    if (!services_.games) return error(kGamesUnavailable);
    services_.games->AuthenticateOther([this, alive = alive_, error = std::move(error)](bool authenticated) {
        if (!*alive) return;
        if (!authenticated) return error(kLoginGameCenterFailed1);
        core::KRELCoroutiner::StartCoroutine(GetGameCenterToken(), true);
    });
}

core::Routine CirrusCloudDataController::GetGameCenterToken() {
    // The other platform gives no token here: the wait ends without an answer.
    co_await core::WaitFrames{1};
}

const platform::cloud::AuthUser* CirrusCloudDataController::GetCirrusUser() const { return CirrusAuth::CurrentUser(); }

bool CirrusCloudDataController::HasLoginCirrus() const { return GetCirrusUser() != nullptr; }

std::string CirrusCloudDataController::GetCirrusUserId() const { return cirrusAuth.ShowUserId(); }

// Built from the device id and the configured domain alone, so the same device gets the same login
// each time. Changing the format would lead existing guests to a different account.
std::string CirrusCloudDataController::GuestLoginEmail() const {
    return fmt::format("{0}@{1}", services_.deviceId, services_.guestMailDomain);
}

// Returns the stored password, or makes and stores one on first use; a stored but empty text
// counts as missing. The error line names the storing error and not the password.
std::string CirrusCloudDataController::GuestLoginPassword() {
    if (auto kept = services_.credentials->Get(kGuestPasswordKey); kept && !kept->empty()) return *kept;
    std::string made = platform::cloud::RandomHexText(24);
    if (const auto stored = services_.credentials->Set(kGuestPasswordKey, made); !stored.Ok())
        core::DLog::LogError(fmt::format("The guest password is not kept; the next start cannot sign in as this guest: {0}",
                                         stored.ErrorMessage()));
    // Returned even when storing failed, so the present sign-in can go on.
    return made;
}

void CirrusCloudDataController::SignOut() { cirrusAuth.Logout(); }

std::unique_ptr<AbsLogin> CirrusCloudDataController::GetLoginMode(const UserData& userData) {
    return GetLoginMode(userData.GetUserType());
}

// Returns a new flow that the caller owns. Init and Guest both take the default branch, as would a
// number outside the enum read from a save.
std::unique_ptr<AbsLogin> CirrusCloudDataController::GetLoginMode(UserDataType type) {
    switch (type) {
        case UserDataType::Facebook: return std::make_unique<FacebookLogin>();
        case UserDataType::Google: return std::make_unique<GoogleLogin>();
        default: return std::make_unique<GuestLogin>();
    }
}

}  // namespace userdata::cloud
