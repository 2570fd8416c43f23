/*
 * Supplies what the shared retry routine needs for the country look-up. Start makes the object and
 * launches the routine, which asks Url for the address of each attempt and hands the reply's text
 * to Read. An empty optional from Read counts as a failed attempt, so the routine asks again while
 * attempts remain.
 */
#include "app/time/GetCountryApi.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"
#include "platform/TextTrim.h"
#include "platform/json/Json.h"

namespace app {

std::shared_ptr<GetCountryApi> GetCountryApi::Start(platform::http::HttpClient& http, std::string baseAddress,
                                                    CallBack callBack) {
    // The shared_ptr has to own the object before StartDetecting runs, because that calls
    // shared_from_this. The private constructor rules out std::make_shared.
    std::shared_ptr<GetCountryApi> lookup(new GetCountryApi(http, std::move(baseAddress), std::move(callBack)));
    lookup->StartDetecting();
    return lookup;
}

std::string GetCountryApi::Url() const { return baseAddress + "/json?fields=country,countryCode,timezone"; }

std::optional<userdata::CountryInfo> GetCountryApi::Read(const std::string& text) const {
    // The answer names where the player is: only its size goes to the log.
    core::DLog::Log(fmt::format("The country look-up answered {0} bytes", text.size()));
    try {
        const platform::json::Json answer = platform::json::Parse(text);
        userdata::CountryInfo info;
        // A field that is missing or not a string throws, so one bad field rejects the whole
        // answer; an empty string still passes.
        info.CountryName = std::string(platform::TrimmedText(answer.at("country").get<std::string>()));
        info.CountryCode = std::string(platform::TrimmedText(answer.at("countryCode").get<std::string>()));
        info.timeZone = std::string(platform::TrimmedText(answer.at("timezone").get<std::string>()));
        info.hasFound = true;
        return info;
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The country look-up's answer does not read: {0}", error.what()));
        return std::nullopt;
    }
}

}  // namespace app
