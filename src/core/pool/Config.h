#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/pool/Definition.h"
#include "platform/memory/ObjectList.h"

namespace core::pool {

// The definitions a Pool is made from, in a list that grows into the room an
// ended pool's list left.
class Config {
public:
    Config() = default;
    // Throws ArgumentError "Definitions arrays is null" without a list, and
    // "Definition is null" for a null entry.
    explicit Config(std::optional<std::vector<std::unique_ptr<Definition>>> definitions);

    // Appends. Throws ArgumentError "Definition is null" for null.
    void AddDefinition(std::unique_ptr<Definition> definition);

    const platform::memory::ObjectList<std::unique_ptr<Definition>>& Definitions() const noexcept { return definitions_; }

private:
    platform::memory::ObjectList<std::unique_ptr<Definition>> definitions_;
};

}  // namespace core::pool
