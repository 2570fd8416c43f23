#include "app/time/GetUtcTimeApi.h"

#include <fmt/format.h>

#include <exception>

#include "core/DLog.h"
#include "platform/http/Url.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"

namespace app {

std::shared_ptr<GetUtcTimeApi> GetUtcTimeApi::Start(platform::http::HttpClient& http, std::string baseAddress,
                                                    std::string apiKey, std::string timeZone, CallBack callBack) {
    std::shared_ptr<GetUtcTimeApi> lookup(
        new GetUtcTimeApi(http, std::move(baseAddress), std::move(apiKey), std::move(timeZone), std::move(callBack)));
    lookup->StartDetecting();
    return lookup;
}

std::string GetUtcTimeApi::Url() const {
    return fmt::format("{0}/v2.1/get-time-zone?key={1}&format=json&by=zone&zone={2}", baseAddress,
                       platform::http::PercentEncode(apiKey), platform::http::PercentEncode(timeZone));
}

std::optional<UtcTimeInfo> GetUtcTimeApi::Read(const std::string& text) const {
    // Only its size goes to the log: a hostile answer would write there
    // whatever it holds.
    core::DLog::Log(fmt::format("The time look-up answered {0} bytes", text.size()));
    try {
        const platform::json::Json answer = platform::json::Parse(text);
        if (answer.at("status").get<std::string>() != "OK") return std::nullopt;
        // Whole numbers of the fields' sizes only: the mapper refuses any
        // other, where a plain conversion would wrap or be undefined.
        return UtcTimeInfo(platform::json::FromJson<int64_t>(answer.at("timestamp")),
                           platform::json::FromJson<int32_t>(answer.at("gmtOffset")));
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The time look-up's answer does not read: {0}", error.what()));
        return std::nullopt;
    }
}

}  // namespace app
