/*
 * Raises the engine's not-implemented error, with the operation's name copied into its message.
 */
#include "devtools/doubles/NotImplemented.h"

#include <string>

#include "skills/engine/EngineErrors.h"

namespace devtools {

void NotImplemented(std::string_view operation) {
    throw skills::NotImplementedError(std::string(operation) + " is not implemented");
}

}  // namespace devtools
