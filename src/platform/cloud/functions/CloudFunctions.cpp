/*
 * Runs the game's cloud functions inside the process, as a handler of a RoutingHttpClient. Open
 * prepares the store, seeding it when empty, and Attach routes requests to Answer, which finds the
 * handler in Entries, parses the parameters into a FunctionCall and runs the handler in a store
 * transaction. Handlers report success through Succeed and failure by throwing a Refusal; either
 * way the caller gets a JSON envelope with a status code. Configured faults can replace, delay or
 * silence an answer. The Require methods and RunningSeason are the checks handlers share, and two
 * of them also write to the store.
 */
#include "platform/cloud/functions/CloudFunctions.h"

#include <charconv>
#include <chrono>

#include <fmt/format.h>

#include "platform/LogSink.h"
#include "platform/TextScramble.h"
#include "platform/WholeFile.h"
#include "platform/cloud/Auth.h"
#include "platform/cloud/CloudFaults.h"
#include "platform/cloud/Database.h"
#include "platform/cloud/functions/FunctionCall.h"
#include "platform/cloud/functions/FunctionStore.h"
#include "platform/http/Url.h"

namespace platform::cloud::functions {

namespace cloud_functions {

constexpr std::string_view kService = "local://cloud/";

int64_t SystemMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The whole text must be a number that fits: "-5" passes, while "", "+5", " 5" and "5x" give
// nothing, as does a value too large for 64 bits.
std::optional<int64_t> WholeNumber(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A version's numbers ("1.2.0" is 1, 2, 0); none for anything but numbers
// joined by ".".
std::optional<std::vector<int64_t>> VersionNumbers(std::string_view version) {
    std::vector<int64_t> numbers;
    while (true) {
        const std::size_t dot = version.find('.');
        const std::string_view part = version.substr(0, dot);
        // At most 9 digits always fit, so the WholeNumber below can be read without a check.
        // "1..2" and "1.2." fail on their empty part.
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        numbers.push_back(*WholeNumber(part));
        if (dot == std::string_view::npos) return numbers;
        version.remove_prefix(dot + 1);
    }
}

// The result is left out for any status but Success, so callers must look at statusCode first.
json::Json Envelope(Status status, const std::string& message, const json::Json& result) {
    json::Json envelope = {{"statusCode", static_cast<int32_t>(status)}, {"message", message}};
    if (status == Status::Success) envelope["result"] = result;
    return envelope;
}

}  // namespace cloud_functions

using namespace cloud_functions;

// Splits "a=1&b=2" into values_. Only the value is percent-decoded, and it starts after the first
// "=", so "a=b=c" gives "b=c". A pair without "=" or without a name is refused, but an empty query
// or one trailing "&" is fine.
FunctionCall::FunctionCall(std::string_view query) {
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) throw Refusal(Status::InvalidParam, "Malformed parameters");
        const auto value = http::PercentDecode(pair.substr(equals + 1));
        if (!value) throw Refusal(Status::InvalidParam, "Malformed parameters");
        // emplace keeps an existing entry and says so, which is how a repeated name is noticed.
        if (!values_.emplace(std::string(pair.substr(0, equals)), *value).second)
            throw Refusal(Status::InvalidParam, fmt::format("Parameter {0} given twice", pair.substr(0, equals)));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
}

// An empty value counts as missing. The reference points into values_, so it is good only as long
// as the call lives.
const std::string& FunctionCall::Text(const char* key) const {
    const auto found = values_.find(key);
    if (found == values_.end() || found->second.empty()) throw Refusal(Status::InvalidParam, fmt::format("Missing parameter {0}", key));
    return found->second;
}

// Both bounds are inclusive. Text that is no number and a number out of range give the same
// refusal.
int64_t FunctionCall::Integer(const char* key, int64_t min, int64_t max) const {
    const auto value = WholeNumber(Text(key));
    if (!value || *value < min || *value > max) throw Refusal(Status::InvalidParam, fmt::format("Invalid parameter {0}", key));
    return *value;
}

// Exactly "True" or "False"; other spellings such as "true" or "1" are refused.
bool FunctionCall::Flag(const char* key) const {
    const std::string& text = Text(key);
    if (text == "True") return true;
    if (text == "False") return false;
    throw Refusal(Status::InvalidParam, fmt::format("Invalid parameter {0}", key));
}

const std::string& FunctionCall::CharacterId(const char* key) const {
    const std::string& id = Text(key);
    if (!IsCharacterIdKey(id)) throw Refusal(Status::InvalidParam, fmt::format("Invalid parameter {0}", key));
    return id;
}

// Accepts three parts joined by "_", the first two not empty and the last a 32-bit number:
// "ab_bob_12" passes, "ab__12" and "ab_bob_" do not. As everything after the second "_" must be
// the number, a name can't contain "_" itself.
bool IsCharacterIdKey(std::string_view id) {
    if (!IsValidDatabaseKey(id)) return false;
    const std::size_t first = id.find('_');
    if (first == std::string_view::npos || first == 0) return false;
    const std::size_t second = id.find('_', first + 1);
    if (second == std::string_view::npos || second == first + 1) return false;
    const std::string_view time = id.substr(second + 1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), value);
    return !time.empty() && error == std::errc() && end == time.data() + time.size();
}

