#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace config {
class GameConfigConstant;
}

namespace features {

// The full addresses of the arena's cloud functions.
class HttpEndPoints {
public:
    virtual ~HttpEndPoints() = default;
    virtual std::string CurrentTimeInMillis() const = 0;
    virtual std::string JoinSeason() const = 0;
    virtual std::string FindOpponent() const = 0;
    virtual std::string UpdateDuelResult() const = 0;
    virtual std::string GetUserMmrRank() const = 0;
    virtual std::string GetLeaderboard() const = 0;
    virtual std::string GetClaimReward() const = 0;
    virtual std::string GetCurrentSeasonInfo() const = 0;
    virtual std::string GetUserSeasonProgress() const = 0;
    virtual std::string GetPreviousSeasonId() const = 0;
    virtual std::string GetUserSeasonProgressesAndRewardStatus() const = 0;
    virtual std::string GetDivisionLeaderboard() const = 0;
};

// The addresses the game configuration's constants give, as they stand: the
// set the game uses. The table is the one current when the set is made.
class ConstantConfigHttpEndPoints final : public HttpEndPoints {
public:
    explicit ConstantConfigHttpEndPoints(std::shared_ptr<const config::GameConfigConstant> constants);

    std::string CurrentTimeInMillis() const override;
    std::string JoinSeason() const override;
    std::string FindOpponent() const override;
    std::string UpdateDuelResult() const override;
    std::string GetUserMmrRank() const override;
    std::string GetLeaderboard() const override;
    std::string GetClaimReward() const override;
    std::string GetCurrentSeasonInfo() const override;
    std::string GetUserSeasonProgress() const override;
    std::string GetPreviousSeasonId() const override;
    std::string GetUserSeasonProgressesAndRewardStatus() const override;
    std::string GetDivisionLeaderboard() const override;

private:
    // Empty addresses when the table has no constants.
    std::shared_ptr<const config::GameConfigConstant> constants_;
};

// The developer sets, which name each function by its own name below an
// address the developer's settings give.
class NamedFunctionHttpEndPoints : public HttpEndPoints {
public:
    std::string CurrentTimeInMillis() const override { return UrlOf("currentTimeInMillis"); }
    std::string JoinSeason() const override { return UrlOf("arena-joinSeason"); }
    std::string FindOpponent() const override { return UrlOf("arena-findOpponent"); }
    std::string UpdateDuelResult() const override { return UrlOf("arena-updateDuelResult"); }
    std::string GetUserMmrRank() const override { return UrlOf("arena-getUserMmrRank"); }
    std::string GetLeaderboard() const override { return UrlOf("arena-getLeaderboard"); }
    std::string GetClaimReward() const override { return UrlOf("arena-claimReward"); }
    std::string GetCurrentSeasonInfo() const override { return UrlOf("arena-getCurrentSeasonInfo"); }
    std::string GetUserSeasonProgress() const override { return UrlOf("arena-getUserSeasonProgress"); }
    std::string GetPreviousSeasonId() const override { return UrlOf("arena-getPreviousSeasonId"); }
    std::string GetUserSeasonProgressesAndRewardStatus() const override {
        return UrlOf("arena-getUserSeasonProgressesAndRewardStatus");
    }
    std::string GetDivisionLeaderboard() const override { return UrlOf("arena-getDivisionLeaderboard"); }

protected:
    virtual std::string UrlOf(std::string_view functionName) const = 0;
};

// A functions emulator: its address, the project and the region, then the
// function's name.
class LocalHttpEndPoints final : public NamedFunctionHttpEndPoints {
public:
    LocalHttpEndPoints(std::string emulatorAddress, std::string projectPath, std::string regionPath);

protected:
    std::string UrlOf(std::string_view functionName) const override;

private:
    std::string emulatorAddress_;
    std::string projectPath_;
    std::string regionPath_;
};

// A test server: its address, "/" and the function's name.
class TestRemoteHttpEndPoints : public NamedFunctionHttpEndPoints {
public:
    explicit TestRemoteHttpEndPoints(std::string serverAddress) : serverAddress_(std::move(serverAddress)) {}

    virtual std::string ServerAddress() const { return serverAddress_; }

protected:
    std::string UrlOf(std::string_view functionName) const override;

private:
    std::string serverAddress_;
};

// The test set on the production server's address.
class ProductionHttpEndPoints final : public TestRemoteHttpEndPoints {
public:
    explicit ProductionHttpEndPoints(std::string productionAddress)
        : TestRemoteHttpEndPoints(""), productionAddress_(std::move(productionAddress)) {}

    std::string ServerAddress() const override { return productionAddress_; }

private:
    std::string productionAddress_;
};

}  // namespace features
