#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace av {

// One language of the term table: its name ("English", as the settings
// screen and per-language font sizes know it) and its code ("en").
struct Language {
    std::string name;
    std::string code;
};

// The game's texts by key and language, loaded from the i18n folder: the
// language list "languages.txt" and one term file per language, "<name>.txt"
// (format in data/i18n/README.md). A term is held when any language gives it
// a text; a language without a text for a held term answers the empty text.
class TermTable {
public:
    static constexpr std::string_view kLanguageListFile = "languages.txt";

    // Everything that can be read. Each problem (unreadable file, broken
    // line, bad or repeated language, repeated key, term missing from a
    // language) is logged with the file and line, and loading goes on.
    static TermTable Load(const std::filesystem::path& folder);

    // Adds a language with the terms of `termFileText`; `fileName` names the
    // file in log lines. Logs and refuses a name or code that is malformed or
    // already present.
    bool AddLanguage(Language language, std::string_view termFileText, std::string_view fileName);

    // Languages in list order; the first is the one the game starts in.
    const std::vector<Language>& Languages() const { return languages_; }

    // The language named by `nameOrCode`, compared without regard to case:
    // its name or code exactly, or, failing that, once a region suffix is cut
    // off ("English (United States)", "en-US", "fr_FR.UTF-8").
    std::optional<std::size_t> FindLanguage(std::string_view nameOrCode) const;

    bool HoldsTerm(std::string_view key) const;
    // The text of a held term in a language ("" when that language lacks
    // it); null when no language holds the term.
    const std::string* Text(std::size_t language, std::string_view key) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Texts = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    // Logs why a language cannot join (malformed name or code, or already
    // listed) and answers whether it can.
    bool AcceptsLanguage(const Language& language) const;
    void WarnAboutMissingTerms() const;

    std::vector<Language> languages_;
    std::vector<Texts> texts_;         // by language index
    std::vector<std::string> terms_;   // every held key, in first-seen order
    std::unordered_set<std::string, Hash, std::equal_to<>> held_;
};

}  // namespace av
