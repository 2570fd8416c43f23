/*
 * Reads atlas files into named sprite lists and keeps the atlases in a library searched by atlas
 * name, sprite name or folder. LoadFolder gathers the files, parses each and hands its tree to
 * Atlas::FromJson, which checks and fills one atlas that Add then stores under its name. Atlases
 * are shared, so a change made through InFolder is seen by holders that got the same atlas from
 * Find or FindHolding.
 */
#include "platform/ui/Atlas.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/WholeFile.h"
#include "platform/json/Json.h"
#include "platform/render/HexColor.h"

namespace platform::ui {
namespace {

float AtlasNumber(const json::Json& value, std::string_view source, const std::string& sprite, const char* field) {
    if (!value.is_number()) {
        throw Error(fmt::format("Atlas '{0}': field '{1}' of sprite '{2}' holds something that is not a number",
                                source, field, sprite));
    }
    return value.get<float>();
}

// Only the size is required; the other fields keep the struct's defaults when absent.
AtlasSprite ReadAtlasSprite(const json::Json& entry, std::string_view source, const std::string& name) {
    if (!entry.is_object()) throw Error(fmt::format("Atlas '{0}': sprite '{1}' is not an object", source, name));
    AtlasSprite sprite;
    const auto size = entry.find("size");
    if (size == entry.end() || !size->is_array() || size->size() != 2) {
        throw Error(fmt::format("Atlas '{0}': sprite '{1}' needs a 'size' of [width, height]", source, name));
    }
    sprite.size = {AtlasNumber((*size)[0], source, name, "size"), AtlasNumber((*size)[1], source, name, "size")};
    if (const auto colour = entry.find("color"); colour != entry.end()) {
        // A value that is not a string counts as an unreadable colour and meets the same error.
        const auto parsed = colour->is_string() ? render::ParseHexColor(colour->get<std::string>()) : std::nullopt;
        if (!parsed) throw Error(fmt::format("Atlas '{0}': sprite '{1}' has a 'color' that is not RRGGBB or RRGGBBAA", source, name));
        sprite.color = *parsed;
    }
    if (const auto shape = entry.find("shape"); shape != entry.end()) {
        // Anything but a string becomes text matching neither name, so it reaches the throw below.
        const std::string text = shape->is_string() ? shape->get<std::string>() : std::string();
        if (text == "Rect") {
            sprite.shape = AtlasSprite::Shape::Rect;
        } else if (text == "Circle") {
            sprite.shape = AtlasSprite::Shape::Circle;
        } else {
            throw Error(fmt::format("Atlas '{0}': sprite '{1}' has a 'shape' that is not Rect or Circle", source, name));
        }
    }
    if (const auto border = entry.find("border"); border != entry.end()) {
        if (!border->is_array() || border->size() != 4) {
            throw Error(fmt::format("Atlas '{0}': sprite '{1}' needs a 'border' of [left, bottom, right, top]", source, name));
        }
        for (std::size_t i = 0; i < 4; ++i) sprite.border[i] = AtlasNumber((*border)[i], source, name, "border");
    }
    // Rejects misspelt fields: 'colour' would otherwise go unnoticed and leave the sprite white.
    for (const auto& [key, value] : entry.items()) {
        if (key != "size" && key != "color" && key != "shape" && key != "border") {
            throw Error(fmt::format("Atlas '{0}': sprite '{1}' has an unknown field '{2}'", source, name, key));
        }
    }
    return sprite;
}

}  // namespace

std::shared_ptr<Atlas> Atlas::FromJson(std::string name, const json::Json& atlas, std::string_view source) {
    // The end iterator stands in when the tree is not an object, and the test below checks the
    // type again before it uses the iterator.
    const auto sprites = atlas.is_object() ? atlas.find("sprites") : atlas.end();
    if (!atlas.is_object() || sprites == atlas.end() || !sprites->is_object()) {
        throw Error(fmt::format("Atlas '{0}' needs an object 'sprites'", source));
    }
    // The constructor is private, out of reach of std::make_shared.
    std::shared_ptr<Atlas> read(new Atlas(std::move(name)));
    for (const auto& [key, value] : atlas.items()) {
        if (key == "sprites") continue;
        if (key != "texture") throw Error(fmt::format("Atlas '{0}' has an unknown field '{1}'", source, key));
        if (!value.is_string()) throw Error(fmt::format("Atlas '{0}': 'texture' is not a picture path", source));
        read->material_.SetTexture(engine::Material::kMainTexture, value.get<std::string>());
    }
    for (const auto& [spriteName, entry] : sprites->items()) {
        read->sprites_.emplace(spriteName, ReadAtlasSprite(entry, source, spriteName));
    }
    return read;
}

// The pointer aims into the map, so it holds only until SetSpriteList replaces the list.
const AtlasSprite* Atlas::Find(std::string_view sprite) const {
    const auto found = sprites_.find(sprite);
    return found != sprites_.end() ? &found->second : nullptr;
}

std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    return names;
}

void AtlasLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty walk instead of throwing,
    // and the check after the loop reports it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (error) throw Error(fmt::format("Atlases: cannot read the folder '{0}': {1}", folder.string(), error.message()));
    // Directory order is unspecified; sorting makes the load order, and so which of two files of
    // one name is reported, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::optional<std::string> text = ReadWholeFile(file);
        if (!text) throw Error(fmt::format("Atlas '{0}' cannot be read", file.string()));
        json::Json tree;
        try {
            tree = json::Parse(*text);
        } catch (const Error& parseError) {
            throw Error(fmt::format("Atlas '{0}': {1}", file.string(), parseError.what()));
        }
        // Icon/Items.json under the folder becomes atlas Items in folder Icon; a file directly in
        // the folder gives ".", which Add turns into no folder. Atlases added before a later file
        // fails stay loaded.
        Add(Atlas::FromJson(file.stem().string(), tree, file.string()), file.parent_path().lexically_relative(folder).generic_string());
    }
}

void AtlasLibrary::Add(std::shared_ptr<Atlas> atlas, std::string folder) {
    // Copied before the atlas is moved into its entry. The emplace below leaves an entry already
    // there as it was, and its false result becomes the error.
    const std::string name = atlas->Name();
    if (folder == ".") folder.clear();
    if (!atlases_.emplace(name, Entry{std::move(atlas), std::move(folder)}).second) {
        throw Error(fmt::format("An atlas named '{0}' is loaded already", name));
    }
}

std::shared_ptr<const Atlas> AtlasLibrary::Find(std::string_view name) const {
    const auto found = atlases_.find(name);
    return found != atlases_.end() ? found->second.atlas : nullptr;
}

std::shared_ptr<const Atlas> AtlasLibrary::FindHolding(std::string_view sprite) const {
    for (const auto& [name, entry] : atlases_) {
        if (entry.atlas->Find(sprite) != nullptr) return entry.atlas;
    }
    return nullptr;
}

std::vector<std::string> AtlasLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : atlases_) names.push_back(name);
    return names;
}

std::vector<std::shared_ptr<Atlas>> AtlasLibrary::InFolder(std::string_view folder) const {
    std::vector<std::shared_ptr<Atlas>> found;
    for (const auto& [name, entry] : atlases_) {
        // An exact match: Icon does not bring in Icon/Small.
        if (entry.folder == folder) found.push_back(entry.atlas);
    }
    return found;
}

// The insertion succeeds only for a name not yet in the set, which is mutable so that a const
// atlas can record it. MarkSpriteListAsChanged empties the set.
bool Atlas::FirstReportOfMissing(std::string_view sprite) const {
    return reportedMissing_.emplace(sprite).second;
}

}  // namespace platform::ui
