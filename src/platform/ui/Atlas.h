#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Color.h"
#include "platform/json/JsonFwd.h"

namespace platform::ui {

// One picture of an atlas: drawn as a coloured shape of its native size,
// with a border (left, bottom, right, top) that a sliced sprite keeps.
struct AtlasSprite {
    enum class Shape { Rect, Circle };

    engine::Vector2 size{1.0f, 1.0f};
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Shape shape = Shape::Rect;
    std::array<float, 4> border{};
};

// The sprites of one atlas file, data/ui/atlases/<name>.json:
// {"sprites": {"<sprite>": {"size": [w, h], "color": "RRGGBB(AA)",
// "shape": "Rect" | "Circle", "border": [l, b, r, t]}}}, every field but
// "size" optional.
class Atlas {
public:
    // Throws platform::Error naming the source, the sprite and the field at fault.
    static std::shared_ptr<const Atlas> FromJson(std::string name, const json::Json& atlas, std::string_view source);

    const std::string& Name() const { return name_; }
    // Null for a name the atlas lacks.
    const AtlasSprite* Find(std::string_view sprite) const;
    std::vector<std::string> SpriteNames() const;
    // True the first time a sprite is reported missing from the atlas, so
    // each is logged once.
    bool FirstReportOfMissing(std::string_view sprite) const;

private:
    std::string name_;
    std::map<std::string, AtlasSprite, std::less<>> sprites_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

// Every atlas the game has, by name.
class AtlasLibrary {
public:
    // Reads every .json file of the folder, in name order. Throws
    // platform::Error naming the file at fault.
    void LoadFolder(const std::filesystem::path& folder);
    // Throws platform::Error for a name loaded already.
    void Add(std::shared_ptr<const Atlas> atlas);

    // Null for a name no atlas has.
    std::shared_ptr<const Atlas> Find(std::string_view name) const;
    // The first atlas, in name order, holding a sprite of that name; null
    // when none does.
    std::shared_ptr<const Atlas> FindHolding(std::string_view sprite) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> atlases_;
};

}  // namespace platform::ui
