#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/pool/ReusedRecords.h"
#include "core/subsystems/ResourcesLoader.h"
#include "core/subsystems/SubSystem.h"

namespace core {

// The sub-system that loads assets. StartUp makes its asset store with the
// factory it was given (the game's data folder, or a test double) and, when
// it was given a loader factory, the loader every load then goes through
// (the application's assets loader, which also serves downloaded bundles);
// without one, loads go straight to the store. Loads before StartUp or after
// ShutDown throw InvalidOperationError. ShutDown frees every loaded asset
// that nothing else holds.
class ResourcesSubSystem final : public SubSystem, public ResourcesLoader {
public:
    using AssetStoreFactory = std::function<std::unique_ptr<platform::engine::AssetStore>()>;
    using LoaderFactory = std::function<std::unique_ptr<ResourcesLoader>(platform::engine::AssetStore& assets)>;

    explicit ResourcesSubSystem(AssetStoreFactory makeAssets, LoaderFactory makeLoader = {});

    void StartUp() override;
    void ShutDown() override;

    using ResourcesLoader::Load;
    void Load(LoadAssetRequest request) override;
    platform::engine::AssetStore& Assets() override;
    std::shared_ptr<const platform::engine::Asset> LoadSync(std::string_view path, platform::engine::AssetKind kind) override;

    // The loader of type T the loads go through, or null.
    template <class T>
    T* GetLoader() {
        return dynamic_cast<T*>(loader_.get());
    }

private:
    // Hands a held request its answer.
    void Answer(uint32_t record, uint32_t ticket, platform::engine::AssetResult result);

    AssetStoreFactory makeAssets_;
    LoaderFactory makeLoader_;
    std::unique_ptr<platform::engine::AssetStore> assets_;
    std::unique_ptr<ResourcesLoader> loader_;
    // The requests sent to the store and not answered yet. The records are
    // reused, so that the store's callback holds only the record's index
    // and ticket (no allocation); `ticket` tells this use of a record from
    // earlier ones. The store answers only while it lives, and it lives no
    // longer than this sub-system, so an answer never finds it gone.
    struct HeldRequest {
        std::optional<LoadAssetRequest> request;
        uint32_t ticket = 0;
    };
    core::pool::ReusedRecords<HeldRequest> held_;
};

}  // namespace core
