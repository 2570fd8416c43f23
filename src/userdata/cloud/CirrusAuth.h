#pragma once

#include <functional>
#include <string>

#include "platform/cloud/Auth.h"

namespace userdata::cloud {

// Who the signed-in user signed in through.
enum class ProviderId { NotAvailable = 0, Facebook = 1, Cirrus = 2 };

// The game's sign-in, over the cloud's: each operation answers once with a
// success flag and a message in the game's words (empty on success). Tokens,
// passwords and e-mail addresses are never logged.
class CirrusAuth {
public:
    static constexpr const char* kNotAvailable = "CirrusAuth is not available";
    static constexpr const char* kTokenIsEmpty = "Token is empty";
    static constexpr const char* kUnknown = "unknown";
    static constexpr const char* kLinkCanceled = "Link data was canceled.";
    static constexpr const char* kLinkError = "Link data encountered an error";
    static constexpr const char* kCredentialInUseKey = "CREDENTIAL_ALREADY_IN_USE";

    // (success, message, the signed-in user or null).
    using LoginCallback = std::function<void(bool, std::string, const platform::cloud::AuthUser*)>;
    // (success, message).
    using ResultCallback = std::function<void(bool, std::string)>;

    // The cloud's sign-in every object uses; null is ignored. It must
    // outlive its use, or be cleared before it goes.
    static void SetAuth(platform::cloud::Auth* auth);
    static void ClearAuth();

    void LoginWithFacebook(const std::string& token, LoginCallback callback);
    void LoginWithGoogle(const std::string& idToken, LoginCallback callback);
    void LoginWithGameCenter(const std::string& email, const std::string& password, LoginCallback callback);
    void LoginWithEmail(const std::string& email, const std::string& password, LoginCallback callback);
    void LoginAnonymously(LoginCallback callback);
    // An e-mail already in use counts as created.
    void CreateCirrusAccount(const std::string& email, const std::string& password, ResultCallback callback);
    void LinkToFacebook(const std::string& token, ResultCallback callback);
    void LinkToGoogle(const std::string& idToken, ResultCallback callback);

    bool IsLoggedIn() const;
    // The cloud's signed-in user; null when nobody is, or without the cloud.
    static const platform::cloud::AuthUser* CurrentUser();
    // Empty when nobody is signed in.
    std::string ShowUserId() const;
    // Throws std::runtime_error "Undefine ProviderId of '{0}'" for a provider
    // of no known name.
    ProviderId ShowProviderId() const;
    bool IsAuthAvailable() const;
    void Logout();
    // The first sign-in error's code, else 1.
    static int GetErrorMessage(const platform::cloud::AuthResult& failure);

private:
    enum class FaultText { FullText, AuthErrorKinds, Unknown };
    static void SignInResult(const platform::cloud::AuthResult& result, FaultText text, const LoginCallback& callback);
    static platform::cloud::Auth::Callback SignInAnswer(FaultText text, LoginCallback callback);
    void LinkAccount(platform::cloud::Credential credential, ResultCallback callback);
};

}  // namespace userdata::cloud
