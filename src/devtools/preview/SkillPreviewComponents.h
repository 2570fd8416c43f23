#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace devtools::preview {

// The skill preview's scene components: "SkillPreview" (its settings
// groupId, subId and level) and "SkillPreviewScene" (its state line, back
// button and skill buttons).
void RegisterSkillPreviewComponents(platform::engine::ComponentRegistry& registry);

}  // namespace devtools::preview
