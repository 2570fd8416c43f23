#pragma once

#include <memory>

#include "platform/ui/DevGui.h"

namespace features {

// The fighter world of the self-hit trial on the same object: when the scene
// starts it makes an entity world that resolves hits every step (the
// battle's damage system, with seeded draws and nothing shown), puts one
// beatable fighter in it (kHealth health, kAttack attack, no defence, no
// critical hits) and hands both to the object's TestStatsAndDamage. Each
// developer GUI pass shows the fighter's health as "Trial fighter health:
// <current> / <maximum>" at the top left.
class TestStatsAndDamageWorld final : public platform::ui::DevGuiBehaviour {
public:
    static constexpr float kHealth = 1000.0f;
    static constexpr float kAttack = 100.0f;
    static constexpr int kSeed = 7;

    TestStatsAndDamageWorld();
    ~TestStatsAndDamageWorld() override;

    // The fighter's current health; 0 before the scene started.
    float FighterHealth() const;
    void OnDevGui(platform::ui::DevGui& gui) override;

private:
    struct Trial;

    void Start() override;

    std::unique_ptr<Trial> trial;
};

}  // namespace features
