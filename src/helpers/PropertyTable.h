#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace helpers {

// The public properties of a record that Utils::MapData fills from a JSON
// row and Utils::GetPropertyValue reads by name. A property is a text, a
// real or a 32-bit integer member. A record lists them once:
//
//   struct TipInfo {
//       std::string text;
//       int32_t weight = 0;
//       static const helpers::PropertyTable<TipInfo>& MappedProperties() {
//           static const auto table = helpers::PropertyTable<TipInfo>("TipInfo")
//               .Add("text", &TipInfo::text)
//               .Add("weight", &TipInfo::weight);
//           return table;
//       }
//   };
template <typename T>
class PropertyTable {
public:
    using Member = std::variant<std::string T::*, double T::*, int32_t T::*>;

    struct Property {
        std::string name;
        Member member;
    };

    explicit PropertyTable(std::string typeName) : typeName_(std::move(typeName)) {}

    // A member of T or of one of its bases. A name given twice keeps the
    // last member.
    template <typename C, typename M>
        requires std::derived_from<T, C> &&
                 (std::same_as<M, std::string> || std::same_as<M, double> || std::same_as<M, int32_t>)
    PropertyTable&& Add(std::string_view name, M C::*member) && {
        const Member entry = static_cast<M T::*>(member);
        for (Property& property : properties_) {
            if (property.name == name) {
                property.member = entry;
                return std::move(*this);
            }
        }
        properties_.push_back(Property{std::string(name), entry});
        return std::move(*this);
    }

    const std::string& TypeName() const { return typeName_; }
    // In the order they were added.
    const std::vector<Property>& Properties() const { return properties_; }

    // The property of exactly that name, or null.
    const Property* Find(std::string_view name) const {
        for (const Property& property : properties_) {
            if (property.name == name) return &property;
        }
        return nullptr;
    }

private:
    std::string typeName_;
    std::vector<Property> properties_;
};

// A record with a property table.
template <typename T>
concept MappedRecord = requires {
    { T::MappedProperties() } -> std::same_as<const PropertyTable<T>&>;
};

}  // namespace helpers
