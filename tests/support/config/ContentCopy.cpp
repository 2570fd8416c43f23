/*
 * Lets a test change game content without touching the shipped files. Write and Remove keep the
 * changes in a temporary folder and a set of removed names, and Source lays these over the shipped
 * folder when content is opened. WholeFolder instead builds one real folder with everything
 * merged, after which further changes are refused.
 */
#include "support/config/ContentCopy.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/resources/OverlayAssetStore.h"
#include "platform/json/Json.h"

namespace test_support {

namespace fs = std::filesystem;

fs::path ShippedContentFolder() { return fs::path(GAME_SOURCE_DIR) / "data"; }

config::ContentSource ShippedContent() { return config::FolderContent(ShippedContentFolder()); }

config::ContentSource ContentCopy::Source() const {
    // The removed names are copied into the function, so a later Remove does not reach a source
    // already taken.
    return [changes = changes_.Path(), removed = removed_](platform::engine::MainThreadQueue& queue) {
        return std::make_unique<platform::engine::OverlayAssetStore>(
            std::make_unique<platform::engine::DirectoryAssetStore>(changes, queue),
            std::make_unique<platform::engine::DirectoryAssetStore>(ShippedContentFolder(), queue, removed));
    };
}

const fs::path& ContentCopy::WholeFolder() {
    if (whole_) return whole_->Path();
    whole_ = std::make_unique<TempFolder>();
    const fs::path& folder = whole_->Path();
    // The shipped files are linked, not copied; a changed or removed file
    // drops its link first, so nothing is ever written through to data/.
    std::error_code linked;
    fs::copy(ShippedContentFolder(), folder, fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
    // Hard links can fail, for instance across file systems. Copying then fills in the rest and
    // skips files already linked.
    if (linked) fs::copy(ShippedContentFolder(), folder, fs::copy_options::recursive | fs::copy_options::skip_existing);
    for (const std::string& file : removed_) fs::remove(folder / file);
    for (const auto& entry : fs::recursive_directory_iterator(changes_.Path())) {
        if (!entry.is_regular_file()) continue;
        // A changed "a/b.json" lands at "a/b.json" under the whole folder, in place of the shipped
        // one if there is one.
        const fs::path target = folder / entry.path().lexically_relative(changes_.Path());
        fs::create_directories(target.parent_path());
        fs::remove(target);
        fs::copy_file(entry.path(), target);
    }
    return folder;
}

// Starts from what Read returns, so several edits of one file add up.
void ContentCopy::EditJson(const std::string& file, const std::function<void(platform::json::Json&)>& edit) {
    platform::json::Json tree = platform::json::Parse(Read(file));
    edit(tree);
    Write(file, platform::json::Dump(tree));
}

void ContentCopy::Write(const std::string& file, const std::string& text) {
    // The whole folder is built once and would not show a later change.
    if (whole_) throw std::logic_error("The content was copied whole before the change of " + file);
    // Writing a file brings it back after a removal, and Remove drops its changed copy, so no file
    // is both.
    removed_.erase(file);
    fs::create_directories((changes_.Path() / file).parent_path());
    std::ofstream(changes_.Path() / file, std::ios::binary) << text;
}

void ContentCopy::Remove(const std::string& file) {
    if (whole_) throw std::logic_error("The content was copied whole before the removal of " + file);
    fs::remove(changes_.Path() / file);
    removed_.insert(file);
}

std::string ContentCopy::Read(const std::string& file) const {
    const fs::path changed = changes_.Path() / file;
    // A changed copy wins over the shipped file. A removed file gives an empty path, which cannot
    // be opened, so the text comes back empty.
    const fs::path from = fs::exists(changed) ? changed : removed_.contains(file) ? fs::path() : ShippedContentFolder() / file;
    std::ifstream in(from, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace test_support
