#pragma once

#include <string>

namespace config {

// A configuration table. The registry reads the table's text into a new
// object of its class by the table conventions, then hands the same text to
// OnMapValue, the table's own post-load step (indexes, sheets re-read from
// the text, checks of totals). A post-load step that throws leaves the table
// unparsed, so the registry tries again at the next fetch.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual void OnMapValue(const std::string& content) {}
};

}  // namespace config
