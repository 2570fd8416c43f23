#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/ListenerList.h"

namespace core {

// A store of values by name (the battle keeps its shared objects here, such
// as "routineRunner"), with triggers called whenever a name is set. Every
// operation holds the board's lock; triggers run under it and may read and
// write the board.
class BlackBoard {
public:
    using Trigger = Delegate<void()>;

    BlackBoard() = default;
    BlackBoard(const BlackBoard&) = delete;
    BlackBoard& operator=(const BlackBoard&) = delete;

    // A number no other board and no other state of this one has had: it
    // changes with every SetEntry and ClearEntry, so what was read from
    // the board still holds while it stays.
    std::uint64_t Version() const noexcept { return version_.load(std::memory_order_relaxed); }

    // Inserts or replaces the entry, then fires the name's triggers.
    template <class T>
    void SetEntry(std::string_view name, T value) {
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(name);
        if (found != entries_.end())
            found->second = std::move(value);
        else
            entries_.emplace(std::string(name), std::any(std::move(value)));
        Renew();
        FireTriggers(name);
    }

    // The entry as T, or T{} (null for pointers) when there is none. Throws
    // InvalidCastError when the entry holds another type.
    template <class T>
    T GetEntry(std::string_view name) const {
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(name);
        if (found == entries_.end()) return T{};
        if (const T* value = std::any_cast<T>(&found->second)) return *value;
        ThrowWrongType(name, typeid(T), found->second.type());
    }

    // Called after every SetEntry of that name, in the order added.
    void AddTrigger(std::string_view name, Trigger trigger) {
        std::lock_guard lock(mutex_);
        TriggersOf(name).Add(trigger);
    }
    template <class F>
        requires(!std::is_convertible_v<F, Trigger>)
    ListenerHandle AddTrigger(std::string_view name, F&& trigger) {
        std::lock_guard lock(mutex_);
        return TriggersOf(name).Add(std::forward<F>(trigger));
    }

    // Empties the entries and the triggers.
    void ClearEntry();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
    };
    template <class V>
    using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
    using Triggers = ListenerList<void()>;

    static std::uint64_t NextVersion() noexcept;
    void Renew() noexcept { version_.store(NextVersion(), std::memory_order_relaxed); }
    Triggers& TriggersOf(std::string_view name);
    void FireTriggers(std::string_view name);
    [[noreturn]] static void ThrowWrongType(std::string_view name, const std::type_info& asked,
                                            const std::type_info& held);

    mutable std::recursive_mutex mutex_;
    std::atomic<std::uint64_t> version_{NextVersion()};
    ByName<std::any> entries_;
    // Shared so a trigger that clears the board does not free the list it is called from.
    ByName<std::shared_ptr<Triggers>> triggers_;
};

// An entry read once and kept while its board keeps its version, for views
// and watchers that read the same entry every frame. The name must outlive
// it (the boards' names are constants).
template <class T>
class KeptEntry {
public:
    explicit KeptEntry(std::string_view name) : name_(name) {}

    // What board.GetEntry<T>(name) answers.
    T Get(const BlackBoard& board) const {
        const std::uint64_t version = board.Version();
        if (&board != board_ || version != version_) {
            kept_ = board.GetEntry<T>(name_);
            board_ = &board;
            version_ = version;
        }
        return kept_;
    }

private:
    std::string_view name_;
    mutable const BlackBoard* board_ = nullptr;
    mutable std::uint64_t version_ = 0;
    mutable T kept_{};
};

}  // namespace core
