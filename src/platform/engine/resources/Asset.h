#pragma once

#include <string>
#include <string_view>

namespace platform::engine {

// The kinds of asset the resources can load; each kind has its own folder
// and file name extension under data/ (see AssetStore).
enum class AssetKind { Text, Template };

std::string_view AssetKindName(AssetKind kind);

// Something loaded from the game's content, by resource path. Immutable once
// loaded, so one copy can serve every holder.
class Asset {
public:
    virtual ~Asset() = default;

    virtual AssetKind Kind() const = 0;
    // The resource path it was loaded by, as asked for.
    const std::string& Path() const { return path_; }

protected:
    explicit Asset(std::string path) : path_(std::move(path)) {}

private:
    std::string path_;
};

// A text file, whole.
class TextAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Text;

    TextAsset(std::string path, std::string text) : Asset(std::move(path)), text_(std::move(text)) {}

    AssetKind Kind() const override { return kKind; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace platform::engine
