#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace app {

// What the JSON files of a content folder name: the scalar values of every
// member, by member name and, for a member of an object listed under a
// member, also as "list[].member" ("trigger[].type"); and every identifier
// word of every text ("CountdownTimer_90" gives "CountdownTimer_90",
// "CountdownTimer" and "90"). The texts of the language files are not
// content names and are left out.
class ContentNames {
public:
    // Throws platform::Error naming a file that does not read.
    static ContentNames OfFolder(const std::filesystem::path& folder);

    // Adds what one JSON text names.
    void AddText(std::string_view text);

    // The values of `key` ("skillClassName", "dic[].actionName"); integers
    // as decimal text.
    const std::set<std::string, std::less<>>& ValuesOf(std::string_view key) const;
    bool HasWord(std::string_view word) const { return words_.contains(word); }

private:
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> values_;
    std::set<std::string, std::less<>> words_;

    friend struct ContentNamesWalker;
};

}  // namespace app
