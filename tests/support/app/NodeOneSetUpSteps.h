#pragma once

#include <memory>

namespace config {
class Dungeon;
}
namespace dungeon {
class IBattleModeLogic;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace app_test {

// A battle mode for node 1 whose set-up is the adventure's steps up to the
// pet skill button, in their order, with the test's hero run data and
// interface texts; a last step notes that the set-up ended.
class NodeOneSetUpSteps {
public:
    // The row must outlive the steps.
    NodeOneSetUpSteps(const config::Dungeon& node, std::shared_ptr<userdata::MainCharacterData> hero);
    ~NodeOneSetUpSteps();
    NodeOneSetUpSteps(const NodeOneSetUpSteps&) = delete;
    NodeOneSetUpSteps& operator=(const NodeOneSetUpSteps&) = delete;

    // Binds what the steps read in the application: the hero run data,
    // every move unlocked and where the last step leaves its mark.
    void BindIn(platform::inject::InjectionBinder& application);
    std::shared_ptr<dungeon::IBattleModeLogic> Mode() const;
    // The last step ran.
    bool Finished() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace app_test
