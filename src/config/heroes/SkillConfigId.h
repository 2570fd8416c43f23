#pragma once

#include <cstdint>
#include <string>

namespace config {

// The id of one skill: group id, sub-id and skill number, written as the
// three numbers joined by "_" ("2_1_1003").
class SkillConfigId {
public:
    // Parses a skill key; anything but three "_"-separated decimal numbers
    // throws core::FormatError. The key is written again from the numbers
    // ("02_1_1003" becomes "2_1_1003").
    explicit SkillConfigId(const std::string& text);
    SkillConfigId(int32_t groupId, int32_t subId, int32_t skillId);

    int32_t GroupId() const { return groupId_; }
    int32_t SubId() const { return subId_; }
    int32_t SkillId() const { return skillId_; }
    // The skill key.
    const std::string& Id() const { return id_; }

    // Equal when the full id texts are equal.
    bool Equals(const SkillConfigId& other) const { return id_ == other.id_; }
    friend bool operator==(const SkillConfigId& a, const SkillConfigId& b) { return a.Equals(b); }

private:
    int32_t groupId_ = 0;
    int32_t subId_ = 0;
    int32_t skillId_ = 0;
    std::string id_;
};

// The id of a relic's skill: group and sub-id 0 ("0_0_7001").
class AncientSkillConfigId : public SkillConfigId {
public:
    explicit AncientSkillConfigId(const std::string& text) : SkillConfigId(text) {}
    explicit AncientSkillConfigId(int32_t skillNumber) : SkillConfigId(0, 0, skillNumber) {}
};

}  // namespace config
