#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace userdata {
class UserData;
}

namespace features {

// The account the developer test scenes play with, kept apart from the
// player's: it is saved in the data folder's "devtools/" by a save
// controller of its own, so nothing a test does reaches the player's files.
// The first test account takes the player's account and save controller
// aside (that controller writes nothing meanwhile, not even at quit) and
// mutes the analytics; Leave puts all three back.
class DevSandbox {
public:
    static constexpr std::string_view kFolder = "devtools";

    // Registers the account as the current one, saved into the sandbox's
    // folder. Throws std::logic_error when the game has no save controller
    // yet, and the folder's error when it cannot be made.
    static void UseAccount(std::shared_ptr<userdata::UserData> account);
    // Back to the player's account and save controller; nothing when no
    // test account is in use. It forgets the scene to come back to.
    static void Leave();
    static bool InUse();
    // The test scene a battle is entered from, which leaving the battle
    // leads back to; the latest one counts.
    static void ComeBackTo(std::string sceneName);
    // That scene, still to come back to; none when no test scene entered a
    // battle since.
    static const std::optional<std::string>& SceneToComeBackTo();
    // The scene to come back to, forgotten once taken; none when no test
    // scene entered a battle since.
    static std::optional<std::string> TakeSceneToComeBackTo();
};

}  // namespace features
