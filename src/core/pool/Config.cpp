/*
 * Collects the definitions a pool is made from and takes ownership of them; a null one is refused
 * before it reaches the list.
 */
#include "core/pool/Config.h"

#include "core/Errors.h"

namespace core::pool {

Config::Config(std::optional<std::vector<std::unique_ptr<Definition>>> definitions) {
    // An empty list passes; only a missing one is refused here.
    if (!definitions) throw ArgumentError("Definitions arrays is null");
    for (auto& definition : *definitions) AddDefinition(std::move(definition));
}

void Config::AddDefinition(std::unique_ptr<Definition> definition) {
    if (!definition) throw ArgumentError("Definition is null");
    definitions_.push_back(std::move(definition));
}

}  // namespace core::pool
