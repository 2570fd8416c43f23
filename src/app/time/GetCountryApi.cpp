#include "app/time/GetCountryApi.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"
#include "platform/json/Json.h"

namespace app {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::shared_ptr<GetCountryApi> GetCountryApi::Start(platform::http::HttpClient& http, std::string baseAddress,
                                                    CallBack callBack) {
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
        info.CountryName = Trimmed(answer.at("country").get<std::string>());
        info.CountryCode = Trimmed(answer.at("countryCode").get<std::string>());
        info.timeZone = Trimmed(answer.at("timezone").get<std::string>());
        info.hasFound = true;
        return info;
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The country look-up's answer does not read: {0}", error.what()));
        return std::nullopt;
    }
}

}  // namespace app
