#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/loop/TimeObservers.h"
#include "dungeon/run/BattleStateHash.h"

namespace core {
class GameLoop;
}
namespace platform::engine {
class Scene;
}

namespace dungeon {

class BattleField;

// The battle of the battle scene loaded; null while none is.
BattleField* BattleFieldOf(const platform::engine::Scene& scene);

// Writes the battle's state hash after every simulation step a battle is
// loaded in, one line a step (see StateHashLine), numbered by the battle's
// own steps: its first hashed step is 1, and each battle of the run (a
// retry, the next node) counts from 1 again, however long the run took to
// reach it (the title, the hub, the world map). Two runs that decide the
// same battle write the same file. The loop and the scene must outlive it.
class BattleStateHashWriter final : public core::SimTimeObserver {
public:
    // Creates (or empties) the file, before the game starts; throws
    // std::runtime_error naming the file and the option when it cannot be
    // written.
    static std::ofstream OpenFile(const std::filesystem::path& file);

    // Writes into the opened file and listens to the loop's steps.
    BattleStateHashWriter(std::ofstream file, std::filesystem::path path, core::GameLoop& loop,
                          const platform::engine::Scene& scene);
    ~BattleStateHashWriter() override;
    BattleStateHashWriter(const BattleStateHashWriter&) = delete;
    BattleStateHashWriter& operator=(const BattleStateHashWriter&) = delete;

    // Once a frame has run: a battle that has come since keeps its own step
    // before the hash of it.
    void AfterFrame();
    void OnSimTime(uint32_t dt) override;

    // Writes out what is still buffered, at the end of the run; false, and
    // logged, when some line did not reach the file.
    bool Finish();
    int64_t LinesWritten() const { return lines_; }

private:
    // Logs the first failed write.
    void NoteFailure();

    std::filesystem::path path_;
    std::ofstream file_;
    core::GameLoop& loop_;
    const platform::engine::Scene& scene_;
    const void* battleSeen_ = nullptr;  // the battle field the writer last came after
    BattleStateHash hash_;
    std::string line_;  // the step's line, its memory kept from step to step
    // The battle field the steps are counted for, and its steps hashed.
    const void* battleHashed_ = nullptr;
    int64_t step_ = 0;
    // Whether the log has the step this battle first stepped at.
    bool steppingNoted_ = false;
    int64_t lines_ = 0;
    bool ok_ = true;
};

}  // namespace dungeon
