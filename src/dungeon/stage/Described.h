#pragma once

#include <string>

namespace dungeon {

// A stage part's text for logs: its type name followed by its parameters.
class Described {
public:
    virtual ~Described() = default;
    virtual std::string ToString() const = 0;
};

// The part's description, or its type's fallback when it gives none.
template <class Part>
std::string DescriptionOf(const Part& part) {
    if (const auto* described = dynamic_cast<const Described*>(&part)) return described->ToString();
    return "(no description)";
}

}  // namespace dungeon
