#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace config {
class GameConfigConstant;
}

namespace features::raid {

// The full addresses of the raid's cloud functions; the server time is the
// arena's function.
class HttpEndPoints {
public:
    virtual ~HttpEndPoints() = default;
    virtual std::string CurrentTimeInMillis() const = 0;
    virtual std::string GetLeaderboard() const = 0;
    virtual std::string GetRank() const = 0;
    virtual std::string GetUpdateBattleResult() const = 0;
    virtual std::string GetSeasonData() const = 0;
    virtual std::string FindParty() const = 0;
    virtual std::string GetUserProgress() const = 0;
    virtual std::string JoinSeason() const = 0;
};

// The addresses the game configuration's constants give: the set the game uses.
class ConstantConfigHttpEndPoints final : public HttpEndPoints {
public:
    explicit ConstantConfigHttpEndPoints(std::shared_ptr<const config::GameConfigConstant> constants);

    std::string CurrentTimeInMillis() const override;
    std::string GetLeaderboard() const override;
    std::string GetRank() const override;
    std::string GetUpdateBattleResult() const override;
    std::string GetSeasonData() const override;
    std::string FindParty() const override;
    std::string GetUserProgress() const override;
    std::string JoinSeason() const override;

private:
    std::shared_ptr<const config::GameConfigConstant> constants_;
};

// A functions emulator (a developer set): its address, the project and the
// region, then the function's name.
class LocalHttpEndpoints final : public HttpEndPoints {
public:
    LocalHttpEndpoints(std::string emulatorAddress, std::string projectPath, std::string regionPath);

    std::string CurrentTimeInMillis() const override { return UrlOf("currentTimeInMillis"); }
    std::string GetLeaderboard() const override { return UrlOf("raid-getLeaderboard"); }
    std::string GetRank() const override { return UrlOf("raid-getBossKillRank"); }
    std::string GetUpdateBattleResult() const override { return UrlOf("raid-updateBattleResult"); }
    std::string GetSeasonData() const override { return UrlOf("raid-getSeasonData"); }
    std::string FindParty() const override { return UrlOf("raid-findParty"); }
    std::string GetUserProgress() const override { return UrlOf("raid-getUserProgress"); }
    std::string JoinSeason() const override { return UrlOf("raid-joinSeason"); }

private:
    std::string UrlOf(std::string_view functionName) const;

    std::string emulatorAddress_;
    std::string projectPath_;
    std::string regionPath_;
};

// Picks a raid set by name (a developer aid).
class HttpEndPointSelector {
public:
    enum class Name { Local = 0, ConfigConstant = 1 };

    HttpEndPointSelector(std::shared_ptr<HttpEndPoints> local, std::shared_ptr<HttpEndPoints> configConstant)
        : local_(std::move(local)), configConstant_(std::move(configConstant)) {}

    // False when the name has no set.
    bool Select(Name name, std::shared_ptr<HttpEndPoints>& endPoints) const;

private:
    std::shared_ptr<HttpEndPoints> local_;
    std::shared_ptr<HttpEndPoints> configConstant_;
};

}  // namespace features::raid
