#pragma once

#include <memory>
#include <string>

#include "core/pool/Item.h"

namespace platform::engine {
class SceneTemplate;
}

namespace skills {

// The one pooled entry of a preloaded skill asset: its path and, once its
// load has arrived, its template. Never active, so the pool always finds it
// again instead of making another.
class AssetItem final : public core::pool::Item {
public:
    explicit AssetItem(std::string assetPath);
    // The path is the template's own.
    explicit AssetItem(std::shared_ptr<const platform::engine::SceneTemplate> loaded);
    AssetItem(std::string assetPath, std::shared_ptr<const platform::engine::SceneTemplate> loaded);

    const std::string& AssetPath() const { return assetPath; }
    // Null until loaded.
    const std::shared_ptr<const platform::engine::SceneTemplate>& Template() const { return loadedTemplate; }
    void SetTemplate(std::shared_ptr<const platform::engine::SceneTemplate> loaded) {
        loadedTemplate = std::move(loaded);
    }

    bool IsActive() const override { return false; }
    void OnObtain() override {}
    void OnReturn() override {}

private:
    std::string assetPath;
    std::shared_ptr<const platform::engine::SceneTemplate> loadedTemplate;
};

}  // namespace skills
