#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ListenerHandle.h"
#include "features/tutorial/groups/MenuTutorialGroup.h"

namespace services {
struct ShowErrorPopupParameter;
struct ShowErrorPopupSignal;
}  // namespace services

namespace features {

// "Duel Arena": from the hub through the challenge map to the first arena
// duel against a tutorial opponent. Saved complete, and rewarded, as soon as
// the challenge map's dialog is over.
class TutorialGroup5 final : public MenuTutorialGroup {
public:
    static constexpr int32_t kId = 5;

    TutorialGroup5(std::string name, userdata::MainCharacterData& hero);
    ~TutorialGroup5() override;

    // The arena is unlocked for the hero.
    bool Condition(dungeon::TutorialKey fromKey) const override;
    // The hero's unlock record already holds the duel arena.
    bool IsErrorData() const override;

    // The next duel is fought against the tutorial opponent.
    void EnterDuel();
    // From the arena button's tap on, an error popup ends the last stage.
    void ListenError(dungeon::TutorialKey key, TutorialStage& stage);
    // The last stage has started: later error popups change nothing.
    void EnterArenaPopup();
    // An error popup between the arena button's tap and the last stage
    // completes the last stage, once.
    void OnErrorPopup(const services::ShowErrorPopupParameter& parameter);

    bool Flag() const { return flag; }

private:
    std::shared_ptr<TutorialStage> stageStart;
    bool flag = false;
    std::weak_ptr<services::ShowErrorPopupSignal> errors;
    core::ListenerHandle errorListener{};
};

}  // namespace features
