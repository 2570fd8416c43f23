/*
 * Runs the attempts of every web look-up as one coroutine, with the derived class giving the
 * address and reading the answer.
 */
#include "app/time/WebApiLookup.h"

#include <utility>

#include "app/time/UtcTimeInfo.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/http/HttpClient.h"
#include "userdata/records/ShellRecords.h"

namespace app {

namespace {

// The pause after each attempt.
constexpr double kPauseSeconds = 1.0;

}  // namespace

template <class Result>
void WebApiLookup<Result>::StartDetecting() {
    core::KRELCoroutiner::StartCoroutine(DetectCountry(this->shared_from_this()), false);
}

// Static, with the owner passed by value: the coroutine's frame holds that shared_ptr, which keeps
// the look-up alive even if the caller drops its own.
template <class Result>
core::Routine WebApiLookup<Result>::DetectCountry(std::shared_ptr<WebApiLookup> self) {
    while (self->count > 0 && !self->isDone) {
        const auto transfer = self->http.Send(platform::http::HttpRequest{self->Url()});
        while (!transfer->IsDone()) co_await core::WaitFrames{1};
        if (!transfer->Error().empty()) {
            core::DLog::Log(transfer->Error());
        } else if (std::optional<Result> result = self->Read(transfer->Text())) {
            self->isDone = true;
            self->callBack(true, std::move(result));
        }
        // A transfer error and an unreadable answer each use up one attempt. The pause follows a
        // success too, so the object outlives its callback by about a second.
        --self->count;
        co_await core::WaitSeconds{kPauseSeconds};
    }
    if (!self->isDone) self->callBack(false, std::nullopt);
}

// The template's bodies are visible only here, so a look-up with a new result type needs its own
// line or it will not link.
template class WebApiLookup<userdata::CountryInfo>;
template class WebApiLookup<UtcTimeInfo>;

}  // namespace app
