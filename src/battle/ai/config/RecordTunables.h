#pragma once

#include <concepts>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace battle {

// The record fields an AI object takes by name: for each, the record's
// member and the object's member of the same name. Built once per object
// class, as a function-local static; Apply copies every listed field.
template <typename Record, typename Target>
class RecordTunables {
public:
    template <typename M, typename C>
        requires std::derived_from<Target, C>
    RecordTunables&& Copy(std::string_view name, M Record::*from, M C::*to) && {
        entries_.push_back({name, [from, to](const Record& record, Target& target) {
                                static_cast<C&>(target).*to = record.*from;
                            }});
        return std::move(*this);
    }

    // A record's list the object reads through a view of it: the record
    // must outlive the object.
    template <typename M, typename C>
        requires std::derived_from<Target, C>
    RecordTunables&& View(std::string_view name, M Record::*from, std::span<const typename M::value_type> C::*to) && {
        entries_.push_back({name, [from, to](const Record& record, Target& target) {
                                static_cast<C&>(target).*to = record.*from;
                            }});
        return std::move(*this);
    }

    // Every entry of another list (a base class's), at this point.
    template <typename B>
        requires std::derived_from<Target, B>
    RecordTunables&& Members(const RecordTunables<Record, B>& base) && {
        for (const auto& entry : base.Entries()) {
            entries_.push_back({entry.name, [apply = entry.apply](const Record& record, Target& target) {
                                    apply(record, static_cast<B&>(target));
                                }});
        }
        return std::move(*this);
    }

    void Apply(const Record& record, Target& target) const {
        for (const auto& entry : entries_) entry.apply(record, target);
    }

    struct Entry {
        std::string_view name;
        std::function<void(const Record&, Target&)> apply;
    };
    const std::vector<Entry>& Entries() const { return entries_; }

    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> names;
        for (const auto& entry : entries_) names.push_back(entry.name);
        return names;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace battle
