#pragma once

#include <cstdint>

#include "platform/engine/Random.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectCopy.h"

namespace battle {

// Shifts its object's textures once, when the object wakes: every material
// of its renderer becomes the object's own copy with the main texture's
// offset moved by (u, v). u is a whole number from 0 to 99 hundredths drawn
// when random_U is set, else U_Offset; v likewise. The draws come from a
// generator for looks only (never the battle's seeded draws, never the
// clock): one it is given, or its own seeded with the seed it is given. A
// copy of the object (a pooled effect) shifts anew: from the generator it
// was given, or from its own generator seeded by a draw of this one's.
class ShiftUV : public platform::engine::Component, public platform::engine::CopyableComponent {
public:
    static constexpr const char* kTextureProperty = "_MainTex";

    struct Shift {
        bool random_U = false;
        bool random_V = false;
        float U_Offset = 0.0f;
        float V_Offset = 0.0f;
    };

    // Draws from `looks`, which must outlive the wake.
    ShiftUV(Shift shift, platform::engine::Random& looks) : shift(shift), looks_(&looks) {}
    ShiftUV(Shift shift, int32_t seed) : shift(shift), own_(seed), looks_(&own_) {}

    Shift shift;

    void CopyTo(platform::engine::SceneObject& copy) const override;

protected:
    void Awake() override;

private:
    float Draw(bool random, float fixed);

    platform::engine::Random own_;
    platform::engine::Random* looks_;
};

}  // namespace battle
