/*
 * Builds the table of languages and their texts from a folder, and answers lookups in it. Loading
 * reads the language list first, then one term file for each accepted language, and last warns
 * about gaps between them. Languages and their texts sit in two parallel lists, so one index
 * serves both, while the set of held keys is shared by all languages. Problems are logged and the
 * part concerned is left out, so loading can end with fewer languages or none.
 */
#include "av/localization/TermTable.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "av/localization/TermFile.h"
#include "core/DLog.h"
#include "platform/WholeFile.h"

namespace av {
namespace {

// How many missing keys a warning names before it only counts the rest.
constexpr std::size_t kMissingKeysNamed = 10;

// Changes the letters A to Z alone, whatever the system locale; other bytes pass through
// unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from the second
    // text as the first one has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A name is a file name and a field name too: letters only.
bool IsValidName(std::string_view name) { return !name.empty() && std::all_of(name.begin(), name.end(), IsLetter); }

bool IsValidCode(std::string_view code) {
    return code.size() >= 2 && code.size() <= 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// "English (United States)" -> "English"; "en-US", "en_US.UTF-8", "en@euro" -> "en".
std::string_view WithoutRegion(std::string_view text) {
    // Finding " (" already shows that the text is not empty, so back() may be called.
    if (const auto open = text.find(" ("); open != std::string_view::npos && text.back() == ')') return text.substr(0, open);
    // Without a separator the search gives npos, and the whole text is returned.
    return text.substr(0, text.find_first_of("-_.@"));
}

}  // namespace

TermTable TermTable::Load(const std::filesystem::path& folder) {
    TermTable table;
    const auto listPath = folder / kLanguageListFile;
    const auto list = platform::ReadWholeFile(listPath);
    if (!list) {
        core::DLog::LogError(fmt::format("Cannot read the language list '{0}': no texts are loaded", listPath.string()));
        return table;
    }
    std::vector<Language> listed;
    // In the list file an entry's key is the language's name and its text is the code, as in
    // "English = en".
    TermFile::Parse(
        *list, [&](TermFile::Entry entry) { listed.push_back({std::move(entry.key), std::move(entry.text)}); },
        [&](const TermFile::BrokenLine& broken) {
            core::DLog::LogError(fmt::format("Broken line {0} in language list '{1}': {2}", broken.line, listPath.string(), broken.reason));
        });

    for (auto& language : listed) {
        // Checked before the name goes into a path, so a name with dots or slashes does not lead
        // to a file being read.
        if (!table.AcceptsLanguage(language)) continue;
        const auto termPath = folder / (language.name + ".txt");
        const auto terms = platform::ReadWholeFile(termPath);
        if (!terms) {
            core::DLog::LogError(fmt::format("Cannot read the term file '{0}': language '{1}' is left out", termPath.string(), language.name));
            continue;
        }
        // The language is moved away here and must not be used after this call.
        table.AddLanguage(std::move(language), *terms, termPath.string());
    }
    if (table.languages_.empty()) core::DLog::LogError(fmt::format("No language could be loaded from '{0}'", folder.string()));
    // Has to wait until the languages are in, since a later term file can add keys that an earlier
    // one lacks.
    table.WarnAboutMissingTerms();
    return table;
}

bool TermTable::AcceptsLanguage(const Language& language) const {
    if (!IsValidName(language.name)) {
        core::DLog::LogError(fmt::format("Language name '{0}' is not a plain word of letters: the language is left out", language.name));
        return false;
    }
    if (!IsValidCode(language.code)) {
        core::DLog::LogError(fmt::format("Language code '{0}' of '{1}' is not two or three lower-case letters: the language is left out",
                                         language.code, language.name));
        return false;
    }
    for (const auto& known : languages_) {
        // Codes can be compared exactly because the check above lets lower-case letters alone
        // through; names that differ in case alone, such as "English" and "english", count as the
        // same.
        if (EqualsIgnoringCase(known.name, language.name) || known.code == language.code) {
            core::DLog::LogError(fmt::format("Language '{0}' ({1}) is listed twice: the second is left out", language.name, language.code));
            return false;
        }
    }
    return true;
}

bool TermTable::AddLanguage(Language language, std::string_view termFileText, std::string_view fileName) {
    // Repeats the check made by Load, so the table's rules do not depend on the caller.
    if (!AcceptsLanguage(language)) return false;
    Texts texts;
    // Remembers the line where each key first appeared, for the warning about a repeat.
    std::unordered_map<std::string, int> firstLine;
    TermFile::Parse(
        termFileText,
        [&](TermFile::Entry entry) {
            // try_emplace leaves an existing entry alone, so the first text wins and `it` still
            // gives its line.
            if (const auto [it, added] = firstLine.try_emplace(entry.key, entry.line); !added) {
                core::DLog::LogWarning(fmt::format("Key '{0}' appears again on line {1} of term file '{2}': the text of line {3} is kept",
                                                   entry.key, entry.line, fileName, it->second));
                return;
            }
            // Adds a key new to the whole table once, in the order first met. This must come
            // before the next line, which moves the key away.
            if (held_.insert(entry.key).second) terms_.push_back(entry.key);
            texts.emplace(std::move(entry.key), std::move(entry.text));
        },
        [&](const TermFile::BrokenLine& broken) {
            core::DLog::LogError(fmt::format("Broken line {0} in term file '{1}': {2}", broken.line, fileName, broken.reason));
        });
    // Both lists grow together, which keeps languages_[i] and texts_[i] on the same language.
    languages_.push_back(std::move(language));
    texts_.push_back(std::move(texts));
    return true;
}

std::optional<std::size_t> TermTable::FindLanguage(std::string_view nameOrCode) const {
    const auto find = [&](std::string_view wanted) -> std::optional<std::size_t> {
        // Removing the region can leave nothing, as for "_US".
        if (wanted.empty()) return std::nullopt;
        for (std::size_t i = 0; i < languages_.size(); ++i) {
            if (EqualsIgnoringCase(languages_[i].name, wanted) || EqualsIgnoringCase(languages_[i].code, wanted)) return i;
        }
        return std::nullopt;
    };
    // The full text is tried first, then the part before the region: "fr_FR.UTF-8" matches nothing
    // as it stands, and "fr" then finds the language with that code.
    if (auto exact = find(nameOrCode)) return exact;
    return find(WithoutRegion(nameOrCode));
}

bool TermTable::HoldsTerm(std::string_view key) const { return held_.find(key) != held_.end(); }

// Null means that no language holds the key; a pointer to an empty string means that the term is
// held but has no text in this language. Other pointers lead into the table and last as long as
// its texts do.
const std::string* TermTable::Text(std::size_t language, std::string_view key) const {
    static const std::string kEmpty;
    if (!HoldsTerm(key)) return nullptr;
    // An index beyond the list reads as a language without texts.
    if (language >= texts_.size()) return &kEmpty;
    const auto it = texts_[language].find(key);
    return it == texts_[language].end() ? &kEmpty : &it->second;
}

void TermTable::WarnAboutMissingTerms() const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        std::vector<std::string_view> missing;
        for (const auto& key : terms_) {
            // An entry with an empty text is present, so it does not count as missing.
            if (texts_[i].find(key) == texts_[i].end()) missing.push_back(key);
        }
        if (missing.empty()) continue;
        // With 13 keys missing, 10 are named and "and 3 more" is added; with 10 or fewer, all are
        // named and nothing is added.
        const std::size_t named = std::min(missing.size(), kMissingKeysNamed);
        std::string list = fmt::format("{}", fmt::join(missing.begin(), missing.begin() + named, ", "));
        if (missing.size() > named) list += fmt::format(" and {0} more", missing.size() - named);
        core::DLog::LogWarning(fmt::format("Language '{0}' has no text for {1} terms: {2}", languages_[i].name, missing.size(), list));
    }
}

}  // namespace av
