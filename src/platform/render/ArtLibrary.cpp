/*
 * Rasterises a picture when it is first asked for and packs it into atlas pages by shelves: rows
 * filled from the left, each as tall as its tallest picture. Find keeps each answer, null
 * included, until the pages are dropped. Page ids are also held in one set shared by all
 * libraries, so a page can be asked about by id after its library is gone. A new scale drops pages
 * and pictures together, so pointers that Find gave out before it must not be used after it.
 */
#include "platform/render/ArtLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/render/sdl/SvgRaster.h"

namespace platform::render {
namespace {

// Between pictures on a page, so a filtered edge never reads its neighbour.
constexpr int kGap = 2;

// Ids start at 1, so none equals the 0 of a fresh ArtPage, and they are not reused: a dropped
// page's id cannot come to mean a newer page.
uint64_t NextPageId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// The pages of every library, by id, and how many times some were dropped.
struct LivePages {
    std::mutex mutex;
    std::set<uint64_t> ids;
    std::atomic<uint64_t> dropped{0};
};

LivePages& Live() {
    static LivePages live;
    return live;
}

}  // namespace

ArtLibrary::ArtLibrary(std::filesystem::path folder) : ArtLibrary(std::move(folder), &RasterizeSvg) {}

ArtLibrary::ArtLibrary(std::filesystem::path folder, Rasterizer rasterizer)
    : folder_(std::move(folder)), rasterizer_(std::move(rasterizer)) {}

ArtLibrary::~ArtLibrary() { DropPages(); }

bool ArtLibrary::PageLives(uint64_t pageId) {
    LivePages& live = Live();
    const std::lock_guard lock(live.mutex);
    return live.ids.contains(pageId);
}

uint64_t ArtLibrary::PagesDropped() { return Live().dropped.load(); }

void ArtLibrary::DropPages() {
    // The pictures point into the pages, so they go first.
    images_.clear();
    if (!pages_.empty()) {
        LivePages& live = Live();
        {
            const std::lock_guard lock(live.mutex);
            for (const auto& page : pages_) live.ids.erase(page->id);
        }
        // Raised after the ids are erased, so whoever sees the new count finds the ids already
        // gone. A library without pages leaves the count alone.
        ++live.dropped;
    }
    pages_.clear();
    // The shelf pointed into a page just freed; null makes the next Pack open a new one.
    shelfPage_ = nullptr;
    shelfTop_ = shelfHeight_ = shelfX_ = 0;
}

std::filesystem::path ArtLibrary::FileOf(std::string_view name) const {
    return folder_ / (std::string(name) + ".svg");
}

void ArtLibrary::SetScale(float scale) {
    // Written as a negation so that NaN is refused along with zero and negative scales. Setting
    // the same scale again keeps the pictures.
    if (!(scale > 0.0f) || scale == scale_) return;
    scale_ = scale;
    DropPages();
}

const ArtImage* ArtLibrary::Find(std::string_view name) {
    if (auto found = images_.find(name); found != images_.end()) return found->second.get();
    std::unique_ptr<ArtImage> image;
    // A name that climbs out of the folder is no art of ours.
    const bool inside = !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/';
    if (inside) {
        const Raster raster = rasterizer_(FileOf(name), scale_);
        // Pack copies rows without checking bounds, so the buffer must hold exactly four bytes for
        // each pixel.
        if (raster.width > 0 && raster.height > 0 && raster.width <= kLargestPicture &&
            raster.height <= kLargestPicture &&
            raster.rgba.size() == static_cast<std::size_t>(raster.width) * raster.height * 4) {
            image = std::make_unique<ArtImage>(Pack(name, raster));
        }
    }
    // A null picture is stored too, which keeps a missing file from being read again at each
    // request.
    return images_.emplace(std::string(name), std::move(image)).first->second.get();
}

const ArtImage* ArtLibrary::FindJoined(std::initializer_list<std::string_view> parts) {
    joined_.clear();
    for (const std::string_view part : parts) {
        if (!joined_.empty()) joined_ += '/';
        joined_ += part;
    }
    return Find(joined_);
}

ArtPage& ArtLibrary::NewPage(int width, int height) {
    auto page = std::make_unique<ArtPage>();
    page->width = width;
    page->height = height;
    page->rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    page->id = NextPageId();
    {
        LivePages& live = Live();
        const std::lock_guard lock(live.mutex);
        live.ids.insert(page->id);
    }
    // Pages are held by pointer, so their addresses stay put when the vector grows; ArtImage and
    // shelfPage_ rely on that.
    pages_.push_back(std::move(page));
    return *pages_.back();
}

ArtImage ArtLibrary::Pack(std::string_view name, const Raster& raster) {
    int x = 0, y = 0;
    ArtPage* page = nullptr;
    if (raster.width > kPageSize || raster.height > kPageSize) {
        // Wider or taller than a page (a map layer in a large window): a
        // page of its own, its size; the shelf goes on where it was.
        page = &NewPage(raster.width, raster.height);
    } else {
        // The shelf is closed before the room below is tested, since closing it moves the top. For
        // example, after a picture 600 wide and 300 tall, shelfX_ is 602; one 500 wide would end
        // at 1102, past 1024, so it starts a new shelf at top 302.
        if (shelfPage_ != nullptr && shelfX_ + raster.width > kPageSize) {
            shelfTop_ += shelfHeight_ + kGap;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfPage_ == nullptr || shelfTop_ + raster.height > kPageSize) {
            shelfPage_ = &NewPage(kPageSize, kPageSize);
            shelfTop_ = shelfX_ = shelfHeight_ = 0;
        }
        page = shelfPage_;
        x = shelfX_;
        y = shelfTop_;
        shelfX_ += raster.width + kGap;
        shelfHeight_ = std::max(shelfHeight_, raster.height);
    }
    for (int row = 0; row < raster.height; ++row) {
        std::memcpy(&page->rgba[(static_cast<std::size_t>(y + row) * page->width + x) * 4],
                    &raster.rgba[static_cast<std::size_t>(row) * raster.width * 4],
                    static_cast<std::size_t>(raster.width) * 4);
    }
    ++page->version;
    return {page,
            {static_cast<float>(x), static_cast<float>(y), static_cast<float>(raster.width),
             static_cast<float>(raster.height)},
            std::string(name)};
}

}  // namespace platform::render