// The one table from the name in a request to its handler. Answer finds nothing that isn't listed
// here, and Keys is built from it.
const std::vector<CloudFunctions::Entry>& CloudFunctions::Entries() {
    static const std::vector<Entry> entries = {
        {"arenaCurrentTimeInMillis", &CloudFunctions::CurrentTimeInMillis},
        {"arenaJoinSeason", &CloudFunctions::ArenaJoinSeason},
        {"arenaFindOpponent", &CloudFunctions::ArenaFindOpponent},
        {"arenaUpdateDuelResult", &CloudFunctions::ArenaUpdateDuelResult},
        {"arenaGetUserMmrRank", &CloudFunctions::ArenaGetUserMmrRank},
        {"arenaGetLeaderboard", &CloudFunctions::ArenaGetLeaderboard},
        {"arenaGetClaimReward", &CloudFunctions::ArenaClaimReward},
        {"arenaGetCurrentSeasonInfo", &CloudFunctions::ArenaGetCurrentSeasonInfo},
        {"arenaGetUserSeasonProgress", &CloudFunctions::ArenaGetUserSeasonProgress},
        {"arenaGetPreviousSeasonId", &CloudFunctions::ArenaGetPreviousSeasonId},
        {"arenaGetUserSeasonProgressesAndRewardStatus", &CloudFunctions::ArenaGetUserSeasonProgressesAndRewardStatus},
        {"arenaGetDivisionLeaderboard", &CloudFunctions::ArenaGetDivisionLeaderboard},
        {"raidGetSeasonData", &CloudFunctions::RaidGetSeasonData},
        {"raidJoinSeason", &CloudFunctions::RaidJoinSeason},
        {"raidFindParty", &CloudFunctions::RaidFindParty},
        {"raidGetUserProgress", &CloudFunctions::RaidGetUserProgress},
        {"raidGetLeaderboard", &CloudFunctions::RaidGetLeaderboard},
        {"raidGetRank", &CloudFunctions::RaidGetRank},
        {"raidGetUpdateBattleResult", &CloudFunctions::RaidGetUpdateBattleResult},
    };
    return entries;
}

const std::vector<std::string_view>& CloudFunctions::Keys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        for (const Entry& entry : Entries()) all.push_back(entry.key);
        return all;
    }();
    return keys;
}

