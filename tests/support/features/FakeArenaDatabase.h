#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cloud/Database.h"

namespace test_support {

// A database that keeps raw JSON by path and answers at Flush, as the
// queue would; a path can be set to fail its reads or writes with a fault.
class FakeArenaDatabase final : public platform::cloud::Database {
public:
    std::map<std::string, std::string> values;
    std::map<std::string, std::string> writeFaults;
    std::map<std::string, std::string> readFaults;
    std::vector<std::string> writes;

    void SetRawJsonValue(const std::string& path, std::string json, WriteCallback done) override {
        writes.push_back(path);
        std::optional<std::string> fault;
        if (const auto found = writeFaults.find(path); found != writeFaults.end()) fault = found->second;
        else values[path] = std::move(json);
        pending_.push_back([done, fault] {
            if (done) done(fault ? platform::cloud::TaskResult::Faulted(*fault) : platform::cloud::TaskResult{});
        });
    }
    void GetValue(const std::string& path, ReadCallback done) override {
        if (const auto found = readFaults.find(path); found != readFaults.end()) {
            pending_.push_back([done, fault = found->second] { done(platform::cloud::TaskResult::Faulted(fault), {}); });
            return;
        }
        const auto found = values.find(path);
        std::optional<std::string> value;
        if (found != values.end()) value = found->second;
        pending_.push_back([done, value] { done({}, value ? platform::cloud::DataSnapshot(*value) : platform::cloud::DataSnapshot()); });
    }
    void GetFirstChildren(const std::string& path, int, ReadCallback done) override { GetValue(path, std::move(done)); }
    void UpdateChildren(const std::string&, Updates, WriteCallback done) override {
        pending_.push_back([done] { done(platform::cloud::TaskResult::Faulted("not used")); });
    }

    // Answers everything asked so far, and what those answers ask in turn.
    void Flush() {
        while (!pending_.empty()) {
            auto answers = std::move(pending_);
            pending_.clear();
            for (auto& answer : answers) answer();
        }
    }

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace test_support
