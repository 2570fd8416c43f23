/*
 * Builds pool items from a path, a loaded template or both.
 */
#include "skills/assembly/AssetItem.h"

#include "platform/engine/scene/SceneTemplate.h"

namespace skills {

AssetItem::AssetItem(std::string assetPath) : assetPath(std::move(assetPath)) {}

// A null template gives an empty path. assetPath is declared before loadedTemplate, so the path is
// read before loaded is moved from.
AssetItem::AssetItem(std::shared_ptr<const platform::engine::SceneTemplate> loaded)
    : assetPath(loaded ? loaded->Path() : std::string()), loadedTemplate(std::move(loaded)) {}

AssetItem::AssetItem(std::string assetPath, std::shared_ptr<const platform::engine::SceneTemplate> loaded)
    : assetPath(std::move(assetPath)), loadedTemplate(std::move(loaded)) {}

}  // namespace skills
