/*
 * Checks database keys and paths, and forwards the operations on a place to the database it
 * belongs to. References only join path texts and check nothing themselves. Setting a tree and
 * removing a value both end as a write of JSON text, so an implementation has one replacing write
 * to provide.
 */
#include "platform/cloud/Database.h"

#include "platform/TextUtf8.h"
#include "platform/json/Json.h"

namespace platform::cloud {

bool IsValidDatabaseKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key) {
        // Unsigned, because a plain char may be negative for UTF-8 bytes from 0x80 up, which would
        // then count as control characters.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F) return false;
        if (std::string_view("/.#$[]").find(c) != std::string_view::npos) return false;
    }
    // A key is text: bytes that are not would reach the JSON of a read as
    // replacement characters, where two keys could become one.
    return IsUtf8(key);
}

bool IsValidDatabasePath(std::string_view path) {
    if (path.empty()) return true;
    while (true) {
        const std::size_t slash = path.find('/');
        // Without a further slash, substr takes the whole rest. "/a", "a//b" and "a/" are all
        // refused, as each leaves an empty key.
        if (!IsValidDatabaseKey(path.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

// The text is parsed anew on each call, so keep the tree when reading several fields.
json::Json DataSnapshot::Value() const { return rawJson_ ? json::Parse(*rawJson_) : json::Json(); }

DatabaseReference Database::Root() { return DatabaseReference(*this, ""); }

DatabaseReference Database::GetReference(std::string_view path) { return DatabaseReference(*this, std::string(path)); }

DatabaseReference DatabaseReference::Child(std::string_view path) const {
    // The root adds no slash, since "/a" would be an invalid path: "" and "a" give "a", while "a"
    // and "b/c" give "a/b/c".
    return DatabaseReference(*database_, path_.empty() ? std::string(path) : path_ + "/" + std::string(path));
}

void DatabaseReference::SetRawJsonValue(std::string json, Database::WriteCallback done) const {
    database_->SetRawJsonValue(path_, std::move(json), std::move(done));
}

void DatabaseReference::SetValue(const json::Json& value, Database::WriteCallback done) const {
    database_->SetRawJsonValue(path_, json::Dump(value), std::move(done));
}

void DatabaseReference::RemoveValue(Database::WriteCallback done) const {
    database_->SetRawJsonValue(path_, "null", std::move(done));
}

void DatabaseReference::UpdateChildren(Database::Updates updates, Database::WriteCallback done) const {
    database_->UpdateChildren(path_, std::move(updates), std::move(done));
}

void DatabaseReference::GetValue(Database::ReadCallback done) const { database_->GetValue(path_, std::move(done)); }

Query DatabaseReference::LimitToFirst(int limit) const { return Query(*this, limit); }

void Query::GetValue(Database::ReadCallback done) const {
    reference_.database_->GetFirstChildren(reference_.path_, limit_, std::move(done));
}

}  // namespace platform::cloud
