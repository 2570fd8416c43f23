#pragma once

// The member table of a saved record: which members it writes, under which
// keys and in which order. Include "platform/json/Mapper.h" to use it.

#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Error.h"
#include "platform/json/MemberCopy.h"
#include "platform/json/MemberWalk.h"
#include "platform/json/TextWriter.h"
#include "platform/json/ValueCodec.h"

namespace platform::json {

// Built once per record class, usually as a function-local static:
//
//   const FieldTable<BaseKeyData>& BaseKeyData::JsonFields() {
//       static const auto table = FieldTable<BaseKeyData>("BaseKeyData")
//           .Field("interval", &BaseKeyData::interval)
//           .Field("maxKey", &BaseKeyData::maxKey);
//       return table;
//   }
//
// Members are written in the order they are added. Reading sets each member
// found in the object, in the object's order; keys the table lacks are
// skipped, and members missing from the object keep their current values
// (the constructor's defaults for a new record); an UnreadKeyRecorder
// learns which keys were skipped.
template <typename T>
class FieldTable {
public:
    explicit FieldTable(std::string name) : name_(std::move(name)) {}

    FieldTable(FieldTable&&) noexcept = default;
    FieldTable& operator=(FieldTable&&) noexcept = default;
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;

    // The record's class name, as error messages show it.
    const std::string& Name() const { return name_; }

    // A data member of T or of one of its bases.
    template <typename C, typename M>
        requires std::derived_from<T, C>
    FieldTable&& Field(std::string_view key, M C::*member) && {
        Add(std::make_unique<FieldEntry<C, M>>(std::string(key), member));
        return std::move(*this);
    }

    // A value written through a getter and read through a setter; either may
    // be a member function or a callable taking the record.
    template <typename Getter, typename Setter>
    FieldTable&& Property(std::string_view key, Getter getter, Setter setter) && {
        Add(std::make_unique<PropertyEntry<Getter, Setter>>(std::string(key), std::move(getter), std::move(setter)));
        return std::move(*this);
    }

    // A computed value that is written but whose read value is dropped (it
    // must still have the right type).
    template <typename Getter>
    FieldTable&& Property(std::string_view key, Getter getter) && {
        auto ignore = [](T&, auto&&) {};
        Add(std::make_unique<PropertyEntry<Getter, decltype(ignore)>>(std::string(key), std::move(getter), ignore));
        return std::move(*this);
    }

    // Every member of a base class's table, in its order, at this point.
    template <typename B>
        requires std::derived_from<T, B>
    FieldTable&& Members(const FieldTable<B>& baseTable) && {
        for (const auto& entry : baseTable.entries_) Add(std::make_unique<BaseEntry<B>>(*entry));
        return std::move(*this);
    }

    void Write(const T& record, WriteContext& context) const {
        WriteContext::Level level(context, name_);
        TextWriter& out = context.Out();
        out.BeginObject();
        for (const auto& entry : entries_) {
            out.Key(entry->writtenKey);
            entry->Write(record, context);
        }
        out.EndObject();
    }

    // `object` must be a JSON object that is not a type hint.
    void Read(const Json& object, T& record, ReadContext& context) const {
        for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
            const auto found = index_.find(std::string_view(key));
            context.NoteKey(key, found != index_.end());
            if (found == index_.end()) continue;
            const Entry& entry = *entries_[found->second];
            ReadContext::Step step(context, std::string_view(entry.key));
            entry.Read(value, record, context);
        }
    }

    // Copies every member into `to`, in table order (see MemberCopy.h).
    void Copy(const T& from, T& to) const {
        for (const auto& entry : entries_) entry->Copy(from, to);
    }

    // Walks every member in place, in table order (see MemberWalk.h).
    void Walk(T& record, MemberWalker& walker) const {
        for (const auto& entry : entries_) entry->Walk(record, walker);
    }

    // Describes every member's declared type, in table order.
    void Describe(TypeWalker& walker) const {
        for (const auto& entry : entries_) entry->Describe(walker, name_);
    }

private:
    template <typename>
    friend class FieldTable;

