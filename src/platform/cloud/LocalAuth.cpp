/*
 * Signs users in against accounts held in memory and, when a file is given, kept in it as JSON. An
 * operation first asks Forced for an outcome set by the faults, then checks its input, changes
 * accounts and the signed-in user, and passes the result to Answer, which posts it to the
 * main-thread queue. The state has therefore already changed when a callback runs. Social and
 * games credentials carry tokens that TokenRegistry turns back into a subject, and the accounts
 * are searched by that subject. Passwords are stored as salted PBKDF2 hashes.
 */
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/LogSink.h"
#include "platform/TextCase.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/CloudFaults.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/json/Json.h"

namespace platform::cloud {
namespace {

struct AuthErrorKind {
    AuthErrorCode code;
    std::string_view name;
    std::string_view description;
};

// AuthResult::Failed uses the row it finds without a null test, so a code passed to it needs a row
// here.
constexpr AuthErrorKind kAuthErrorKinds[] = {
    {AuthErrorCode::AccountExistsWithDifferentCredentials, "AccountExistsWithDifferentCredentials",
     "The account already signs in with another credential of that kind"},
    {AuthErrorCode::EmailAlreadyInUse, "EmailAlreadyInUse", "The e-mail address is already in use"},
    {AuthErrorCode::CredentialAlreadyInUse, "CredentialAlreadyInUse", "The credential already belongs to another account"},
    {AuthErrorCode::InvalidCredential, "InvalidCredential", "The credential is not valid or has expired"},
    {AuthErrorCode::UserNotFound, "UserNotFound", "No account has that e-mail address"},
    {AuthErrorCode::WrongPassword, "WrongPassword", "The password is wrong"},
    {AuthErrorCode::NoSignedInUser, "NoSignedInUser", "Nobody is signed in"},
    {AuthErrorCode::InvalidEmail, "InvalidEmail", "The e-mail address is not valid"},
    {AuthErrorCode::MissingPassword, "MissingPassword", "The password is empty"},
};

const AuthErrorKind* FindAuthErrorKind(int code) {
    for (const AuthErrorKind& kind : kAuthErrorKinds)
        if (static_cast<int>(kind.code) == code) return &kind;
    return nullptr;
}

// Applies to newly set passwords; the count is stored with each account, so changing it leaves
// existing hashes verifiable.
constexpr int kPasswordIterations = 100000;
// Salt and hash are kept as hex text, two characters a byte: 32 characters of salt and 64 of hash.
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

// Draws 28 characters from a 62-character alphabet, with indexes 0 to 61 because the distribution
// includes both ends. The id is not compared with existing accounts; uniqueness rests on the size
// of the random space.
std::string NewUserId() {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string id(28, ' ');
    for (char& c : id) c = kAlphabet[pick(device)];
    return id;
}

// The salt goes in as its hex characters, not as the bytes they stand for. Decoding it first would
// give other hashes and lock out every stored password.
std::string Pbkdf2PasswordHash(std::string_view password, std::string_view saltHex, int iterations) {
    std::array<unsigned char, kHashBytes> hash{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(saltHex.data()), static_cast<int>(saltHex.size()),
                          iterations, EVP_sha256(), static_cast<int>(hash.size()), hash.data()) != 1)
        throw Error("The password could not be hashed");
    std::string hex;
    for (unsigned char byte : hash) hex += fmt::format("{0:02x}", byte);
    return hex;
}

// Asks for exactly one "@" with text on both sides and no space, tab or line break. "a@b" passes,
// while "@b", "a@" and "a@b@c" fail; a dot in the domain is not required.
bool IsEmailAddress(std::string_view email) {
    const auto at = email.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < email.size() && email.find('@', at + 1) == std::string_view::npos &&
           email.find_first_of(" \t\r\n") == std::string_view::npos;
}

// Puts the kind in front, so that the same subject from two issuers stays apart: subject "42"
// becomes "social:42" or "games:42". These texts are stored in the accounts file, and
// LinkWithCredential relies on the part up to the colon, so the format has to stay stable.
std::string LinkedSubjectText(Credential::Kind kind, std::string_view subject) {
    return fmt::format("{0}:{1}", kind == Credential::Kind::Social ? "social" : "games", subject);
}

}  // namespace

