#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "config/check/ContentCheck.h"
#include "platform/json/JsonFwd.h"
#include "support/platform/TempFolder.h"

namespace test_support {

// The shipped content folder, data/.
std::filesystem::path ShippedContentFolder();
// The shipped content as the checks read it.
config::ContentSource ShippedContent();

// The game's content with a few files changed, to break one thing in. The
// files it writes go to a small folder read over data/ and the files it
// removes are left out of data/, so a case pays only for what it changes.
class ContentCopy {
public:
    // The content as the checks read it: the changed files before data/.
    config::ContentSource Source() const;
    // The changed content as one folder of its own, for what reads a folder
    // rather than an asset store (the game as a program): data/ linked file
    // by file with the changed files copied in, made at the first call.
    const std::filesystem::path& WholeFolder();

    void EditJson(const std::string& file, const std::function<void(platform::json::Json&)>& edit);
    void Write(const std::string& file, const std::string& text);
    void Remove(const std::string& file);

private:
    // The file as the content now has it: the changed one, else data/'s.
    std::string Read(const std::string& file) const;

    TempFolder changes_;
    std::set<std::string> removed_;
    std::unique_ptr<TempFolder> whole_;
};

}  // namespace test_support
