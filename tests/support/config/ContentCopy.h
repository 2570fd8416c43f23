#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/json/JsonFwd.h"
#include "support/platform/TempFolder.h"

namespace test_support {

// A copy of the game's content to break one thing in.
class ContentCopy {
public:
    ContentCopy();

    const std::filesystem::path& Path() const { return folder_.Path(); }

    void EditJson(const std::string& file, const std::function<void(platform::json::Json&)>& edit);
    void Write(const std::string& file, const std::string& text);
    void Remove(const std::string& file);

private:
    std::string Read(const std::string& file);

    TempFolder folder_;
};

}  // namespace test_support
