#pragma once

namespace skills {
class Character;
}

namespace skills::Monster2000001 {

// The speed a boss's clip plays at while a skill channels: the caster's own
// speed is remembered when the skill starts it, and put back once, however
// the skill ends.
class ChannellingClipSpeed {
public:
    explicit ChannellingClipSpeed(float speed) : speed(speed) {}

    void Start(Character& caster);
    // The remembered speed back on the caster; nothing the second time or
    // without a caster.
    void Restore(Character* caster);

    float Speed() const { return speed; }
    float OriginalSpeed() const { return originalSpeed; }

private:
    float speed;
    float originalSpeed = 1.0f;
    bool changed = false;
};

}  // namespace skills::Monster2000001
