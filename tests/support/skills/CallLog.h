#pragma once

#include <string>
#include <vector>

namespace skills::testing {

// One ordered record of calls shared by the doubles of a test, so a test can
// check the order of calls across fighters, skills and modifiers.
class CallLog {
public:
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return entries; }
    // The entries that start with prefix, in order.
    std::vector<std::string> Starting(const std::string& prefix) const;
    void Clear() { entries.clear(); }

private:
    std::vector<std::string> entries;
};

}  // namespace skills::testing
