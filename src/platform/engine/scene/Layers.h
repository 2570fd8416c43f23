#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::engine {

// The names of the 32 object layers, shared by the whole game. "Default" (0)
// and "UI" (5) exist from the start; the rest come from the content's layer
// table (engine/layers.json), which start-up loads.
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
    // Names the layers of a table: one JSON object of names to numbers. A
    // malformed table or an entry Define refuses throws platform::Error
    // naming the source; entries before the fault stay named.
    static void Load(std::string_view tableText, std::string_view source);
    static void LoadFile(const std::filesystem::path& file);
};

}  // namespace platform::engine
