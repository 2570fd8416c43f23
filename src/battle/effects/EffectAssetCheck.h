#pragma once

#include <memory>
#include <vector>

#include "config/check/ContentCheck.h"

namespace platform::engine {
class AssetStore;
class ComponentRegistry;
}  // namespace platform::engine

namespace battle {

// The content check of the effect tool asset: it reads, it holds exactly one
// entry per effect number, every entry's anchor is a known one (a joint
// anchor naming its joints), and every non-empty path names a template that
// instantiates with the components of `registry`. Each finding names the
// entry by number and effect name. A key nothing reads is a warning naming
// the file, the row and the key (at the top level only in developer builds,
// the others skipping the developer overrides).
void CheckEffectAsset(platform::engine::AssetStore& assets, const platform::engine::ComponentRegistry& registry,
                      std::vector<config::ContentFinding>& findings);

// Every component kind effect templates may name, as the game registers them.
std::shared_ptr<platform::engine::ComponentRegistry> EffectTemplateComponents(platform::engine::AssetStore& assets);

// CheckEffectAsset as a check of the content checker, with every component
// kind effect templates may name.
config::AssetCheck EffectAssetCheck();

}  // namespace battle
