#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "av/localization/TermTable.h"

namespace av {

// The localisation service: the term table and the language the player
// reads. It starts in the table's first language.
class Localization {
public:
    explicit Localization(TermTable terms);

    // The text of `key` in the current language. A key the table does not
    // hold answers the key itself when `returnKeyIfEmpty` is set and the
    // empty text otherwise; a held term whose text is empty answers "".
    std::string GetString(std::string_view key, bool returnKeyIfEmpty) const;
    // The same text without a copy: a held term's text stays while the
    // table does, the key answered for a missing one is the key given.
    std::string_view TextOf(std::string_view key, bool returnKeyIfEmpty) const;

    // Whether the table has the language (by name or code; a region suffix
    // is ignored when nothing matches exactly).
    bool HasLanguage(std::string_view name) const;
    // Switches to the language, at once for every later read. An empty name
    // changes nothing; an unknown one is logged and changes nothing.
    bool SetCurrentLanguage(std::string_view name);

    // The current language's name ("English"); empty when the table has no
    // language at all.
    const std::string& CurrentLanguage() const;
    const std::string& CurrentLanguageCode() const;

    const TermTable& Terms() const { return terms_; }

private:
    TermTable terms_;
    std::size_t current_ = 0;
};

}  // namespace av
