#pragma once

#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace battle {

// The content check of the fighters' models against what building a fighter
// asks of them. Every model of the hero, monster and pet tables' basic rows
// that has a template is built, and:
// - it must carry its movement configuration and its active skill records
//   on its root, and a clip animation or a skeleton (without any of them the
//   fighter cannot be built);
// - each animation and camera entry of its EffectFollowAnimationConfig goes
//   with a clip of the model, and each effect names an effect template;
// - its MaterialConfig's own, cursed and frozen looks must each name a
//   material;
// - the clips its state machine and statuses play (spawn, idle, run, hit,
//   knockdown, stun, shackle, death and falls; a hero's dash and jumps too)
//   must be clips of its clip table or skeleton;
// - every active skill record with an animation has its frames in the order
//   1 <= active <= recovery <= length (its slot's phases are their gaps);
// - every skill record's animation must be a clip of that clip table or
//   skeleton (the animation controller refuses a name it cannot play), and
//   the arcane form's ray needs its three phase clips;
// - every skill the tables list for the model (the hero table's signature,
//   active and passive skills, the monster and pet tables' skill stats) must
//   have a skill record on it.
// Every hero of the hero table must have a model. Each finding names the
// template file, the skill and the clip.
void CheckFighterModels(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                        std::vector<config::ContentFinding>& findings);

// The check with the game's template components registered.
config::AssetCheck FighterModelAssetCheck();

}  // namespace battle
