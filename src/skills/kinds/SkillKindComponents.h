#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace skills {

// The components of fighter and effect templates the skill kinds read:
// "VfxLength" and "MaterialConfig".
void RegisterSkillKindComponents(platform::engine::ComponentRegistry& registry);

}  // namespace skills
