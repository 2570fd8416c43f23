/*
 * Keeps a fighter's skill slots, refusing null ones as they are added and checking each order or
 * index before a list is read. Combos and jump attacks go through CheckOrder, which takes orders
 * from 1 and throws an ArgumentError; actives and ancients go through At, which takes indexes from
 * 0 and throws std::out_of_range. The dash and jump slots may still be empty when asked for, and
 * then fail with an InvalidOperationError.
 */
#include "skills/assembly/EquippedSkills.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>

#include "core/Errors.h"

namespace skills {

namespace {

void RequireSlot(const EquippedSkills::Slot& slot, const char* message) {
    if (!slot) throw core::NullReferenceError(message);
}

const EquippedSkill& SetSlot(const EquippedSkills::Slot& slot, const char* message) {
    if (!slot) throw core::InvalidOperationError(message);
    return *slot;
}

const EquippedSkill& At(std::span<const EquippedSkills::Slot> slots, int32_t index) {
    // The sign is tested before the cast, since a negative index would become a huge unsigned
    // number. With two slots, 0 and 1 pass and 2 fails; an empty list refuses every index.
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
        throw std::out_of_range(fmt::format("Skill slot index {0} is out of range (count {1})", index, slots.size()));
    const auto& slot = slots[static_cast<std::size_t>(index)];
    if (!slot) throw core::InvalidOperationError(fmt::format("Skill slot index {0} has not been set", index));
    return *slot;
}

void CheckOrder(int32_t order, std::size_t count) {
    if (order < 1 || static_cast<std::size_t>(order) > count)
        throw core::ArgumentError(fmt::format("Invalid order of {0}", order));
}

}  // namespace

const EquippedSkill& EquippedSkills::FindResult::Eq() const {
    // A result marked as found but carrying a null slot fails as well, so the dereference below
    // never meets null.
    if (!found || !eq) throw core::InvalidOperationError("Not found, cannot return EquipSkill");
    return *eq;
}

void EquippedSkills::AddCombo(Slot combo) {
    RequireSlot(combo, "Combo skill is null");
    combos.push_back(std::move(combo));
}

// A single slot, unlike the combo list: adding again replaces the dash held before.
void EquippedSkills::AddDash(Slot value) {
    RequireSlot(value, "Dash is null");
    dash = std::move(value);
}

void EquippedSkills::AddDashAtk(Slot value) {
    RequireSlot(value, "Dash atk is null");
    dashAtk = std::move(value);
}

void EquippedSkills::AddJump(Slot value) {
    RequireSlot(value, "Jump is null");
    jump = std::move(value);
}

void EquippedSkills::Add2ndJump(Slot value) {
    RequireSlot(value, "secondJump is null");
    secondJump = std::move(value);
}

void EquippedSkills::AddJumpAtk(Slot jumpAtk) {
    // Shares its message with AddJump, so the text alone does not tell which of the two refused a
    // null slot.
    RequireSlot(jumpAtk, "Jump is null");
    jumpAtks.push_back(std::move(jumpAtk));
}

void EquippedSkills::AddActive(Slot active) {
    RequireSlot(active, "Equip skill is null");
    actives.push_back(std::move(active));
}

// Changes capacity only; GetActiveCount stays as it was until AddActive is called.
void EquippedSkills::ReserveActives(std::size_t count) { actives.reserve(count); }

void EquippedSkills::AddAncient(Slot ancient) {
    RequireSlot(ancient, "Ancient skill is null");
    ancients.push_back(std::move(ancient));
}

void EquippedSkills::ChangeActiveSkill(Slot active, int32_t index) {
    RequireSlot(active, "Equip skill is null");
    // Called for its checks alone: it throws before the list is touched, so a bad index leaves the
    // actives unchanged.
    At(actives, index);
    actives[static_cast<std::size_t>(index)] = std::move(active);
}

const EquippedSkill& EquippedSkills::GetCombo(int32_t order) const {
    // Must come before the indexing: it guarantees that order - 1 is neither negative nor past the
    // end.
    CheckValidComboOrder(order);
    const auto& slot = combos[static_cast<std::size_t>(order - 1)];
    if (!slot) throw core::InvalidOperationError(fmt::format("Combo order {0} has not been set", order));
    return *slot;
}

void EquippedSkills::CheckValidComboOrder(int32_t order) const { CheckOrder(order, combos.size()); }

const EquippedSkill& EquippedSkills::GetJumpAtk(int32_t order) const {
    CheckValidJumpOrder(order);
    const auto& slot = jumpAtks[static_cast<std::size_t>(order - 1)];
    if (!slot) throw core::InvalidOperationError(fmt::format("Jump order {0} has not been set", order));
    return *slot;
}

void EquippedSkills::CheckValidJumpOrder(int32_t order) const { CheckOrder(order, jumpAtks.size()); }

const EquippedSkill& EquippedSkills::GetDash() const { return SetSlot(dash, "Dash has not been set"); }

const EquippedSkill& EquippedSkills::GetDashAtk() const { return SetSlot(dashAtk, "Dash atk has not been set"); }

const EquippedSkill& EquippedSkills::GetJump() const { return SetSlot(jump, "Jump has not been set"); }

const EquippedSkill& EquippedSkills::Get2ndJump() const { return SetSlot(secondJump, "secondJump has not been set"); }

// Order 1 reads index 0. Order 0 becomes index -1, and the error then names that index, not the
// order.
const EquippedSkill& EquippedSkills::GetActive(int32_t order) const { return At(actives, order - 1); }

// 101 reads index 1, and 200 wraps to index 0 just as 100 does. Orders below 100 are not refused
// here: 5 would read index 5, so the caller picks the right list first.
const EquippedSkill& EquippedSkills::GetAncient(int32_t order) const { return At(ancients, order % 100); }

}  // namespace skills