    struct Entry {
        explicit Entry(std::string k) : key(std::move(k)), writtenKey(key) {}
        virtual ~Entry() = default;
        virtual void Write(const T& record, WriteContext& context) const = 0;
        virtual void Read(const Json& value, T& record, ReadContext& context) const = 0;
        virtual void Copy(const T& from, T& to) const = 0;
        virtual void Walk(T& record, MemberWalker& walker) const = 0;
        virtual void Describe(TypeWalker& walker, std::string_view record) const = 0;
        std::string key;
        TextWriter::PreparedKey writtenKey;
    };

    template <typename C, typename M>
    struct FieldEntry final : Entry {
        FieldEntry(std::string key, M C::*m) : Entry(std::move(key)), member(m) {}
        void Write(const T& record, WriteContext& context) const override {
            ValueCodec<M>::Write(static_cast<const C&>(record).*member, context);
        }
        void Read(const Json& value, T& record, ReadContext& context) const override {
            ValueCodec<M>::Read(value, static_cast<C&>(record).*member, context);
        }
        void Copy(const T& from, T& to) const override {
            CopyCodec<M>::Copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member);
        }
        void Walk(T& record, MemberWalker& walker) const override {
            WalkCodec<M>::Walk(static_cast<C&>(record).*member, this->key, walker);
        }
        void Describe(TypeWalker& walker, std::string_view record) const override {
            WalkCodec<M>::Describe(walker, record, this->key);
        }
        M C::*member;
    };

    template <typename Getter, typename Setter>
    struct PropertyEntry final : Entry {
        using Value = std::remove_cvref_t<std::invoke_result_t<const Getter&, const T&>>;
        PropertyEntry(std::string key, Getter g, Setter s) : Entry(std::move(key)), getter(std::move(g)), setter(std::move(s)) {}
        void Write(const T& record, WriteContext& context) const override {
            ValueCodec<Value>::Write(std::invoke(getter, record), context);
        }
        void Read(const Json& value, T& record, ReadContext& context) const override {
            Value read{};
            ValueCodec<Value>::Read(value, read, context);
            std::invoke(setter, record, std::move(read));
        }
        void Copy(const T& from, T& to) const override {
            Value copy{};
            CopyCodec<Value>::Copy(std::invoke(getter, from), copy);
            std::invoke(setter, to, std::move(copy));
        }
        // A value behind accessors that holds more than scalars is walked on
        // a copy that is then set back.
        void Walk(T& record, MemberWalker& walker) const override {
            if constexpr (!kWalkLeaf<Value>) {
                Value value = std::invoke(getter, std::as_const(record));
                WalkCodec<Value>::Walk(value, this->key, walker);
                std::invoke(setter, record, std::move(value));
            }
        }
        void Describe(TypeWalker& walker, std::string_view record) const override {
            WalkCodec<Value>::Describe(walker, record, this->key);
        }
        Getter getter;
        Setter setter;
    };

    template <typename B>
    struct BaseEntry final : Entry {
        explicit BaseEntry(const typename FieldTable<B>::Entry& e) : Entry(e.key), base(e) {}
        void Write(const T& record, WriteContext& context) const override { base.Write(static_cast<const B&>(record), context); }
        void Read(const Json& value, T& record, ReadContext& context) const override {
            base.Read(value, static_cast<B&>(record), context);
        }
        void Copy(const T& from, T& to) const override { base.Copy(static_cast<const B&>(from), static_cast<B&>(to)); }
        void Walk(T& record, MemberWalker& walker) const override { base.Walk(static_cast<B&>(record), walker); }
        void Describe(TypeWalker& walker, std::string_view record) const override { base.Describe(walker, record); }
        // The base table is a static that outlives this one.
        const typename FieldTable<B>::Entry& base;
    };

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    void Add(std::unique_ptr<Entry> entry) {
        if (index_.find(std::string_view(entry->key)) != index_.end()) {
            throw Error(fmt::format("Duplicated member '{0}' in the member table of {1}", entry->key, name_));
        }
        index_.emplace(entry->key, entries_.size());
        entries_.push_back(std::move(entry));
    }

    std::string name_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace platform::json
