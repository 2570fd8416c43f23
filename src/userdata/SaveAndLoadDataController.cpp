/*
 * Loads the account from the data folder and writes it back on countdowns driven by simulation
 * time. A save request only sets a timer; OnSimTime runs it down and writes the main file, and
 * that write starts the backup countdowns. Loading tries the main file, then the backups, then the
 * legacy file. Writes need a target: loading sets it only for the legacy file, otherwise it comes
 * through SetTarget.
 */
#include "userdata/SaveAndLoadDataController.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

#include "core/DLog.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/StringRecordFile.h"
#include "platform/json/Mapper.h"
#include "userdata/SaveFileFormat.h"

namespace userdata {

using platform::engine::Failure;
using platform::engine::Result;

SaveAndLoadDataController::SaveAndLoadDataController(platform::engine::PersistentFolder& folder,
                                                     std::function<std::string()> currentScene)
    : folder_(folder), currentScene_(std::move(currentScene)) {}

void SaveAndLoadDataController::Save() { time_ = kSaveDelaySeconds; }

// Leaves the pending countdown alone, so an earlier Save request still leads to its own write.
bool SaveAndLoadDataController::ForceSave() { return Save2(); }

// Tests only that a file exists, not that it can be read, so LoadUserData can still fail after a
// true answer.
bool SaveAndLoadDataController::HasUserData() const {
    if (folder_.Exists(fileName) || folder_.Exists(fileName2)) return true;
    for (std::string_view backup : pathFileBackup) {
        if (folder_.Exists(backup)) return true;
    }
    return false;
}

Result<void> SaveAndLoadDataController::SaveFile(UserData& userData, std::string_view path, bool backUp) {
    // Stamped before encoding so that the time is part of the file; LoadUserData compares these
    // stamps to pick a backup. The record keeps the new stamp even when the write fails.
    userData.SetLastTimePlayed(helpers::TimeUtils::CurrentTimeInSecond());
    if (auto folder = folder_.CreateDirectories("data"); !folder.Ok()) return Failure{folder.ErrorMessage()};
    std::string_view file;
    try {
        // The view points into the writer's own buffer and is overwritten by its next Write, so it
        // has to reach the disk first.
        file = saveFileWriter_.Write(userData);
    } catch (const std::exception& error) {
        return Failure{fmt::format("Cannot write the account as JSON: {0}", error.what())};
    }
    if (auto written = folder_.WriteTextAtomic(path, file); !written.Ok()) return written;
    // Only main writes pass true. A backup's countdown is already negative when it is written, so
    // arming here would restart it and write backups endlessly.
    if (backUp) ArmBackups();
    return {};
}

void SaveAndLoadDataController::ArmBackups() {
    for (std::size_t i = 0; i < timeBackup_.size(); ++i) {
        // A running countdown is left alone; otherwise a save every 3 seconds would keep even the
        // 5-second backup from ever being written.
        if (timeBackup_[i] < 0) timeBackup_[i] = kBackupDelaySeconds[i];
    }
}

// A failed move is only logged, and the caller carries on.
void SaveAndLoadDataController::KeepAside(std::string_view path, std::string_view what) {
    if (auto kept = folder_.MoveAside(path, kUnreadableMark); kept.Ok()) {
        core::DLog::LogWarning(fmt::format("The unreadable {0} {1} was kept as {2}", what, path, kept.Value()));
    } else {
        core::DLog::LogError(kept.ErrorMessage());
    }
}

bool SaveAndLoadDataController::Save2() {
    // Without a target nothing is tried, so the last failure text stays as it was.
    if (!target_) return false;
    auto saved = SaveFile(*target_, fileName2, true);
    lastSaveFailure_ = saved.Ok() ? std::string() : saved.ErrorMessage();
    if (!saved.Ok()) {
        core::DLog::LogError(fmt::format("Saving the account failed, it is tried again at the next save: {0}", lastSaveFailure_));
    }
    return saved.Ok();
}

void SaveAndLoadDataController::OnSimTime(uint32_t dt) {
    if (currentScene_ && currentScene_() == kBattleScene) return;
    const float seconds = static_cast<float>(dt) / 1000.0f;
    if (time_ > 0) {
        time_ -= seconds;
        // On failure time_ stays at 0 or below, so there is no retry until Save or ForceSave is
        // called. On success the backups are armed before the loop below, which already takes this
        // tick off them.
        if (time_ <= 0) Save2();
    }
    for (std::size_t i = 0; i < timeBackup_.size(); ++i) {
        if (timeBackup_[i] < 0) continue;
        timeBackup_[i] -= seconds;
        // Exactly 0 still counts as running because negative means not armed: with ticks of 500
        // ms, 5.0 reaches 0 on the tenth and is written on the eleventh. Without a target the
        // countdown just lapses until armed again.
        if (timeBackup_[i] >= 0 || !target_) continue;
        if (auto saved = SaveFile(*target_, pathFileBackup[i], false); !saved.Ok()) {
            core::DLog::LogError(fmt::format("Writing the backup {0} failed: {1}", pathFileBackup[i], saved.ErrorMessage()));
        }
    }
}

// Undoes the two layers of a save file: the outer JSON string is decoded to the record text, which
// is then parsed into the account.
Result<std::shared_ptr<UserData>> SaveAndLoadDataController::ReadAccount(std::string_view path) const {
    auto bytes = folder_.ReadText(path);
    if (!bytes.Ok()) return Failure{bytes.ErrorMessage()};
    auto text = DecodeSaveFile(bytes.Value());
    if (!text.Ok()) return Failure{fmt::format("Cannot read the save file '{0}': {1}", path, text.ErrorMessage())};
    auto account = platform::json::Read<UserData>(text.Value());
    if (!account.Ok()) return Failure{fmt::format("Cannot read the save file '{0}': {1}", path, account.ErrorMessage())};
    return std::make_shared<UserData>(std::move(account).Value());
}

Result<std::shared_ptr<UserData>> SaveAndLoadDataController::LoadUserData() {
    std::optional<std::string> firstFailure;
    bool anyCandidate = false;

    if (folder_.Exists(fileName2)) {
        anyCandidate = true;
        auto main = ReadAccount(fileName2);
        if (main.Ok()) {
            ArmBackups();
            return main;
        }
        firstFailure = main.ErrorMessage();
        core::DLog::LogError(main.ErrorMessage());
    }

    // The newest readable backup, by the time stamped into it when written.
    std::shared_ptr<UserData> newest;
    std::string_view newestPath;
    for (std::string_view backup : pathFileBackup) {
        if (!folder_.Exists(backup)) continue;
        anyCandidate = true;
        auto account = ReadAccount(backup);
        if (!account.Ok()) {
            // The main file's error, if there was one, is kept as the answer; errors of later
            // files only reach the log.
            if (!firstFailure) firstFailure = account.ErrorMessage();
            core::DLog::LogError(account.ErrorMessage());
            continue;
        }
        // On equal stamps the backup listed first wins; with 100 and 160 the second is taken.
        if (!newest || account.Value()->lasTimePlayed > newest->lasTimePlayed) {
            newest = account.Value();
            newestPath = backup;
        }
    }
    if (newest) {
        core::DLog::LogWarning(fmt::format("The main save file is missing or unreadable; the account was loaded from the backup {0}", newestPath));
        // The main file can exist here only if reading it failed, since a good read has already
        // returned. Moving it keeps its content from being overwritten by the next main write.
        if (folder_.Exists(fileName2)) KeepAside(fileName2, "main save file");
        ArmBackups();
        return newest;
    }
    // A message is present here, as each candidate that failed to read left one unless an earlier
    // one had. Returning now also means an unreadable newer file is reported rather than passed
    // over for the legacy account.
    if (anyCandidate) return Failure{*firstFailure};
    if (folder_.Exists(fileName)) return LoadLegacy();
    return Failure{"Not found file data"};
}

Result<std::shared_ptr<UserData>> SaveAndLoadDataController::LoadLegacy() {
    auto bytes = folder_.ReadText(fileName);
    if (!bytes.Ok()) return Failure{bytes.ErrorMessage()};
    auto text = platform::engine::StringRecordFile::Read(bytes.Value());
    if (!text.Ok()) return Failure{fmt::format("Cannot read the legacy save file '{0}': {1}", fileName, text.ErrorMessage())};
    auto account = platform::json::Read<UserData>(text.Value());
    if (!account.Ok()) return Failure{fmt::format("Cannot read the legacy save file '{0}': {1}", fileName, account.ErrorMessage())};
    // Setting the target and the timer together makes the next countdown write this account to the
    // main file; the legacy file itself is left in place.
    target_ = std::make_shared<UserData>(std::move(account).Value());
    time_ = kSaveDelaySeconds;
    ArmBackups();
    return target_;
}

void SaveAndLoadDataController::MoveSaveFilesAside() {
    // The backups are listed by index, so another entry in pathFileBackup would have to be added
    // here too.
    for (std::string_view path : {fileName2, pathFileBackup[0], pathFileBackup[1], fileName}) {
        if (folder_.Exists(path)) KeepAside(path, "save file");
    }
}

}  // namespace userdata
