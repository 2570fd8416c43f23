/*
 * Keeps one process-wide table of layer names, where an empty string marks a layer without a name.
 * Lookups and Define hold the table's mutex while they touch the names. LoadFile reads a file for
 * Load, which passes its entries one by one to Define, where the rules on names are kept.
 */
#include "platform/engine/scene/Layers.h"

#include <fmt/format.h>

#include <array>
#include <mutex>

#include "platform/Error.h"
#include "platform/WholeFile.h"
#include "platform/json/Json.h"

namespace platform::engine {
namespace {

struct Table {
    std::mutex mutex;
    std::array<std::string, Layers::kCount> names{};

    Table() {
        names[0] = "Default";
        names[5] = "UI";
    }
};

// Built on first use, so the two built-in names are there before any caller can look.
Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them, layer 1 in a fresh table.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (table.names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    return table.names[static_cast<std::size_t>(layer)];
}

void Layers::Define(int layer, std::string_view name) {
    if (layer < 0 || layer >= kCount) throw Error(fmt::format("Layers.Define: layer {0} is outside 0 to 31", layer));
    if (name.empty()) throw Error(fmt::format("Layers.Define: layer {0} needs a name", layer));
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    std::string& slot = table.names[static_cast<std::size_t>(layer)];
    // Tested before the conflicts, so loading the same table twice is harmless. In a fresh table
    // Define(5, "UI") returns here, Define(5, "HUD") throws below because the layer is taken, and
    // Define(6, "UI") throws in the loop because the name is.
    if (slot == name) return;
    if (!slot.empty()) {
        throw Error(fmt::format("Layers.Define: layer {0} is named '{1}' already, not '{2}'", layer, slot, name));
    }
    for (const std::string& other : table.names) {
        if (other == name) throw Error(fmt::format("Layers.Define: the name '{0}' is used by another layer", name));
    }
    slot = std::string(name);
}

void Layers::Load(std::string_view tableText, std::string_view source) {
    json::Json table;
    try {
        table = json::Parse(tableText);
    } catch (const Error& error) {
        throw Error(fmt::format("Layer table {0}: {1}", source, error.what()));
    }
    if (!table.is_object()) throw Error(fmt::format("Layer table {0}: must be an object of names to numbers", source));
    for (const auto& [name, number] : table.items()) {
        if (!number.is_number_integer()) {
            throw Error(fmt::format("Layer table {0}: layer '{1}' needs a whole number", source, name));
        }
        try {
            // Define takes the lock anew for each entry, so another thread can see a table half
            // loaded. Its errors do not know the source, which is why they are wrapped here.
            Define(number.get<int>(), name);
        } catch (const Error& error) {
            throw Error(fmt::format("Layer table {0}: {1}", source, error.what()));
        }
    }
}

void Layers::LoadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw Error(fmt::format("Layer table {0} cannot be read", file.string()));
    Load(*text, file.string());
}

}  // namespace platform::engine
