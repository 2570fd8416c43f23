/*
 * Requests the server's time and hands it to the season manager, then signals that it changed. The
 * answer arrives through a callback that holds its own shares of the services and the signal, so
 * it does not depend on the command still existing.
 */
#include "features/arena/ui/UpdateSeasonEndTimeCmd.h"

#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/api/ServerCurrentTimeInMillis.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

UpdateSeasonEndTimeCmd::UpdateSeasonEndTimeCmd(const platform::inject::InjectionBinder& binder)
    : UpdateSeasonEndTimeCmd(binder.Get<ArenaOnlineServices>(), binder.TryGet<OnUpdateSeasonEndTimeSuccessSignal>()) {}

void UpdateSeasonEndTimeCmd::Execute() {
    const auto endPoints = services_ && services_->endPoints ? services_->endPoints() : nullptr;
    if (!endPoints) {
        core::DLog::Log("The arena's server time cannot be asked: no cloud-function addresses");
        return;
    }
    ServerCurrentTimeInMillis(endPoints).Request(
        [services = services_, updated = updated_](bool success, StatusCode status, const std::string& message, int64_t millis) {
            // The manager is looked up when the answer arrives, not when the request is sent, as
            // it may have changed or gone in between.
            ArenaCurrentSeasonDataManager* season = services->season ? services->season() : nullptr;
            if (!success || season == nullptr) {
                core::DLog::Log(fmt::format("{0} {1} {2} {3}", success, helpers::EnumToString(status), message, millis));
                return;
            }
            // Stored before the signal goes out, so listeners that read the manager find the new
            // time.
            season->SetServerTime(millis);
            if (updated) updated->Dispatch();
        });
}

}  // namespace features
