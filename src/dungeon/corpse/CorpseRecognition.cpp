/*
 * Turns a fallen hero into two cloud writes, an index entry under the node and the full record,
 * joined by one corpse id. Recognize copies the hero, builds the id from device and clock, and
 * starts both writes. Their results arrive in callbacks that touch no state of the writer, so the
 * writer may be gone by then.
 */
#include "dungeon/corpse/CorpseRecognition.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/corpse/Constants.h"
#include "dungeon/corpse/CorpseModel.h"
#include "dungeon/corpse/DeviceId.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/Database.h"
#include "platform/json/Json.h"
#include "userdata/MainCharacterData.h"

namespace dungeon::corpse {
namespace {

// Logs how a write ended; nothing else hangs on it.
platform::cloud::Database::WriteCallback LogCorpseWrite(const char* success, const char* failure) {
    // The pointers are captured, not the text, so callers must pass strings that outlive the
    // write, such as literals.
    return [success, failure](const platform::cloud::TaskResult& result) {
        if (result.Completed())
            core::DLog::Log(success);
        else if (result.fault.empty())
            core::DLog::LogWarning(failure);
        else
            core::DLog::LogWarning(fmt::format("{0}: {1}", failure, result.fault));
    };
}

}  // namespace

CorpseRecognition::CorpseRecognition(platform::cloud::Database& database, std::shared_ptr<const DeviceId> deviceId,
                                     Clock clock)
    : database(database), deviceId(std::move(deviceId)), clock(std::move(clock)) {
    // A caller may pass an empty clock, as CorpseDataManager does when its services have none. The
    // check needs this-> because the parameter has been moved from.
    if (!this->clock) this->clock = [] { return static_cast<int64_t>(helpers::TimeUtils::CurrentTimeInSecond()); };
}

void CorpseRecognition::Recognize(const userdata::MainCharacterData* mcd, int32_t nodeId, int32_t posOnXAxis) {
    // Thrown outside the try block so that it reaches the caller instead of being logged.
    if (mcd == nullptr) throw core::NullReferenceError(fmt::format("{0} is null", "Main character data"));
    try {
        const int64_t time = clock();
        // The copy is made before either write starts, so a hero that cannot be copied leaves no
        // index entry.
        const CorpseModel model(CorpseCopyOf(*mcd), DeathPosition(nodeId, posOnXAxis));
        // The clock is read once and both writes use this id, so the index entry names the record.
        // Device "abc" at second 500 gives "abc_500".
        const std::string corpseId = fmt::format("{0}_{1}", deviceId ? deviceId->Value() : std::string(), time);
        database.GetReference(Constants::PATH_TO_CORPSE_LIST_OF_NODE)
            .Child(std::to_string(nodeId))
            .Child(corpseId)
            .SetValue(platform::json::Json(true),
                      LogCorpseWrite("Save corpse id successfully", "Unable to save corpse id"));
        database.GetReference(Constants::PATH_TO_CORPSE_LIST)
            .Child(corpseId)
            .SetRawJsonValue(model.ToCloudJson(),
                             LogCorpseWrite("Save corpse data successfully", "Unable to save corpse data"));
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace dungeon::corpse