// Gives twice as many characters as bytes asked for, and throws rather than return weak text when
// the generator fails.
std::string RandomHexText(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) throw Error("The system gave no random bytes");
    std::string hex;
    for (unsigned char byte : raw) hex += fmt::format("{0:02x}", byte);
    return hex;
}

std::string_view AuthErrorKindName(int code) {
    const AuthErrorKind* kind = FindAuthErrorKind(code);
    return kind ? kind->name : "Unknown";
}

// Carries the error twice: as the fault's texts and as a number with its name in the errors list.
// The code must be one listed in kAuthErrorKinds.
AuthResult AuthResult::Failed(AuthErrorCode code) {
    const AuthErrorKind* kind = FindAuthErrorKind(static_cast<int>(code));
    AuthResult result(TaskResult::Faulted(fmt::format("The sign-in failed ({0})", kind->name), "at LocalAuth",
                                          std::string(kind->description), "at the local cloud's sign-in"));
    result.errors.push_back({static_cast<int>(code), std::string(kind->name)});
    return result;
}

TokenRegistry::TokenRegistry(std::function<int64_t()> clockMs) : clockMs_(std::move(clockMs)) {}

// Without a given clock this is a steady clock, whose values mean nothing as calendar time but do
// not jump when the system time is set.
int64_t TokenRegistry::Now() const {
    if (clockMs_) return clockMs_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Clears out expired tokens before adding one, so the list does not grow with every token ever
// issued. A token issued at 1000 with a lifetime of 500 is accepted at 1499 and refused from 1500
// on.
std::string TokenRegistry::Issue(Issuer issuer, std::string subject, int64_t lifetimeMs) {
    const int64_t now = Now();
    std::erase_if(issued_, [now](const Issued& issued) { return issued.expiresAtMs <= now; });
    std::string token = RandomHexText(24);
    issued_.push_back({issuer, token, std::move(subject), now + lifetimeMs});
    return token;
}

// Looking a token up does not use it up; it can be presented again until it expires. The issuer
// has to match too, so a games token does not pass as a social one.
std::optional<std::string> TokenRegistry::SubjectOf(Issuer issuer, std::string_view token) const {
    const int64_t now = Now();
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides; its running time does not depend on where they differ.
    for (const Issued& issued : issued_)
        if (issued.issuer == issuer && issued.expiresAtMs > now && issued.token.size() == token.size() &&
            CRYPTO_memcmp(issued.token.data(), token.data(), token.size()) == 0)
            return issued.subject;
    return std::nullopt;
}

// The kept users: id, e-mail with its salted password hash, and the social
// and games users linked to it.
class LocalAuth::Accounts {
public:
    // One user. An empty hash means that no password is set, an empty email that none is linked;
    // linked holds texts made by LinkedSubjectText.
    struct Account {
        std::string userId;
        std::string email;
        std::string salt;
        std::string hash;
        int iterations = kPasswordIterations;
        std::vector<std::string> linked;
    };

    // With an empty path, or a folder that does not open, folder_ stays null: accounts then live
    // in memory and Save does nothing. Load needs both folder_ and name_, so it comes last.
    explicit Accounts(const std::filesystem::path& file) {
        if (file.empty()) return;
        auto opened = engine::PersistentFolder::Open(file.parent_path());
        if (!opened.Ok()) {
            Log().Write(LogSink::Level::Error, fmt::format("The sign-in keeps no users: {0}", opened.ErrorMessage()));
            return;
        }
        folder_ = std::move(opened).Value();
        name_ = file.filename().string();
        Load();
    }

    // Ignores letter case, so addresses differing only in case count as one. Accounts without an
    // e-mail are skipped, or an empty search text would match the first of them.
    Account* ByEmail(std::string_view email) {
        const std::string lowered = LowerCaseText(email);
        for (Account& account : accounts_)
            if (!account.email.empty() && LowerCaseText(account.email) == lowered) return &account;
        return nullptr;
    }
    Account* ById(std::string_view userId) {
        for (Account& account : accounts_)
            if (account.userId == userId) return &account;
        return nullptr;
    }
    Account* ByLinked(std::string_view subject) {
        for (Account& account : accounts_)
            if (std::find(account.linked.begin(), account.linked.end(), subject) != account.linked.end()) return &account;
        return nullptr;
    }

    // The reference, like the pointers from the searches above, holds until the next Add, which
    // may move the vector's elements.
    Account& Add(Account account) {
        accounts_.push_back(std::move(account));
        return accounts_.back();
    }

    // Makes a fresh salt each time, so equal passwords give different hashes. The caller has to
    // Save afterwards.
    static void SetPassword(Account& account, std::string_view password) {
        account.salt = RandomHexText(kSaltBytes);
        account.iterations = kPasswordIterations;
        account.hash = Pbkdf2PasswordHash(password, account.salt, account.iterations);
    }
    // An account without a password matches nothing, not even an empty password. The hash is
    // recomputed with the account's own salt and iteration count.
    static bool PasswordMatches(const Account& account, std::string_view password) {
        if (account.hash.empty()) return false;
        const std::string hash = Pbkdf2PasswordHash(password, account.salt, account.iterations);
        return hash.size() == account.hash.size() && CRYPTO_memcmp(hash.data(), account.hash.data(), hash.size()) == 0;
    }

    // Rewrites the whole list. A failed write is logged and not reported to the caller, so the
    // change holds in memory and the sign-in still succeeds.
    void Save() {
        if (!folder_) return;
        json::Json users = json::Json::array();
        for (const Account& account : accounts_)
            users.push_back({{"userId", account.userId},
                             {"email", account.email},
                             {"salt", account.salt},
                             {"hash", account.hash},
                             {"iterations", account.iterations},
                             {"linked", account.linked}});
        const auto written = folder_->WriteTextAtomic(name_, json::Dump({{"users", users}}), engine::FileAccess::OwnerOnly);
        if (!written.Ok())
            Log().Write(LogSink::Level::Error, fmt::format("The sign-in's users were not kept: {0}", written.ErrorMessage()));
    }

private:
    // A missing file simply means no users yet. The file is taken whole or not at all: one bad
    // entry rejects all of it.
    void Load() {
        if (!folder_->Exists(name_)) return;
        try {
            const auto text = folder_->ReadText(name_);
            if (!text.Ok()) throw Error(text.ErrorMessage());
            const json::Json tree = json::Parse(text.Value());
            for (const json::Json& user : tree.at("users")) {
                Account account{user.at("userId").get<std::string>(), user.at("email").get<std::string>(),
                                user.at("salt").get<std::string>(),   user.at("hash").get<std::string>(),
                                user.at("iterations").get<int>(),     user.at("linked").get<std::vector<std::string>>()};
                // An empty id could not be told apart from other broken entries, and PBKDF2 needs
                // at least one iteration.
                if (account.userId.empty() || account.iterations < 1) throw Error("a user without id or iterations");
                accounts_.push_back(std::move(account));
            }
        } catch (const std::exception& error) {
            // Drops the users read before the bad one; otherwise the next Save would write a
            // partial list as if it were complete.
            accounts_.clear();
            KeepAside(error.what());
        }
    }

    // Keeps a file of users that does not read beside it before anything
    // new is written over it; when that fails, nothing is written this run.
    void KeepAside(std::string_view why) {
        auto kept = folder_->MoveAside(name_, kUnreadableMark);
        if (kept.Ok()) {
            Log().Write(LogSink::Level::Error,
                        fmt::format("The sign-in's users in {0} are not read ({1}); the file was kept aside as {2} and "
                                    "the sign-in starts without them",
                                    name_, why, kept.Value()));
            return;
        }
        Log().Write(LogSink::Level::Error,
                    fmt::format("The sign-in's users in {0} are not read ({1}) and the file could not be kept aside ({2}); "
                                "the sign-in keeps no users this run",
                                name_, why, kept.ErrorMessage()));
        // Save returns early on a null folder_, which protects the file still lying there from
        // being overwritten.
        folder_.reset();
    }

    std::unique_ptr<engine::PersistentFolder> folder_;
    std::string name_;
    std::vector<Account> accounts_;
};

// The queue is dereferenced here and must not be null; faults and tokens may be. The accounts file
// is read during construction.
LocalAuth::LocalAuth(Options options)
    : queue_(*options.queue),
      faults_(std::move(options.faults)),
      role_(options.role),
      tokens_(options.tokens),
      accounts_(std::make_unique<Accounts>(options.accountsFile)) {}

LocalAuth::~LocalAuth() = default;

// An empty return means go on as normal. The order decides when several faults are set:
// unavailable beats cancelled, cancelled beats faulted, faulted beats incomplete. Callers ask
// before touching anything, so a forced outcome leaves accounts and the signed-in user as they
// were.
std::optional<AuthResult> LocalAuth::Forced() const {
    if (!faults_) return std::nullopt;
    if (faults_->unavailable) return AuthResult(TaskResult::Faulted(std::string(CloudFaults::kUnavailable)));
    if (faults_->cancelSignIns) return AuthResult(TaskResult::Cancelled());
    if (faults_->faultSignIns)
        return AuthResult(TaskResult::Faulted(std::string(CloudFaults::kForcedFault), "at LocalAuth",
                                              std::string(CloudFaults::kForcedInnerFault), "at the local cloud's sign-in"));
    if (faults_->leaveSignInsIncomplete) return AuthResult(TaskResult::NotCompleted());
    return std::nullopt;
}

// Without a callback the result is dropped, though the operation's effects stay. The delay applies
// to ordinary answers as well as forced ones.
void LocalAuth::Answer(AuthResult result, Callback done) {
    if (!done) return;
    const int delay = faults_ ? faults_->delayTicks : 0;
    engine::PostAfterDrains(queue_, delay, [done = std::move(done), result = std::move(result)] { done(result); });
}

// Replaces whoever was signed in; the default AuthResult it returns stands for success.
AuthResult LocalAuth::SignInAs(std::string userId, std::string providerId, std::string email) {
    user_ = AuthUser{std::move(userId), std::move(providerId), "", std::move(email)};
    return AuthResult();
}

// Empty when there is no token registry, no token, or the token is unknown, expired or from the
// other issuer. Callers report all of these as InvalidCredential.
std::optional<std::string> LocalAuth::SubjectOf(const Credential& credential) const {
    if (!tokens_ || credential.token.empty()) return std::nullopt;
    const auto issuer = credential.kind == Credential::Kind::Social ? TokenRegistry::Issuer::Social : TokenRegistry::Issuer::Games;
    const auto subject = tokens_->SubjectOf(issuer, credential.token);
    if (!subject) return std::nullopt;
    return LinkedSubjectText(credential.kind, *subject);
}

void LocalAuth::SignInAnonymously(Callback done) {
    if (auto forced = Forced()) return Answer(std::move(*forced), std::move(done));
    // Somebody already signed in, by whatever means, keeps their id. A new anonymous id gets no
    // account and is not saved; LinkWithCredential adds the account under that same id later.
    if (!user_) user_ = AuthUser{NewUserId(), kProviderId, "", ""};
    Answer(AuthResult(), std::move(done));
}

void LocalAuth::SignInWithCredential(Credential credential, Callback done) {
    // Handed on before Forced is asked, since the e-mail sign-in asks it itself.
    if (credential.kind == Credential::Kind::Email)
        return SignInWithEmailAndPassword(std::move(credential.email), std::move(credential.password), std::move(done));
    if (auto forced = Forced()) return Answer(std::move(*forced), std::move(done));
    const auto subject = SubjectOf(credential);
    if (!subject) return Answer(AuthResult::Failed(AuthErrorCode::InvalidCredential), std::move(done));
    Accounts::Account* account = accounts_->ByLinked(*subject);
    // The first sign-in with a valid token creates the account, and later ones find it by subject.
    // It is saved at once, so the subject leads to the same user id after a restart.
    if (!account) {
        account = &accounts_->Add({NewUserId(), "", "", "", kPasswordIterations, {*subject}});
        accounts_->Save();
    }
    const char* provider = credential.kind == Credential::Kind::Social ? kSocialProviderId : kProviderId;
    Answer(SignInAs(account->userId, provider, account->email), std::move(done));
}

// The checks run from form to address to password, and the first that fails names the error.
void LocalAuth::SignInWithEmailAndPassword(std::string email, std::string password, Callback done) {
    if (auto forced = Forced()) return Answer(std::move(*forced), std::move(done));
    if (!IsEmailAddress(email)) return Answer(AuthResult::Failed(AuthErrorCode::InvalidEmail), std::move(done));
    const Accounts::Account* account = accounts_->ByEmail(email);
    if (!account) return Answer(AuthResult::Failed(AuthErrorCode::UserNotFound), std::move(done));
    if (!Accounts::PasswordMatches(*account, password))
        return Answer(AuthResult::Failed(AuthErrorCode::WrongPassword), std::move(done));
    Answer(SignInAs(account->userId, kProviderId, account->email), std::move(done));
}

// The e-mail is stored as typed, but the duplicate check ignores case. Success also signs the new
// user in, replacing the current one.
void LocalAuth::CreateUserWithEmailAndPassword(std::string email, std::string password, Callback done) {
    if (auto forced = Forced()) return Answer(std::move(*forced), std::move(done));
    if (!IsEmailAddress(email)) return Answer(AuthResult::Failed(AuthErrorCode::InvalidEmail), std::move(done));
    if (password.empty()) return Answer(AuthResult::Failed(AuthErrorCode::MissingPassword), std::move(done));
    if (accounts_->ByEmail(email)) return Answer(AuthResult::Failed(AuthErrorCode::EmailAlreadyInUse), std::move(done));
    Accounts::Account account{NewUserId(), email, "", "", kPasswordIterations, {}};
    Accounts::SetPassword(account, password);
    const Accounts::Account& added = accounts_->Add(std::move(account));
    accounts_->Save();
    Answer(SignInAs(added.userId, kProviderId, added.email), std::move(done));
}

void LocalAuth::LinkWithCredential(Credential credential, Callback done) {
    if (auto forced = Forced()) return Answer(std::move(*forced), std::move(done));
    if (!user_) return Answer(AuthResult::Failed(AuthErrorCode::NoSignedInUser), std::move(done));
    // Null for an anonymous user who has linked nothing yet; the account is then added below,
    // after the checks have passed, so a refused link leaves no empty account behind.
    Accounts::Account* own = accounts_->ById(user_->userId);
    if (credential.kind == Credential::Kind::Email) {
        if (!IsEmailAddress(credential.email)) return Answer(AuthResult::Failed(AuthErrorCode::InvalidEmail), std::move(done));
        if (credential.password.empty()) return Answer(AuthResult::Failed(AuthErrorCode::MissingPassword), std::move(done));
        const Accounts::Account* holder = accounts_->ByEmail(credential.email);
        // When own is null, any holder is somebody else, so the comparison covers that case as
        // well.
        if (holder && holder != own) return Answer(AuthResult::Failed(AuthErrorCode::EmailAlreadyInUse), std::move(done));
        // An account with an e-mail is refused even when the same address is given again, so
        // linking cannot change a password.
        if (own && !own->email.empty())
            return Answer(AuthResult::Failed(AuthErrorCode::AccountExistsWithDifferentCredentials), std::move(done));
        if (!own) own = &accounts_->Add({user_->userId, "", "", "", kPasswordIterations, {}});
        own->email = credential.email;
        Accounts::SetPassword(*own, credential.password);
        user_->email = own->email;
        accounts_->Save();
        return Answer(AuthResult(), std::move(done));
    }
    const auto subject = SubjectOf(credential);
    if (!subject) return Answer(AuthResult::Failed(AuthErrorCode::InvalidCredential), std::move(done));
    const Accounts::Account* holder = accounts_->ByLinked(*subject);
    if (holder && holder != own) return Answer(AuthResult::Failed(AuthErrorCode::CredentialAlreadyInUse), std::move(done));
    // Linking a credential the user already has succeeds and changes nothing.
    if (holder) return Answer(AuthResult(), std::move(done));
    // Keeps the kind with its colon: "games:42" gives "games:". An account holds one subject per
    // kind, so a user with "games:42" may add a social one but not "games:43". The prefix is a
    // view into subject, which outlives its use here.
    const std::string_view prefix = std::string_view(*subject).substr(0, subject->find(':') + 1);
    if (own && std::any_of(own->linked.begin(), own->linked.end(), [prefix](const std::string& s) { return s.starts_with(prefix); }))
        return Answer(AuthResult::Failed(AuthErrorCode::AccountExistsWithDifferentCredentials), std::move(done));
    // Using the signed-in id for the new account lets an anonymous user keep that id when signing
    // in with this credential later.
    if (!own) own = &accounts_->Add({user_->userId, "", "", "", kPasswordIterations, {}});
    own->linked.push_back(*subject);
    accounts_->Save();
    Answer(AuthResult(), std::move(done));
}

}  // namespace platform::cloud
