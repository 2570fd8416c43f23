#pragma once

#include <string>

#include "platform/ui/DevGui.h"

namespace platform::cloud {
class Database;
}

namespace features {

// Developer buttons that save, load and delete the signed-in user's cloud
// record by hand, reporting every answer in the log. The account saved is
// the one in the service locator (in the developer scenes, the sandbox's
// test account). "Init" picks the database at dbUrl, the developer setting
// "dev.cloud.databaseUrl" (read when the behaviour starts); until then the
// cloud's default database is used. Only the cloud on this machine serves
// addresses: any other is refused, logged.
class CloudUserDataSavingOperationTest final : public platform::ui::DevGuiBehaviour {
public:
    static constexpr const char* kDatabaseUrlSetting = "dev.cloud.databaseUrl";

    std::string dbUrl;

    void OnDevGui(platform::ui::DevGui& gui) override;

    void Init();
    void Save();
    void Load();
    void Delete();

private:
    void Start() override;
    // The database the requests go to; null, logged, when the cloud cannot
    // give it.
    platform::cloud::Database* Database() const;

    std::string chosenUrl_;
};

}  // namespace features
