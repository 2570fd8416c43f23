#pragma once

#include <functional>
#include <memory>

#include "core/subsystems/ResourcesLoader.h"
#include "core/subsystems/SubSystem.h"

namespace core {

// The sub-system that loads assets. StartUp makes its asset store with the
// factory it was given (the game's data folder, or a test double); loads
// before StartUp or after ShutDown throw InvalidOperationError. ShutDown
// frees every loaded asset that nothing else holds.
class ResourcesSubSystem final : public SubSystem, public ResourcesLoader {
public:
    using AssetStoreFactory = std::function<std::unique_ptr<platform::engine::AssetStore>()>;

    explicit ResourcesSubSystem(AssetStoreFactory makeAssets);

    void StartUp() override;
    void ShutDown() override;

    using ResourcesLoader::Load;
    void Load(LoadAssetRequest request) override;
    platform::engine::AssetStore& Assets() override;

private:
    AssetStoreFactory makeAssets_;
    std::unique_ptr<platform::engine::AssetStore> assets_;
};

}  // namespace core
