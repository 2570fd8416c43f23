/*
 * Turns an account into the text of its cloud record and sends it, sets one integer member of that
 * record, or removes the record. The path is built and checked first, and a refused path answers
 * the callback without touching the database. A full save clones the account, then compresses,
 * postfixes and serialises the clone in that order. Reporting turns the request's result into the
 * callback's success flag and message.
 */
#include "userdata/cloud/CirrusUserDataSavingOperation.h"

#include <exception>
#include <utility>

#include "core/DLog.h"
#include "platform/cloud/Database.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "userdata/UserData.h"
#include "userdata/cloud/Appender.h"
#include "userdata/cloud/CompressOperations.h"
#include "userdata/cloud/CompressorUtils.h"

namespace userdata::cloud {

namespace {

using platform::cloud::TaskResult;
using platform::cloud::TaskStatus;

// How a write's end is reported; a faulted delete also carries the outer
// failure's stack.
platform::cloud::Database::WriteCallback Reporting(CirrusUserDataSavingOperation::Callback callback, bool faultWithStack) {
    return [callback = std::move(callback), faultWithStack](TaskResult result) {
        switch (result.status) {
            case TaskStatus::Cancelled: return callback(false, "Canceled");
            case TaskStatus::Faulted: return callback(false, FaultedMessage(result, faultWithStack));
            case TaskStatus::Completed: return callback(true, "");
            // A status that is none of the three end states counts as a failure, so success is
            // reported for Completed alone.
            default: return callback(false, "Incompleted");
        }
    };
}

}  // namespace

void CirrusUserDataSavingOperation::Save(std::string_view userId, const UserData& userData, Callback callback) const {
    const auto path = UserRecordPath(userId);
    if (!path) return callback(false, InvalidPathMessage(userId));

    std::string document;
    try {
        document = Document(userData, remoteConfig_);
    } catch (const std::exception&) {
        // The walk has logged which map it could not handle.
        return callback(false, "Append error: ");
    }
    // The callback is moved away only here, past both early returns that still need it.
    defaultInstance_.GetReference(*path).SetRawJsonValue(std::move(document), Reporting(std::move(callback), false));
}

std::string CirrusUserDataSavingOperation::Document(const UserData& userData, const platform::cloud::RemoteConfig& remoteConfig) {
    // The two steps below rewrite records in place, so they get a clone and the caller's account
    // keeps its plain keys.
    UserData copy = platform::json::DeepClone(userData);
    try {
        UserDataCompressOperation(remoteConfig).Compress(copy);
    } catch (const std::exception& error) {
        core::DLog::LogError(std::string("Compress Error: ") + error.what());
    }
    // Comes after compression because the holder files its sections under text keys by then, and
    // BaseCompressedData is among the value types whose keys take the postfix.
    Appender().AppendPostfixToDictionaryKeys(&copy);
    return CompressorUtils::ToJson(copy);
}

void CirrusUserDataSavingOperation::SaveInt(std::string_view userId, std::string_view path, int32_t value, Callback callback) const {
    const auto memberPath = UserIntegerPath(userId, path);
    if (!memberPath) return callback(false, InvalidPathMessage(userId, path));
    defaultInstance_.GetReference(*memberPath).SetValue(platform::json::Json(value), Reporting(std::move(callback), false));
}

void CirrusUserDataDeletingOperation::Delete(std::string_view userId, Callback callback) const {
    const auto path = UserRecordPath(userId);
    if (!path) return callback(false, InvalidPathMessage(userId));
    defaultInstance_.GetReference(*path).RemoveValue(Reporting(std::move(callback), true));
}

}  // namespace userdata::cloud
