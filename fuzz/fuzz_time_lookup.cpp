// The answers of the time look-up the game makes at start-up: the input's
// first line is the country look-up's answer, the rest the time-zone
// service's. Each look-up answers once, read or failed after all its
// attempts; a country read has its fields trimmed and, written back as an
// answer, reads again the same; the time request it leads to carries the
// zone percent-encoded, so the answer cannot add to the address. A time read
// written back reads again the same, and from it on the game clock is that
// time (within the calendar); a time that does not read leaves the device
// clock.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzHttp.h"
#include "app/time/GetCountryApi.h"
#include "app/time/GetTimeFromServerCmd.h"
#include "app/time/GetUtcTimeApi.h"
#include "core/routines/KRELCoroutiner.h"
#include "helpers/TimeUtils.h"
#include "platform/TextTrim.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/http/Url.h"
#include "platform/json/Json.h"
#include "userdata/records/ShellRecords.h"

namespace {

constexpr const char* kCountryBase = "local://geo";
constexpr const char* kTimeBase = "local://tz";
constexpr const char* kKey = "K3Y";
constexpr const char* kCountryUrl = "local://geo/json?fields=country,countryCode,timezone";
constexpr std::string_view kTimeUrlStart = "local://tz/v2.1/get-time-zone?key=K3Y&format=json&by=zone&zone=";
constexpr int64_t kDeviceMs = 1'700'000'000'000;

platform::engine::ManualWallClock wall{kDeviceMs};
platform::engine::ManualMonotonicClock realTime;

// A look-up's answers: the call backs it made, in order.
template <class Result>
using Answers = std::vector<std::optional<Result>>;

template <class Result>
auto Collect(Answers<Result>& answers) {
    return [&answers](bool success, std::optional<Result> result) {
        fuzz::Expect(success == result.has_value(), "a look-up that succeeds hands over its result, and only then");
        answers.push_back(std::move(result));
    };
}

// Runs the shared routines, one second a frame, until every attempt of both
// look-ups is over, then ends them.
template <class Start>
void RunLookups(fuzz::AnsweringHttpClient& http, Start start) {
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    core::KRELCoroutiner::UseTime(time);
    start();
    for (int frame = 0; frame < 40; ++frame) {
        time.Advance(1.0);
        http.Poll();
        core::KRELCoroutiner::Host().ResumeFrame();
    }
    core::KRELCoroutiner::DestroyHost();
}

std::optional<userdata::CountryInfo> ReadCountry(const std::string& answer) {
    fuzz::AnsweringHttpClient http;
    http.Answer(kCountryUrl, answer);
    Answers<userdata::CountryInfo> answers;
    RunLookups(http, [&] { app::GetCountryApi::Start(http, kCountryBase, Collect(answers)); });
    fuzz::Expect(answers.size() == 1, "the country look-up answers once");
    const std::size_t attempts = answers[0] ? 1 : app::GetCountryApi::kAttempts;
    fuzz::Expect(http.Sent().size() == attempts, "the country look-up asks until an answer reads, three times at most");
    return answers[0];
}

std::optional<app::UtcTimeInfo> ReadTime(const std::string& zone, const std::string& answer) {
    fuzz::AnsweringHttpClient http;
    const std::string url = std::string(kTimeUrlStart) + platform::http::PercentEncode(zone);
    http.Answer(url, answer);
    Answers<app::UtcTimeInfo> answers;
    RunLookups(http, [&] { app::GetUtcTimeApi::Start(http, kTimeBase, kKey, zone, Collect(answers)); });
    fuzz::Expect(answers.size() == 1, "the time look-up answers once");
    const std::size_t attempts = answers[0] ? 1 : app::GetUtcTimeApi::kAttempts;
    fuzz::Expect(http.Sent().size() == attempts, "the time look-up asks until an answer reads, five times at most");
    return answers[0];
}

bool Unreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The query value back from its percent-encoded form; none when it holds a
// byte the encoding never writes.
std::optional<std::string> PercentDecoded(std::string_view encoded) {
    std::string text;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (Unreserved(encoded[at])) {
            text += encoded[at];
            continue;
        }
        if (encoded[at] != '%' || encoded.size() - at < 3) return std::nullopt;
        const int high = HexDigit(encoded[at + 1]);
        const int low = HexDigit(encoded[at + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return text;
}

// Whether the answer's field is exactly that whole number (a whole number
// written with a fraction counts).
bool HoldsNumber(const platform::json::Json& answer, const char* key, int64_t number) {
    const auto value = answer.find(key);
    if (value == answer.end() || !value->is_number()) return false;
    if (value->is_number_float()) return value->get<double>() == static_cast<double>(number);
    if (value->is_number_unsigned()) return number >= 0 && value->get<uint64_t>() == static_cast<uint64_t>(number);
    return value->get<int64_t>() == number;
}

void CheckCountry(const userdata::CountryInfo& info) {
    fuzz::Expect(info.hasFound, "a country read counts as found");
    for (const std::string* field : {&info.CountryName, &info.CountryCode, &info.timeZone}) {
        fuzz::Expect(platform::TrimmedText(*field) == *field, "a country read has its fields trimmed");
    }
    platform::json::Json written = platform::json::Json::object();
    written["country"] = info.CountryName;
    written["countryCode"] = info.CountryCode;
    written["timezone"] = info.timeZone;
    const auto again = ReadCountry(platform::json::Dump(written));
    fuzz::Expect(again && again->CountryName == info.CountryName && again->CountryCode == info.CountryCode &&
                     again->timeZone == info.timeZone,
                 "a country written back as an answer reads again the same");
}

// The game's own chain from the country read: the time request it sends,
// and the clock it leaves.
void CheckClockFollows(const userdata::CountryInfo& info, const std::string& answer) {
    fuzz::AnsweringHttpClient http;
    http.Answer(std::string(kTimeUrlStart) + platform::http::PercentEncode(info.timeZone), answer);
    const app::TimeLookupSettings settings{kCountryBase, kTimeBase, kKey};
    RunLookups(http, [&] { app::GetTimeFromServerCmd::ValidateCurrentTime(http, settings, info); });
    fuzz::Expect(!http.Sent().empty() && http.Sent()[0].starts_with(kTimeUrlStart),
                 "the time request goes to the time-zone service with the key");
    const auto zone = PercentDecoded(std::string_view(http.Sent()[0]).substr(kTimeUrlStart.size()));
    fuzz::Expect(zone == info.timeZone, "the time request names the zone read, percent-encoded, and nothing more");

    const auto time = ReadTime(info.timeZone, answer);
    const int64_t clockSeconds = helpers::TimeUtils::CurrentTime().SecondsSince1970();
    helpers::TimeUtils::SetTimeStamp(0);
    if (!time || time->timestamp < 1) {
        fuzz::Expect(clockSeconds == kDeviceMs / 1000, "a time that does not read leaves the device clock");
        if (!time) return;
    } else {
        const int64_t latest = helpers::DateTime::MaxValue().SecondsSince1970();
        fuzz::Expect(clockSeconds == std::min(time->timestamp, latest), "the game clock follows the time read");
    }
    const platform::json::Json read = platform::json::Parse(answer);
    fuzz::Expect(HoldsNumber(read, "timestamp", time->timestamp) && HoldsNumber(read, "gmtOffset", time->gmtOffset),
                 "a time read holds the answer's whole numbers exactly");
    platform::json::Json written = platform::json::Json::object();
    written["status"] = "OK";
    written["gmtOffset"] = time->gmtOffset;
    written["timestamp"] = time->timestamp;
    const auto again = ReadTime(info.timeZone, platform::json::Dump(written));
    fuzz::Expect(again && again->timestamp == time->timestamp && again->gmtOffset == time->gmtOffset,
                 "a time written back as an answer reads again the same");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    helpers::TimeUtils::SetClocks(&wall, &realTime);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const std::size_t lineEnd = input.find('\n');
    const std::string country(input.substr(0, lineEnd));
    const std::string time(lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1));

    const auto info = ReadCountry(country);
    if (!info) return 0;
    CheckCountry(*info);
    CheckClockFollows(*info, time);
    return 0;
}