// Gives either a store that is ready to serve or a Failure with its reason. Exceptions from
// seeding and the first start are caught here, so callers need to check only the Result.
engine::Result<std::unique_ptr<CloudFunctions>> CloudFunctions::Open(Options options) {
    auto store = FunctionStore::Open(options.file);
    if (!store.Ok()) return engine::Failure{store.ErrorMessage()};
    std::unique_ptr<CloudFunctions> functions(new CloudFunctions(std::move(options), std::move(store).Value()));
    try {
        // Seeding and both first starts share one transaction, and each failing path leaves before
        // Commit. It is declared after functions, so it also ends before the store it refers to is
        // destroyed.
        FunctionStore::Transaction transaction(*functions->store_);
        const std::filesystem::path& seedFile = functions->options_.seedFile;
        // Only an empty store is seeded, so restarting with the same seed file leaves existing
        // data alone.
        if (!seedFile.empty() && functions->store_->IsEmpty()) {
            const std::optional<std::string> text = ReadWholeFile(seedFile);
            if (!text) return engine::Failure{fmt::format("The cloud seed '{0}' cannot be read", seedFile.string())};
            const json::Json seed = json::Parse(*text);
            functions->LoadSeed(seed);
            Log().Write(LogSink::Level::Info, fmt::format("Cloud seed loaded into the fresh cloud file: {0} bots, {1} players",
                                                          seed["bots"].size(), seed["players"].size()));
        }
        functions->SettleFirstStart("arena", functions->options_.arena);
        functions->SettleFirstStart("raid", functions->options_.raid);
        transaction.Commit();
    } catch (const std::exception& error) {
        return engine::Failure{fmt::format("The cloud's functions cannot start: {0}", error.what())};
    }
    return functions;
}

// The later initializers read options_, not the moved-from parameter, so options_ has to be
// declared before clock_ and random_. A clock given in the options replaces the system time for
// every season check; a seed other than 0 makes the duel ids repeatable.
CloudFunctions::CloudFunctions(Options options, std::unique_ptr<FunctionStore> store)
    : options_(std::move(options)), store_(std::move(store)), clock_(options_.clock ? options_.clock : SystemMillis),
      random_(options_.seed != 0 ? options_.seed : std::random_device{}()) {}

CloudFunctions::~CloudFunctions() = default;

void CloudFunctions::Attach(http::RoutingHttpClient& client) {
    // The handler keeps a bare pointer to this object, which must therefore outlive the client's
    // use of it.
    client.Handle("cloud", [this](const http::HttpRequest& request) { return Answer(request); });
}

// Takes one request from URL to reply. An unknown address or function gets a 404 without an
// envelope; from there on, failures of the handler are reported inside the envelope.
http::RoutingHttpClient::LocalReply CloudFunctions::Answer(const http::HttpRequest& request) {
    std::string_view rest = request.url;
    if (rest.substr(0, kService.size()) != kService) return {404, "", "Not a cloud function"};
    rest.remove_prefix(kService.size());
    const std::size_t mark = rest.find('?');
    const std::string_view key = rest.substr(0, mark);
    const std::string_view query = mark == std::string_view::npos ? std::string_view() : rest.substr(mark + 1);
    const Entry* entry = nullptr;
    for (const Entry& candidate : Entries())
        if (candidate.key == key) entry = &candidate;
    if (entry == nullptr) return {404, "", "No such cloud function"};
    const FunctionFault* fault = nullptr;
    if (options_.faults != nullptr)
        if (const auto forced = options_.faults->functions.find(key); forced != options_.faults->functions.end()) fault = &forced->second;
    // A fault may only delay or silence the reply. Then Forced gives nothing and the handler still
    // runs, with those two settings already on the reply.
    const std::optional<http::RoutingHttpClient::LocalReply> forced = fault ? Forced(*fault) : std::nullopt;
    http::RoutingHttpClient::LocalReply reply = forced.value_or(http::RoutingHttpClient::LocalReply{});
    if (fault) {
        reply.delayPolls = fault->delayPolls;
        reply.silent = fault->silent;
    }
    // Leaves before any handler runs, so a forced answer changes nothing in the store.
    if (forced) return reply;
    Status status = Status::Success;
    std::string message;
    json::Json result;
    try {
        // The duel's report comes scrambled in the body.
        const std::string form = request.method == http::HttpMethod::Post ? Scramble(request.body) : std::string(query);
        // For a Post the parameters come from the body alone, and a query in its URL is ignored.
        // Parsing happens inside the try, so malformed parameters become an ordinary refusal.
        FunctionCall call(form);
        // A handler that throws skips Commit, so handlers may refuse after a write such as the
        // ownership claim in RequireOwner. The answer is taken over only after Commit has gone
        // through.
        FunctionStore::Transaction transaction(*store_);
        (this->*entry->handler)(call);
        transaction.Commit();
        message = call.message;
        result = std::move(call.result);
    } catch (const Refusal& refusal) {
        // A refusal's status and text are meant for the caller. Other exceptions are logged with
        // their detail, and the caller sees just "Internal error".
        status = refusal.status;
        message = refusal.what();
    } catch (const std::exception& error) {
        Log().Write(LogSink::Level::Error, fmt::format("Cloud function {0} failed: {1}", key, error.what()));
        status = Status::Internal;
        message = "Internal error";
    }
    reply.text = json::Dump(Envelope(status, message, result));
    return reply;
}

