#pragma once

#include "ui/badges/AbsButtonNofity.h"

namespace features {

// The mark on a seasonal calendar's main-scene button (the mark's parent),
// which wears the anniversary glow from the mark's start, behind its panels.
class AnniversaryButtonNotify : public ui::AbsButtonNofity {
public:
    static constexpr int kGlowDepthOffset = -3;

protected:
    void Start() override;
};

}  // namespace features
