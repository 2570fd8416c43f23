/*
 * Polls a geolocation service until the account's record holds a country code. Start checks that a
 * look-up is possible and launches Poll, which launches a separate AskOnce for each attempt;
 * AskOnce waits for the transfer and passes its text to Store. The routines share no state but the
 * record: Store writes the code there, and Poll sees it on its next round and stops.
 */
#include "features/online/CountryDetection.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/TextTrim.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Json.h"
#include "platform/settings/Settings.h"
#include "platform/webapi/GeolocationSettings.h"
#include "userdata/records/OnlineServiceRecords.h"

namespace features {

namespace {

using RecordSource = std::function<userdata::InterstitialData*()>;

// The parameters are taken by value because the routine outlives the call that starts it; its own
// copies stay valid across every wait, where references could dangle.
core::Routine AskOnce(std::shared_ptr<platform::http::HttpClient> http, std::string url, RecordSource record) {
    const auto transfer = http->Send(platform::http::HttpRequest{url});
    while (!transfer->IsDone()) co_await core::WaitFrames{1};
    if (!transfer->Error().empty()) {
        core::DLog::LogError(fmt::format("The country look-up failed: {0}", transfer->Error()));
        co_return;
    }
    // The record is fetched after the transfer has ended, so no pointer into the account is held
    // over the wait. With no account by then, the answer is dropped.
    if (userdata::InterstitialData* data = record()) CountryDetection::Store(transfer->Text(), *data);
}

// Several look-ups may be in flight when the service answers slowly; each
// one that reads writes both fields, the last one winning.
core::Routine Poll(std::shared_ptr<platform::http::HttpClient> http, std::string url, RecordSource record) {
    while (true) {
        const userdata::InterstitialData* data = record();
        if (data == nullptr) {
            core::DLog::LogError("No account to store the country in: no interstitial can show");
            co_return;
        }
        if (!data->countryCode.empty()) {
            core::DLog::Log("Got countryCode, break the loop");
            co_return;
        }
        core::DLog::Log("Havent got countryCode, call API again");
        // Runs as its own routine, so a slow answer does not delay the next attempt. If the first
        // answer takes 4 s, requests go out at 0 s and 3 s, and the check at 6 s finds the code
        // and ends the loop.
        core::KRELCoroutiner::StartCoroutine(AskOnce(http, url, record), true);
        co_await core::WaitSeconds{CountryDetection::kRetrySeconds};
    }
}

}  // namespace

std::string CountryDetection::ServiceBase(const platform::Settings* settings) {
    // Consent that was never set counts as refused.
    if (settings == nullptr || !settings->Switch(platform::webapi::kGeolocationConsentSetting).value_or(false)) return {};
    return settings->Text(platform::webapi::kGeolocationBaseSetting).value_or("");
}

void CountryDetection::Start(std::shared_ptr<platform::http::HttpClient> http, const std::string& serviceBase,
                             std::function<userdata::InterstitialData*()> record) {
    // Checked once here, which lets the routines use the client and the record function without
    // testing them again.
    if (!http || serviceBase.empty() || !record) {
        core::DLog::Log("No country look-up without the player's consent and a geolocation service: no interstitial shows");
        return;
    }
    core::KRELCoroutiner::StartCoroutine(Poll(std::move(http), serviceBase + kQuery, std::move(record)), true);
}

bool CountryDetection::Store(const std::string& answer, userdata::InterstitialData& record) {
    // The answer says where the player is: only its size goes to the log.
    core::DLog::Log(fmt::format("The country look-up answered {0} bytes", answer.size()));
    try {
        const platform::json::Json fields = platform::json::Parse(answer);
        // A field that fails to read ends in the catch below. Polling depends on the code alone: a
        // country stored without one does not stop it, and neither does an answer whose code is
        // blank after trimming, although that one returns true.
        record.country = std::string(platform::TrimmedText(fields.at("country").get<std::string>()));
        record.countryCode = std::string(platform::TrimmedText(fields.at("countryCode").get<std::string>()));
        return true;
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The country look-up's answer does not read: {0}", error.what()));
        return false;
    }
}

}  // namespace features
