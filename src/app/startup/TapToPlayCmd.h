#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/inject/Command.h"

namespace config {
class HeroConfig;
}
namespace dungeon {
class TutorialManager;
struct CheckAndLoadMainSceneSignal;
struct LoadDungeonSignal;
struct ShowMainScenePopupSignal;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace app {

struct ValidateUserDataSignal;

// The player's tap on the title (or a hero chosen): validates the account
// through its sequence, allows automatic saving again, then goes to the main
// scene or, for a hero that never completed the first dungeon (as the
// tutorial manager says; none bound: never completed), into the tutorial
// battle. A run asked to enter a battle straight from the title (a node or
// a tower floor given at the start, a record's entry) goes to the main
// scene: the lesson waits, not completed, for the next start. The lesson's
// battle draws from the run's seed, so that its course is the seed's and
// the player's, whatever the time.
class TapToPlayCmd final : public platform::inject::Command<> {
public:
    // The experience of the tutorial's hero.
    static constexpr int32_t kTutorialHeroExp = 999999999;
    // The name of the flag (a bool, cross-context) a run that enters a battle
    // straight from the title binds before the title's tap.
    static constexpr std::string_view kEntersBattleDirectly = "entersBattleDirectly";
    // The name of the run's seed (an int32_t, cross-context) the lesson's
    // battle is loaded with; none bound: the battle takes one of its own.
    static constexpr std::string_view kLessonSeed = "lessonSeed";

    explicit TapToPlayCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

    void CompleteTut();
    void LoadTutorial();

    // A copy of the current hero for the tutorial battle, at the tutorial's
    // experience, its free adventure skill slots filled with the skills that
    // level opens; the account is not changed.
    static std::shared_ptr<userdata::MainCharacterData> GetTutorialMainCharacterData(const userdata::UserData& account,
                                                                                   const config::HeroConfig& heroes);

private:
    platform::inject::InjectionBinder* application_;
    std::shared_ptr<dungeon::TutorialManager> tutorialManager_;
    bool entersBattleDirectly_;
    std::optional<int32_t> lessonSeed_;
    std::shared_ptr<app::ValidateUserDataSignal> validateUserDataSignal_;
    std::shared_ptr<dungeon::CheckAndLoadMainSceneSignal> checkAndLoadMainSceneSignal_;
    std::shared_ptr<dungeon::ShowMainScenePopupSignal> showMainScenePopupSignal_;
    std::shared_ptr<dungeon::LoadDungeonSignal> loadDungeonSignal_;
};

}  // namespace app
