#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/loop/TimeObservers.h"
#include "platform/engine/PersistentFolder.h"
#include "platform/engine/Result.h"
#include "userdata/SaveFileFormat.h"
#include "userdata/UserData.h"

namespace userdata {

// Keeps the account in the data folder: one main file written two seconds
// after the last save request (at once when forced), two backups written 5 s
// and 60 s of simulation time after the account was loaded or, for a new
// account, after its first main write, and a read-only legacy file from
// earlier versions. A file that cannot be read is kept aside, never replaced:
// "<name>.unreadable-<UTC time>-<n>", named in the log.
//
// Every file is written to a temporary file that is renamed over the old
// one, so a file is always either its previous or its new content. Nothing
// is written from inside the battle scene except by ForceSave.
class SaveAndLoadDataController : public core::SimTimeObserver {
public:
    // Paths inside the data folder.
    static constexpr std::string_view fileName = "playerInfo.data";
    static constexpr std::string_view fileName2 = "data/playerInfo2.data";
    static constexpr std::array<std::string_view, 2> pathFileBackup = {"data/playerInfo3.data", "data/playerInfo4.data"};
    static constexpr float kSaveDelaySeconds = 2.0f;
    static constexpr std::array<float, 2> kBackupDelaySeconds = {5.0f, 60.0f};
    static constexpr std::string_view kUnreadableMark = "unreadable";
    // The scene in which the countdowns stand still.
    static constexpr std::string_view kBattleScene = "Dungeon";

    // `currentScene` names the scene being shown; the folder must outlive
    // the controller.
    SaveAndLoadDataController(platform::engine::PersistentFolder& folder, std::function<std::string()> currentScene);

    // Asks for a main write 2 s from now; each request restarts the wait.
    void Save();
    // Writes the main file now, in any scene; answers whether it was written
    // (a failure is logged).
    bool ForceSave();
    // Why the last write of the main file failed; empty when it was written
    // (or none was tried).
    const std::string& LastSaveFailure() const { return lastSaveFailure_; }
    void SetTarget(std::shared_ptr<UserData> userData) { target_ = std::move(userData); }
    const std::shared_ptr<UserData>& Target() const { return target_; }

    // Whether any saved account exists: the main file, a backup or the
    // legacy file.
    bool HasUserData() const;
    // The account of the main file or, when it is missing or unreadable, of
    // the newest readable backup (said in the log; an unreadable main file is
    // kept aside); of the legacy file only when none of the three exists,
    // which then becomes the target and is written in the current form 2 s
    // later. A loaded account arms both backups. On failure nothing changes
    // and the answer says why ("Not found file data" when there is no file at
    // all).
    platform::engine::Result<std::shared_ptr<UserData>> LoadUserData();

    void OnSimTime(uint32_t dt) override;

    // Keeps every save file aside, for a start that cannot read any of them,
    // so that a new account overwrites nothing.
    void MoveSaveFilesAside();

    // A controller of the same scenes writing into another folder, which
    // must outlive it.
    std::shared_ptr<SaveAndLoadDataController> ForFolder(platform::engine::PersistentFolder& folder) const {
        return std::make_shared<SaveAndLoadDataController>(folder, currentScene_);
    }
    const platform::engine::PersistentFolder& Folder() const { return folder_; }

    // Seconds left before the pending main write; 0 or less when none.
    float PendingSaveSeconds() const { return time_; }

private:
    // Stamps the record and writes it; arms the backups after a main write.
    platform::engine::Result<void> SaveFile(UserData& userData, std::string_view path, bool backUp);
    // Starts the backup countdowns that are not running.
    void ArmBackups();
    // Moves an unreadable file aside and says in the log where it is kept.
    void KeepAside(std::string_view path, std::string_view what);
    bool Save2();
    platform::engine::Result<std::shared_ptr<UserData>> ReadAccount(std::string_view path) const;
    platform::engine::Result<std::shared_ptr<UserData>> LoadLegacy();

    platform::engine::PersistentFolder& folder_;
    std::function<std::string()> currentScene_;
    // The context's account, shared with everyone who reads it.
    std::shared_ptr<UserData> target_;
    float time_ = 0;
    std::string lastSaveFailure_;
    // Negative: not armed. Armed by a load or a successful main write, so a
    // new account never overwrites backups left by an earlier one.
    std::array<float, 2> timeBackup_ = {-1.0f, -1.0f};
    SaveFileWriter saveFileWriter_;
};

}  // namespace userdata
