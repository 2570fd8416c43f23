#pragma once

namespace platform::engine {
class Scene;
}

namespace app_main {

// The environment variable of developer builds that has a battle draw from
// its generator while its opening holds it ("1"), so the replay check can
// show that it catches an opening whose length changes the battle.
inline constexpr const char* kOpeningDrawFaultVariable = "GAME_TEST_DRAW_IN_OPENING";

// Only when the variable asks for it in a developer build: every frame a
// loaded battle has not stepped yet (its opening: the versus screen, the
// camera, a rune choice waiting for the player), one draw from the battle's
// generator, so a longer wait leaves the battle's draws elsewhere.
class OpeningDrawFault {
public:
    OpeningDrawFault();
    OpeningDrawFault(const OpeningDrawFault&) = delete;
    OpeningDrawFault& operator=(const OpeningDrawFault&) = delete;

    bool IsOn() const { return on_; }
    // Once a frame.
    void AfterFrame(const platform::engine::Scene& scene);

private:
    bool on_ = false;
};

}  // namespace app_main
