#include "support/config/ContentCopy.h"

#include <fstream>
#include <sstream>

#include "platform/json/Json.h"

namespace test_support {

namespace fs = std::filesystem;

ContentCopy::ContentCopy() { fs::copy(fs::path(GAME_SOURCE_DIR) / "data", folder_.Path(), fs::copy_options::recursive); }

void ContentCopy::EditJson(const std::string& file, const std::function<void(platform::json::Json&)>& edit) {
    platform::json::Json tree = platform::json::Parse(Read(file));
    edit(tree);
    Write(file, platform::json::Dump(tree));
}

void ContentCopy::Write(const std::string& file, const std::string& text) {
    fs::create_directories((Path() / file).parent_path());
    std::ofstream(Path() / file, std::ios::binary) << text;
}

void ContentCopy::Remove(const std::string& file) { fs::remove(Path() / file); }

std::string ContentCopy::Read(const std::string& file) {
    std::ifstream in(Path() / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace test_support
