/*
 * Starts an asynchronous template load for a pool item and reports the outcome through two
 * callbacks. Both answers first check the factory's liveness token, then either fill the item and
 * announce it or log and report the error.
 */
#include "skills/assembly/AssetItemFactory.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/AssetDefinition.h"

namespace skills {

AssetItemFactory::AssetItemFactory(core::ResourcesLoader& resourcesLoader, OnProductReady onProductReady,
                                   OnProductFailed onProductFailed)
    : resourcesLoader(resourcesLoader),
      onProductReady(std::move(onProductReady)),
      onProductFailed(std::move(onProductFailed)) {}

std::shared_ptr<core::pool::Item> AssetItemFactory::Produce(const core::pool::Definition& definition, int itemIndex) {
    const auto* assetDefinition = dynamic_cast<const AssetDefinition*>(&definition);
    if (!assetDefinition) {
        throw core::ArgumentError(fmt::format("Definition of id '{0}' is not an asset definition", definition.Id()));
    }
    std::shared_ptr<AssetItem> item = assetDefinition->Item();
    // The answers hold the token weakly; a strong reference would keep it from expiring with the
    // factory.
    const std::weak_ptr<const bool> factoryAlive = alive;
    const std::string path = item->AssetPath();
    // The item is shared and so kept alive by the pending load, but the definition is a raw
    // pointer and must live until the answer is handled.
    auto failed = [this, factoryAlive, item, assetDefinition, itemIndex, path](const std::string& error) {
        if (factoryAlive.expired()) return;
        core::DLog::LogError(fmt::format("Failed to preload skill asset '{0}': {1}", path, error));
        // A copy: the callback may replace this factory.
        const OnProductFailed notify = onProductFailed;
        if (notify) notify(*item, *assetDefinition, itemIndex, error);
    };
    resourcesLoader.Load(core::LoadAssetRequest(
        path,
        [this, factoryAlive, item, assetDefinition, itemIndex,
         failed](std::shared_ptr<const platform::engine::Asset> asset) {
            // Must come before any member is used, since this dangles once the factory is gone.
            if (factoryAlive.expired()) return;
            // An asset of another type, or a null one, casts to null and takes the failure path,
            // so the item keeps the template it had.
            auto loaded = std::dynamic_pointer_cast<const platform::engine::SceneTemplate>(asset);
            if (!loaded) {
                failed("the asset is not a template");
                return;
            }
            // Set before the notice, so the callback can already read the template.
            item->SetTemplate(std::move(loaded));
            // Copied, as in the failure path, so the function being run survives if the callback
            // destroys this factory.
            const OnProductReady notify = onProductReady;
            if (notify) notify(*item, *assetDefinition, itemIndex);
        },
        failed));
    return item;
}

}  // namespace skills
