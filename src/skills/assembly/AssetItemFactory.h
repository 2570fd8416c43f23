#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/pool/ItemFactory.h"
#include "skills/assembly/AssetItem.h"

namespace core {
class ResourcesLoader;
}

namespace skills {

class AssetDefinition;

// Loads the template of a skill asset pool's item when the pool makes it.
// Answers that arrive after the factory is gone are dropped.
class AssetItemFactory final : public core::pool::ItemFactory {
public:
    using OnProductReady =
        std::function<void(AssetItem& item, const core::pool::Definition& definition, int itemIndex)>;
    // The item, its definition, the item index and the loader's error text.
    using OnProductFailed = std::function<void(AssetItem& item, const core::pool::Definition& definition, int itemIndex,
                                               const std::string& error)>;

    // The loader must outlive the factory.
    AssetItemFactory(core::ResourcesLoader& resourcesLoader, OnProductReady onProductReady,
                     OnProductFailed onProductFailed);

    // Starts loading the definition's item and returns the item at once,
    // without its template. When the load arrives the template is set and
    // onProductReady called; a failure is logged as an error with the
    // loader's text and onProductFailed called. Throws core::ArgumentError
    // for a definition that is not an AssetDefinition.
    std::shared_ptr<core::pool::Item> Produce(const core::pool::Definition& definition, int itemIndex) override;

private:
    core::ResourcesLoader& resourcesLoader;
    OnProductReady onProductReady;
    OnProductFailed onProductFailed;
    // Expires with the factory; pending answers check it first.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace skills
