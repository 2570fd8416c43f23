/*
 * Runs the game's sign-in, account creation and linking on top of one cloud auth object, held in a
 * static pointer that all CirrusAuth objects share. An operation first checks that pointer and
 * answers at once with a failure when it is null; otherwise it starts the cloud call and turns the
 * later result into a success flag and a message. Sign-ins share SignInAnswer and SignInResult and
 * differ in how much of a fault they tell, while creation and linking translate their own results.
 * SetAuth must therefore come before the first operation.
 */
#include "userdata/cloud/CirrusAuth.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"

namespace userdata::cloud {
namespace {

// Returns a reference to the pointer, so that SetAuth and ClearAuth can assign through it.
platform::cloud::Auth*& CirrusAuthHandle() {
    static platform::cloud::Auth* auth = nullptr;
    return auth;
}

std::string AuthErrorText(const platform::cloud::AuthError& error) { return fmt::format("AuthError.{0}: ", error.kind); }

// The four-iterator form of equal also compares the lengths, so a prefix does not match. tolower
// is undefined for negative values, hence the casts to unsigned char.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// A null does not unset an earlier object; ClearAuth does that.
void CirrusAuth::SetAuth(platform::cloud::Auth* auth) {
    if (auth != nullptr) CirrusAuthHandle() = auth;
}

void CirrusAuth::ClearAuth() { CirrusAuthHandle() = nullptr; }

// Turns a finished sign-in into one call of the callback. The user is read from the auth object
// rather than from the result, and is null if the auth object was cleared in the meantime. An
// outcome that neither completed nor faulted, such as a cancellation, is told as "unknown".
void CirrusAuth::SignInResult(const platform::cloud::AuthResult& result, FaultText text, const LoginCallback& callback) {
    if (!callback) return;
    platform::cloud::Auth* auth = CirrusAuthHandle();
    if (result.Completed()) return callback(true, "", auth ? auth->CurrentUser() : nullptr);
    if (result.status != platform::cloud::TaskStatus::Faulted) return callback(false, kUnknown, nullptr);
    std::string message = kUnknown;
    if (text == FaultText::FullText) {
        message = result.fault + " \n" + result.faultStack + "\n" + result.innerFault + "\n" + result.innerFaultStack;
    } else if (text == FaultText::AuthErrorKinds) {
        // Each pass overwrites the message, so the last error is the one told; with no errors
        // "unknown" remains.
        for (const auto& error : result.errors) message = AuthErrorText(error);
    }
    callback(false, std::move(message), nullptr);
}

// Wraps the caller's callback into the one the cloud calls. The wrapper owns its copy, since the
// answer may come after the login method has returned.
platform::cloud::Auth::Callback CirrusAuth::SignInAnswer(FaultText text, LoginCallback callback) {
    return [text, callback = std::move(callback)](platform::cloud::AuthResult result) {
        if (text == FaultText::Unknown) return SignInResult(result, text, callback);
        // A failure while the answer is made ends the sign-in with its text;
        // one raised by the caller's own callback is not answered twice.
        bool answered = false;
        // Holds references to locals, which works because SignInResult calls it before returning
        // and does not keep it. The flag is set before the caller's code runs, so an exception
        // thrown in there is recognised as the caller's.
        const LoginCallback once = [&answered, &callback](bool success, std::string message, const platform::cloud::AuthUser* user) {
            answered = true;
            if (callback) callback(success, std::move(message), user);
        };
        try {
            SignInResult(result, text, once);
        } catch (const std::exception& error) {
            // Once answered, the exception goes on to whoever delivered the result; before that it
            // becomes a failed sign-in with its text as the message.
            if (answered) throw;
            if (callback) callback(false, error.what(), nullptr);
        }
    };
}

// The callback must be set: these early answers call it unchecked, and calling an empty
// std::function throws. They also run before the method returns, so the caller must be ready for
// an answer during the call.
void CirrusAuth::LoginWithFacebook(const std::string& token, LoginCallback callback) {
    platform::cloud::Auth* auth = CirrusAuthHandle();
    if (!auth) return callback(false, kNotAvailable, nullptr);
    if (token.empty()) return callback(false, kTokenIsEmpty, nullptr);
    auth->SignInWithCredential(platform::cloud::Credential::Social(token), SignInAnswer(FaultText::FullText, std::move(callback)));
}

// Unlike the Facebook login, hands an empty token on to the cloud, and a fault is told by its
// error kind alone.
void CirrusAuth::LoginWithGoogle(const std::string& idToken, LoginCallback callback) {
    platform::cloud::Auth* auth = CirrusAuthHandle();
    if (!auth) return callback(false, kNotAvailable, nullptr);
    auth->SignInWithCredential(platform::cloud::Credential::Games(idToken), SignInAnswer(FaultText::AuthErrorKinds, std::move(callback)));
}

void CirrusAuth::LoginWithGameCenter(const std::string& email, const std::string& password, LoginCallback callback) {
    platform::cloud::Auth* auth = CirrusAuthHandle();
    if (!auth) return callback(false, kNotAvailable, nullptr);
    auth->SignInWithCredential(platform::cloud::Credential::Email(email, password),
                               SignInAnswer(FaultText::AuthErrorKinds, std::move(callback)));
}

void CirrusAuth::LoginWithEmail(const std::string& email, const std::string& password, LoginCallback callback) {
    platform::cloud::Auth* auth = CirrusAuthHandle();
    if (!auth) return callback(false, kNotAvailable, nullptr);
    auth->SignInWithEmailAndPassword(email, password, SignInAnswer(FaultText::FullText, std::move(callback)));
}

void CirrusAuth::LoginAnonymously(LoginCallback callback) {
    platform::cloud::Auth* auth = CirrusAuthHandle();
    if (!auth) return callback(false, kNotAvailable, nullptr);
    // With FaultText::Unknown a failure carries no detail, just "unknown".
    auth->SignInAnonymously(SignInAnswer(FaultText::Unknown, std::move(callback)));
}

void CirrusAuth::CreateCirrusAccount(const std::string& email, const std::string& password, ResultCallback callback) {
    platform::cloud::Auth* auth = CirrusAuthHandle();
    if (!auth) return callback(false, kNotAvailable);
    auth->CreateUserWithEmailAndPassword(email, password, [callback = std::move(callback)](platform::cloud::AuthResult result) {
        if (!callback) return;
        if (result.Completed()) return callback(true, "");
        if (result.status != platform::cloud::TaskStatus::Faulted) return callback(false, kUnknown);
        std::string message = kUnknown;
        // The whole list is searched, so an e-mail already in use means success even behind other
        // errors. This lets a caller create first and then sign in, whether or not the account is
        // new. Otherwise the last error gives the message.
        for (const auto& error : result.errors) {
            if (error.code == static_cast<int>(platform::cloud::AuthErrorCode::EmailAlreadyInUse)) return callback(true, "");
            message = AuthErrorText(error);
        }
        callback(false, std::move(message));
    });
}

void CirrusAuth::LinkToFacebook(const std::string& token, ResultCallback callback) {
    LinkAccount(platform::cloud::Credential::Social(token), std::move(callback));
}

void CirrusAuth::LinkToGoogle(const std::string& idToken, ResultCallback callback) {
    LinkAccount(platform::cloud::Credential::Games(idToken), std::move(callback));
}

// Adds the credential to the user already signed in, so a sign-in has to come first. The cancelled
// case is tested before the others because it has its own message.
void CirrusAuth::LinkAccount(platform::cloud::Credential credential, ResultCallback callback) {
    platform::cloud::Auth* auth = CirrusAuthHandle();
    if (!auth) return callback(false, kNotAvailable);
    auth->LinkWithCredential(std::move(credential), [callback = std::move(callback)](platform::cloud::AuthResult result) {
        if (!callback) return;
        if (result.status == platform::cloud::TaskStatus::Cancelled) return callback(false, kLinkCanceled);
        if (result.Completed()) return callback(true, "");
        // A link that neither completed nor faulted did not link: a failure.
        std::string message = kLinkError;
        // Kinds are appended one after another: two errors of kinds A and B give "Link data
        // encountered an error(A)(B)". A credential that belongs to another account replaces what
        // was collected so far with the localized text.
        for (const auto& error : result.errors) {
            using platform::cloud::AuthErrorCode;
            if (error.code == static_cast<int>(AuthErrorCode::CredentialAlreadyInUse) ||
                error.code == static_cast<int>(AuthErrorCode::AccountExistsWithDifferentCredentials))
                message = av::LocalizationText::GetString(kCredentialInUseKey, true);
            else
                message += fmt::format("({0})", error.kind);
        }
        callback(false, std::move(message));
    });
}

const platform::cloud::AuthUser* CirrusAuth::CurrentUser() { return CirrusAuthHandle() ? CirrusAuthHandle()->CurrentUser() : nullptr; }

bool CirrusAuth::IsLoggedIn() const { return CurrentUser() != nullptr; }

// IsLoggedIn covers both a missing auth object and a missing user, so the dereference after it has
// a user to read.
std::string CirrusAuth::ShowUserId() const { return IsLoggedIn() ? CirrusAuthHandle()->CurrentUser()->userId : std::string(); }

// The provider text is compared without regard to case, so "FACEBOOK" gives ProviderId::Facebook.
// A signed-in user whose provider matches none of the three names ends in the exception, so
// callers must be ready for it.
ProviderId CirrusAuth::ShowProviderId() const {
    if (!IsLoggedIn()) return ProviderId::NotAvailable;
    const std::string& provider = CirrusAuthHandle()->CurrentUser()->providerId;
    for (const auto& [name, id] : {std::pair{"NotAvailable", ProviderId::NotAvailable}, std::pair{"Facebook", ProviderId::Facebook},
                                   std::pair{"Cirrus", ProviderId::Cirrus}})
        if (SameNameIgnoringCase(provider, name)) return id;
    throw std::runtime_error(fmt::format("Undefine ProviderId of '{0}'", provider));
}

bool CirrusAuth::IsAuthAvailable() const { return CirrusAuthHandle() != nullptr; }

void CirrusAuth::Logout() {
    if (IsLoggedIn()) CirrusAuthHandle()->SignOut();
}

// Takes the first error, whereas the sign-in messages above name the last one; with several errors
// the two can differ. A failure without errors gives 1.
int CirrusAuth::GetErrorMessage(const platform::cloud::AuthResult& failure) {
    return failure.errors.empty() ? 1 : failure.errors.front().code;
}

}  // namespace userdata::cloud
