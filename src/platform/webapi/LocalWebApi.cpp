/*
 * Answers geolocation and time-zone lookups inside the process, through a handler registered on
 * the routing client. The zone name is settled once at registration, while the clock is read at
 * each time-zone request.
 */
#include "platform/webapi/LocalWebApi.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>

#include "platform/TextTrim.h"
#include "platform/engine/WallClock.h"
#include "platform/http/RoutingHttpClient.h"

namespace platform::webapi {

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

std::string MachineTimeZoneName() {
    if (const char* zone = std::getenv("TZ"); zone != nullptr && *zone != '\0') {
        std::string name = zone;
        // A leading colon is allowed in TZ by POSIX and is no part of the name: ":Europe/Paris"
        // gives "Europe/Paris", and a lone ":" falls through to the file.
        if (name.front() == ':') name.erase(0, 1);
        if (!name.empty()) return name;
    }
    std::ifstream file("/etc/timezone");
    std::string name;
    if (file && std::getline(file, name)) {
        name = std::string(platform::TrimmedText(name));
        if (!name.empty()) return name;
    }
    return "UTC";
}

void ServeLocalWebApi(http::RoutingHttpClient& client, LocalWebApiAnswers answers, const engine::WallClock& clock) {
    // Has to come before answers is moved into the handler; a later change of TZ is not picked up.
    if (answers.timeZone.empty()) answers.timeZone = MachineTimeZoneName();
    client.Handle("webapi", [answers = std::move(answers), &clock](const http::HttpRequest& request) {
        const std::string_view url = request.url;
        http::RoutingHttpClient::LocalReply reply;
        // A substring match, so a query after the path does not matter.
        if (Contains(url, "local://webapi/geolocation/json")) {
            nlohmann::ordered_json answer;
            answer["country"] = answers.country;
            answer["countryCode"] = answers.countryCode;
            answer["timezone"] = answers.timeZone;
            reply.text = answer.dump();
        } else if (Contains(url, "local://webapi/timezone/v2.1/get-time-zone")) {
            const int64_t now = clock.NowUnixSeconds();
            // The offset is asked for the same instant that is reported, so the two agree across a
            // daylight-saving change.
            const int32_t offset = clock.LocalOffsetSeconds(now);
            nlohmann::ordered_json answer;
            answer["status"] = "OK";
            answer["gmtOffset"] = offset;
            // Local time written as Unix seconds: now = 1000000 with an offset of 3600 gives
            // 1003600.
            answer["timestamp"] = now + offset;
            reply.text = answer.dump();
        } else {
            reply.status = 404;
        }
        return reply;
    });
}

}  // namespace platform::webapi
