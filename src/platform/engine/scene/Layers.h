#pragma once

#include <string>
#include <string_view>

namespace platform::engine {

// The names of the 32 object layers, shared by the whole game. "Default" (0)
// and "UI" (5) exist from the start; each folder that needs more names them
// in its start-up registration.
class Layers {
public:
    static constexpr int kCount = 32;

    // The layer's number, or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name or outside [0, 31].
    static std::string LayerToName(int layer);
    // Names a layer. Naming it again the same way does nothing; another name
    // for a named layer, a name used by another layer, an empty name or a
    // number outside [0, 31] throws platform::Error.
    static void Define(int layer, std::string_view name);
};

}  // namespace platform::engine
