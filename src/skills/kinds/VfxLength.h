#pragma once

#include "platform/engine/scene/Component.h"

namespace skills {

// The reach of an effect template, so a skill can pick among several
// templates the one whose length is closest to what it needs.
class VfxLength : public platform::engine::Component {
public:
    explicit VfxLength(float length) : length(length) {}

    float length;
};

}  // namespace skills
