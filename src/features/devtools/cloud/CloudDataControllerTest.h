#pragma once

#include <memory>

#include "userdata/cloud/CirrusCloudDataController.h"

namespace config {
class ConfigManager;
}

namespace features {

// The cloud-save controller of a test that needs the cloud to agree: every
// save succeeds at once without touching the database, every social or
// games-service load answers at once with a fresh test account (one hero of
// group 1, sub-id 1, named "test", id 1, selected), and the games-service
// login succeeds at once with an empty token. Everything else is the real
// controller's.
class CloudDataControllerTest final : public userdata::cloud::CirrusCloudDataController {
public:
    static constexpr const char* kHeroName = "test";

    // The tables make the test account's hero; they must outlive the
    // controller. Throws as the real controller does without its services.
    CloudDataControllerTest(Services services, config::ConfigManager& configs);

    void SaveToCloud(const platform::cloud::AuthUser* user, const userdata::UserData* localData, ResultCallback callBack) override;
    void SaveToCloud(const platform::cloud::AuthUser* user, std::string_view path, int32_t value, ResultCallback callBack) override;
    void GetCirrusFacebookData(DataCallback callBack) override;
    void GetCirrusDataWithGoogle(DataCallback callBack, const std::string& googleToken) override;
    void LoginGoogle(std::function<void(std::string)> success, std::function<void(std::string)> error) override;

    // A new test account, as every load answers.
    std::shared_ptr<userdata::UserData> TestAccount() const;

private:
    config::ConfigManager& configs_;
};

}  // namespace features
