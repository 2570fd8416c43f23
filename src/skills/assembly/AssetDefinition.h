#pragma once

#include <memory>

#include "core/pool/Definition.h"
#include "skills/assembly/AssetItem.h"

namespace skills {

// One preloaded path of the skill asset pool: its id and its one item.
class AssetDefinition final : public core::pool::Definition {
public:
    AssetDefinition(int id, std::shared_ptr<AssetItem> assetItem) : id(id), assetItem(std::move(assetItem)) {}

    int Id() const override { return id; }
    int Size() const override { return 1; }
    bool Expandable() const override { return true; }
    core::pool::Item* Object() const override { return assetItem.get(); }

    const std::shared_ptr<AssetItem>& Item() const { return assetItem; }

private:
    int id;
    std::shared_ptr<AssetItem> assetItem;
};

}  // namespace skills
