#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/signals/Signal.h"
#include "features/online/GiftCodeOperation.h"

namespace features {

// How one redemption ended: its rewards on success, its error otherwise.
class GiftCodeResult {
public:
    GiftCodeResult(bool success, std::string code, std::vector<GiftCodeReward> rewards, std::string error)
        : success(success), code(std::move(code)), rewards(std::move(rewards)), error(std::move(error)) {}

    bool Success() const { return success; }
    const std::string& Code() const { return code; }
    const std::vector<GiftCodeReward>& Rewards() const { return rewards; }
    const std::string& Error() const { return error; }

private:
    bool success;
    std::string code;
    std::vector<GiftCodeReward> rewards;
    std::string error;
};

// The code the player typed.
struct UseGiftCodeSignal : core::Signal<std::string> {};
struct UseGiftCodeResultSignal : core::Signal<GiftCodeResult> {};

}  // namespace features
