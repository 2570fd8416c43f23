/*
 * Collects the names a content folder uses into two indexes: scalar values by member name, and
 * identifier words. OfFolder gathers the JSON files outside "i18n" and feeds each one to AddText,
 * which parses it and lets ContentNamesWalker descend through it. The walker writes straight into
 * the sets of the ContentNames it refers to, so results of several texts add up and duplicates
 * collapse.
 */
#include "app/census/ContentNames.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/WholeFile.h"
#include "platform/json/Json.h"

namespace app {

namespace {

bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

struct ContentNamesWalker {
    ContentNames& names;

    void AddWords(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            while (start < text.size() && !IsWordCharacter(text[start])) ++start;
            std::size_t end = start;
            while (end < text.size() && IsWordCharacter(text[end])) ++end;
            if (end > start) {
                const std::string_view word = text.substr(start, end - start);
                names.words_.emplace(word);
                // Splits at underscores. In "CountdownTimer_90" (17 characters) the first piece
                // ends at 14 and the next runs from 15 to 17; `piece` then becomes 18 and ends the
                // loop. Empty pieces are skipped.
                for (std::size_t piece = 0; piece <= word.size();) {
                    const std::size_t next = std::min(word.find('_', piece), word.size());
                    if (next > piece) names.words_.emplace(word.substr(piece, next - piece));
                    piece = next + 1;
                }
            }
            start = end;
        }
    }

    void AddValue(const std::string& key, const std::string& listKey, const platform::json::Json& value) {
        std::string text;
        if (value.is_string()) {
            text = value.get<std::string>();
            AddWords(text);
        } else if (value.is_number_integer()) {
            text = std::to_string(value.get<long long>());
        } else if (value.is_boolean()) {
            text = value.get<bool>() ? "true" : "false";
        } else {
            // Fractions, nulls and nested structures give no value.
            return;
        }
        names.values_[key].insert(text);
        // The move comes last because the line above still needs the text.
        if (!listKey.empty()) names.values_[listKey + "[]." + key].insert(std::move(text));
    }

    // `listKey`: the member holding the list `node` is an item of, if any.
    void Walk(const platform::json::Json& node, const std::string& listKey) {
        if (node.is_object()) {
            for (const auto& [key, value] : node.items()) {
                names.words_.emplace(key);
                if (value.is_array()) {
                    for (const auto& item : value) {
                        if (item.is_structured()) {
                            // For {"trigger": [{"type": 3}]} the item is walked with "trigger", so
                            // 3 is filed under both "type" and "trigger[].type".
                            Walk(item, key);
                        } else {
                            AddValue(key, listKey, item);
                        }
                    }
                } else if (value.is_object()) {
                    // A plain nested object drops the list's name, so its members are filed by
                    // their own names only.
                    Walk(value, {});
                } else {
                    AddValue(key, listKey, value);
                }
            }
        } else if (node.is_array()) {
            for (const auto& item : node) Walk(item, listKey);
        } else if (node.is_string()) {
            AddWords(node.get<std::string>());
        }
    }
};

void ContentNames::AddText(std::string_view text) {
    ContentNamesWalker{*this}.Walk(platform::json::Parse(text), {});
}

ContentNames ContentNames::OfFolder(const std::filesystem::path& folder) {
    ContentNames names;
    const std::filesystem::path languages = folder / "i18n";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const auto relative = entry.path().lexically_relative(languages);
        // A file under "i18n" has a relative path such as "en.json"; one elsewhere starts with
        // "..".
        if (!relative.empty() && *relative.begin() != "..") continue;
        files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the first file reported as failing the same on
    // each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::optional<std::string> text = platform::ReadWholeFile(file);
        if (!text) throw platform::Error(fmt::format("Cannot read '{0}'", file.generic_string()));
        try {
            names.AddText(*text);
        } catch (const platform::Error& error) {
            throw platform::Error(fmt::format("Cannot read '{0}': {1}", file.generic_string(), error.what()));
        }
    }
    return names;
}

const std::set<std::string, std::less<>>& ContentNames::ValuesOf(std::string_view key) const {
    // Gives unknown keys an empty set that outlives the call, since a reference is returned.
    static const std::set<std::string, std::less<>> none;
    const auto found = values_.find(key);
    return found == values_.end() ? none : found->second;
}

}  // namespace app