std::optional<http::RoutingHttpClient::LocalReply> CloudFunctions::Forced(const FunctionFault& fault) {
    using Reply = http::RoutingHttpClient::LocalReply;
    // A transport failure wins over a forced status. An error text without an HTTP status of 400
    // or more is sent as 500.
    if (!fault.error.empty() || fault.httpStatus >= 400) return Reply{fault.httpStatus >= 400 ? fault.httpStatus : 500, "", fault.error};
    // The request itself succeeds with 200 here; the forced code is found only in the envelope.
    if (fault.status != 0) return Reply{200, json::Dump(Envelope(static_cast<Status>(fault.status), "Forced status", nullptr)), ""};
    return std::nullopt;
}

// Also writes: a character without an owner is claimed for the signed-in user, and from then on
// other users are refused for it.
void CloudFunctions::RequireOwner(const std::string& charId) {
    const AuthUser* user = options_.auth ? options_.auth->CurrentUser() : nullptr;
    if (user == nullptr) throw Refusal(Status::NotEligible, "Not signed in");
    const std::string owner = store_->OwnerOf(charId);
    if (owner.empty()) store_->ClaimOwner(charId, user->userId);
    else if (owner != user->userId) throw Refusal(Status::NotEligible, "The character belongs to another user");
}

void CloudFunctions::RequireVersion(const std::string& clientVersion) const {
    const auto version = VersionNumbers(clientVersion);
    if (!version) throw Refusal(Status::InvalidGameVersion, "Invalid game version");
    if (options_.minClientVersion.empty()) return;
    const auto lowest = VersionNumbers(options_.minClientVersion);
    // The lists compare number by number, so 1.10.0 is above 1.9.5, which a comparison of the
    // texts would get wrong. A shorter version that otherwise matches is the lower one: 1.2 is
    // below 1.2.0.
    if (lowest && *version < *lowest) throw Refusal(Status::UnsupportedGameVersion, "Unsupported game version");
}

// For handlers that change a season's data: it refuses during the gap between seasons and records
// the running season's id and times in the store. Handlers that only read call At themselves and
// so keep answering in the gap.
SeasonSchedule::Moment CloudFunctions::RunningSeason(const char* feature, const SeasonSchedule& schedule) {
    const SeasonSchedule::Moment moment = schedule.At(clock_.Now());
    if (moment.inGap) throw Refusal(Status::SeasonUnderTransition, "Season under transition");
    store_->KeepSeason(feature, moment.seasonId, moment.startMs, moment.endMs);
    return moment;
}

// Two random numbers, each padded with zeros to 16 hex digits, so the ids have one fixed length of
// 32.
std::string CloudFunctions::NewDuelId() { return fmt::format("{:016x}{:016x}", random_(), random_()); }

// Used in both directions, on the opponent sent out and on the report coming in, with the one key
// from the options.
std::string CloudFunctions::Scramble(std::string_view text) const { return ScrambleUtf16Units(text, options_.scrambleKey); }

void CloudFunctions::CurrentTimeInMillis(FunctionCall& call) { call.Succeed({{"value", clock_.Now()}}); }

}  // namespace platform::cloud::functions
