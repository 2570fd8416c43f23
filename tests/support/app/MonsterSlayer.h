#pragma once

namespace platform::engine {
class Scene;
}

namespace app_test {

// A test's way to win a battle of the running game before the hero can win
// it by itself: once a battle is going, its hero walks right (the stage
// gates open in front of it) and every monster that joins is put to death
// through the battle's own death rules, so its kill counts, its drops fall
// and the stages end as they do in play. Call it after every frame.
class MonsterSlayer {
public:
    void AfterFrame(platform::engine::Scene& scene);
};

}  // namespace app_test
