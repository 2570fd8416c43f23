#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace config {

// A dotted version of whole numbers ("1.23.1.0"), compared part by part.
class ConfigVersion {
public:
    static constexpr char DELIMITER = '.';

    // Throws core::FormatError when a part is not a decimal integer.
    explicit ConfigVersion(std::string rawValue);

    // The first differing part decides; with every shared part equal, the
    // longer version is greater.
    bool GreaterThan(const ConfigVersion& other) const;
    // Throws core::InvalidOperationError "Different length, cannot compare"
    // for versions of different part counts.
    bool EqualTo(const ConfigVersion& other) const;
    // GreaterThan, else EqualTo (which throws for unequal lengths).
    bool GreaterThanOrEqualTo(const ConfigVersion& other) const;

    std::size_t Length() const { return split.size(); }
    const std::vector<int32_t>& Split() const { return split; }
    const std::string& RawValue() const { return rawValue; }

private:
    std::string rawValue;
    std::vector<int32_t> split;
};

}  // namespace config
