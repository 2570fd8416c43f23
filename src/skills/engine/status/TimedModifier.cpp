/*
 * The name comes from the kind, and elapsed time stops growing at the finish.
 */
#include "skills/engine/status/TimedModifier.h"

namespace skills {

std::string TimedModifier::Name() const { return ModifierTypeMethods::Name(Type()); }

void TimedModifier::Update(float dt) {
    if (!IsFinish()) elapsed += dt;
}

}  // namespace skills
