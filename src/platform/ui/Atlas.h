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
#include "platform/engine/scene/Material.h"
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

// The sprites of one atlas file, data/ui/atlases/[<folder>/]<name>.json:
// {"texture": "<picture path>", "sprites": {"<sprite>": {"size": [w, h],
// "color": "RRGGBB(AA)", "shape": "Rect" | "Circle", "border": [l, b, r, t]}}},
// every field but "sprites" and a sprite's "size" optional. The texture is
// the main texture of the atlas's material, the picture its sprites are cut
// from. An atlas's sprite list and texture may be replaced while sprites
// draw from it (the icon bundle does so): sprites look their pictures up at
// every draw, so they show the new list at once.
class Atlas {
public:
    // Throws platform::Error naming the source, the sprite and the field at fault.
    static std::shared_ptr<Atlas> FromJson(std::string name, const json::Json& atlas, std::string_view source);

    const std::string& Name() const { return name_; }
    // Null for a name the atlas lacks.
    const AtlasSprite* Find(std::string_view sprite) const;
    std::vector<std::string> SpriteNames() const;
    // True the first time a sprite is reported missing from the atlas, so
    // each is logged once.
    bool FirstReportOfMissing(std::string_view sprite) const;

    // The material the sprites are drawn with; its main texture is the
    // atlas's picture (empty when none).
    const engine::Material& SpriteMaterial() const { return material_; }
    engine::Material& SpriteMaterial() { return material_; }
    // Takes the other atlas's sprites in place of its own.
    void SetSpriteList(const Atlas& other) { sprites_ = other.sprites_; }
    // Tells that the sprite list changed: a sprite missing before is
    // reported again if it is still missing.
    void MarkSpriteListAsChanged() { reportedMissing_.clear(); }

private:
    explicit Atlas(std::string name) : name_(name), material_(std::move(name)) {}

    std::string name_;
    std::map<std::string, AtlasSprite, std::less<>> sprites_;
    engine::Material material_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

// Every atlas the game has, by name, each with the folder it was read from.
class AtlasLibrary {
public:
    // Reads every .json file of the folder and of its subfolders, in path
    // order; an atlas is named after its file, without the folder. Throws
    // platform::Error naming the file at fault, and for two files of one name.
    void LoadFolder(const std::filesystem::path& folder);
    // Throws platform::Error for a name loaded already. The folder is the
    // one, relative to the atlases' folder, the atlas belongs to ("Icon").
    void Add(std::shared_ptr<Atlas> atlas, std::string folder = {});

    // Null for a name no atlas has.
    std::shared_ptr<const Atlas> Find(std::string_view name) const;
    // The first atlas, in name order, holding a sprite of that name; null
    // when none does.
    std::shared_ptr<const Atlas> FindHolding(std::string_view sprite) const;
    std::vector<std::string> Names() const;
    // The atlases of the folder ("Icon", not its subfolders), in name order,
    // to be changed in place.
    std::vector<std::shared_ptr<Atlas>> InFolder(std::string_view folder) const;

private:
    struct Entry {
        // Shared with the sprites drawing from it (FindHolding hands it out).
        std::shared_ptr<Atlas> atlas;
        std::string folder;
    };

    std::map<std::string, Entry, std::less<>> atlases_;
};

}  // namespace platform::ui
