#pragma once

#include "dungeon/commands/ArenaStartEffectEditor.h"
#include "dungeon/commands/BossWarningEffectEditor.h"
#include "dungeon/commands/CharacterDeathEffectEditor.h"
#include "dungeon/commands/DungeonLoseByTimeEffectEditor.h"
#include "dungeon/commands/DungeonWinEffectEditor.h"
#include "platform/engine/scene/Component.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// The cinematics' timing objects as they come from their templates under
// "Config/Prefabs/": each template holds one component of its editor's name
// whose fields are the editor's fields; a field the template lacks keeps its
// initial value.
template <class Editor>
class CinematicEditorComponent final : public platform::engine::Component {
public:
    Editor values;
};

// Registers "DungeonLoseByTimeEffectEditor", "DungeonWinEffectEditor",
// "BossWarningEffectEditor", "CharacterDeathEffectEditor" and
// "ArenaStartEffectEditor".
void RegisterCinematicEditorComponents(platform::engine::ComponentRegistry& registry);

// The death effect's values from the template at its resource path; the
// initial values, with the error logged, when the template or its
// component is missing.
CharacterDeathEffectEditor LoadCharacterDeathEffectEditor(core::ResourcesLoader& resources);
// The same for the duel's opening cinematic.
ArenaStartEffectEditor LoadArenaStartEffectEditor(core::ResourcesLoader& resources);

}  // namespace dungeon
