#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

class PvpTestCharacterContainer;
struct TestSceneServices;

// The daily challenge test scene: a hero editor, a difficulty, the round
// sample ids (typed, or drawn from a seed) and a start control that enters
// the daily challenge with exactly that hero and those rounds. Hero, rounds
// and seed live in the daily challenge test's record for the rest of the
// run.
class TestDailyChallengeScene final : public platform::engine::Component {
public:
    static constexpr const char* kSceneName = "TestDailyChallenge";
    // The text of a round input that stands for no round.
    static constexpr const char* kNoRound = "-1";

    platform::engine::ObjectHandle mainCharacter, lb_difficulty, PopupList, roundIdContainer, seedInput;
    platform::engine::ObjectHandle btn_start, btn_back, btn_generate, btn_random;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    std::vector<platform::engine::ObjectHandle> roundIdInputs;
    dungeon::ControlLinks links;

    // The record's difficulty (NORMAL when it names none), seed and rounds
    // into the controls.
    void GenerateSave();
    // Enters the challenge; a failure is logged and enters nothing.
    void Enter();
    // The label's difficulty; NORMAL, logged, for a label that names none.
    config::ScenarioDifficulty Difficulty();
    // The round inputs' ids above 0, in order, kept in the record. Throws
    // core::FormatError for an input that is no whole number.
    std::vector<int32_t> GetRoundIds();
    // The seed input's rounds: the seed and the drawn ids into the record,
    // then into the inputs. Throws core::FormatError for a seed that is no
    // whole number.
    void GenerateRound();
    // Input i shows roundIds[i], the others kNoRound.
    void UpdateRoundInputs(const std::vector<int32_t>& roundIds);
    // A new seed from the menu generator into the seed input, then its
    // rounds.
    void RandomRound();

private:
    void Start() override;
    void OnEnable() override;
    PvpTestCharacterContainer* Editor() const;

    TestSceneServices* services_ = nullptr;
    bool started_ = false;
};

}  // namespace features
