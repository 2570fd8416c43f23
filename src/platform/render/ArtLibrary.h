#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ArtImage.h"

namespace platform::render {

// The game's art: SVG files under one folder, named by their path without
// ".svg" ("fighters/max/head"). A picture is rasterised the first time it is
// asked for, at its own size times the scale, and packed into atlas pages;
// asked again it is the same picture. A file that is missing or does not
// read is asked for once and answers null from then on (the caller draws
// its shape instead). Changing the scale rasterises everything again.
class ArtLibrary {
public:
    // The pixels of one rasterised SVG, or empty when the file is missing
    // or does not read.
    struct Raster {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };
    using Rasterizer = std::function<Raster(const std::filesystem::path& file, float scale)>;

    // Reads SVG files through SDL2_image.
    explicit ArtLibrary(std::filesystem::path folder);
    // Reads them with the given rasteriser (tests).
    ArtLibrary(std::filesystem::path folder, Rasterizer rasterizer);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    // The file a name reads.
    std::filesystem::path FileOf(std::string_view name) const;

    // Pixels per unit of the SVG's own size (a window twice as tall as
    // 540 pixels asks for 2).
    void SetScale(float scale);
    float Scale() const { return scale_; }

    // The picture of that name, or null.
    const ArtImage* Find(std::string_view name);
    // The picture whose name is the parts joined by '/' ("ui", "WorldMap",
    // "icon_lock": "ui/WorldMap/icon_lock"), or null; allocates nothing once
    // the picture is known.
    const ArtImage* FindJoined(std::initializer_list<std::string_view> parts);

    const std::vector<std::unique_ptr<ArtPage>>& Pages() const { return pages_; }

    // Whether a page of some library still exists: a device holding a copy
    // of a page the library threw away (a new scale, the library gone)
    // frees it. The count grows each time pages are thrown away, so a device
    // looks only then.
    static bool PageLives(uint64_t pageId);
    static uint64_t PagesDropped();

    // Pictures are packed into pages this size; a larger one (a map layer
    // in a large window) has a page of its own, its size, up to the largest
    // picture a device's texture surely holds. A larger one still is
    // refused, and its shape drawn.
    static constexpr int kPageSize = 1024;
    static constexpr int kLargestPicture = 4096;

private:
    // Throws the pictures and their pages away.
    void DropPages();
    // Packs the picture into a page (a new one when none has room, one of
    // its own when it is larger than a page) and answers where it went.
    ArtImage Pack(std::string_view name, const Raster& raster);
    ArtPage& NewPage(int width, int height);

    std::filesystem::path folder_;
    Rasterizer rasterizer_;
    float scale_ = 1.0f;
    std::map<std::string, std::unique_ptr<ArtImage>, std::less<>> images_;  // null: missing
    std::vector<std::unique_ptr<ArtPage>> pages_;
    std::string joined_;  // FindJoined's name, its memory kept
    // The shelf being filled: its page, its top, its height and how far
    // along it is filled.
    ArtPage* shelfPage_ = nullptr;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfX_ = 0;
};

}  // namespace platform::render
