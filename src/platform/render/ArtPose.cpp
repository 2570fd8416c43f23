/*
 * Works out poses from a clip's kind and progress alone; nothing is remembered between calls, so
 * the same moment gives the same pose. KindOfClip sorts a clip's name into a kind, on which
 * PoseBody and PosePart then choose. Wave drives what repeats and Ramp what happens once. Kinds
 * that a part does not handle leave its pose at rest, without turn or shift.
 */
#include "platform/render/ArtPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::render {
namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// A text shorter than the start yields a shorter piece, which compares unequal, so no length check
// is needed.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Laps should be a whole number: the wave is then back at about zero at progress 1, and a looping
// clip starts over without a jump.
float Wave(float progress, float laps = 1.0f) { return std::sin(progress * laps * kTurn); }

// 0 to 1 as the progress goes from `from` to `to`, eased at both ends.
float Ramp(float progress, float from, float to) {
    // The clamp holds the result at 0 before `from` and at 1 after `to`, which lets callers
    // multiply ramps over different spans. The two bounds must differ, as their difference
    // divides.
    const float t = std::clamp((progress - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// An attack's arm: raised back over the shoulder, swung through, and home.
float SwingDegrees(float progress) {
    constexpr float kRest = 30.0f;
    constexpr float kRaised = 165.0f;
    constexpr float kStruck = 55.0f;
    // The pieces meet at their ends: 30 degrees at the start, 165 at 0.35 and 55 at 0.55. Halfway
    // through the raise, at 0.175, the ramp is 0.5 and the arm stands at 97.5.
    if (progress < 0.35f) return kRest + (kRaised - kRest) * Ramp(progress, 0.0f, 0.35f);
    if (progress < 0.55f) return kRaised + (kStruck - kRaised) * Ramp(progress, 0.35f, 0.55f);
    // The ramp is still 0 until 0.7, so the arm holds its struck position from 0.55 to there
    // before it goes home.
    return kStruck + (kRest - kStruck) * Ramp(progress, 0.7f, 1.0f);
}

}  // namespace

// Names are matched case-sensitively and the order of tests is free of overlaps only because of
// the JumpAttack exclusion, which sends those clips on to Attack. A name that matches nothing,
// even an empty one, is an Attack as well.
ClipKind KindOfClip(std::string_view name) {
    if (name == "Idle" || name == "ArcaneHairIdle") return ClipKind::Idle;
    if (name == "Run") return ClipKind::Run;
    if (StartsWith(name, "Dash")) return ClipKind::Dash;
    if (StartsWith(name, "Jump") && !StartsWith(name, "JumpAttack")) return ClipKind::Jump;
    if (name == "Idle_Jump" || StartsWith(name, "Fall")) return ClipKind::Jump;
    if (name == "BeHit" || name == "Behit") return ClipKind::BeHit;
    if (name == "Knockdown") return ClipKind::Knockdown;
    if (name == "Stun" || name == "Shackle") return ClipKind::Stun;
    if (name == "Die") return ClipKind::Die;
    if (name == "Victory") return ClipKind::Victory;
    if (name == "Spawn") return ClipKind::Spawn;
    // Every attack and skill swings.
    return ClipKind::Attack;
}

BodyPose PoseBody(const ClipMoment& moment) {
    const float p = moment.progress;
    BodyPose pose;
    switch (moment.kind) {
        case ClipKind::Idle:
            // Breathing: the body rises and widens a little.
            pose.scale = {1.0f + 0.015f * Wave(p), 1.0f + 0.025f * Wave(p)};
            break;
        case ClipKind::Run:
            pose.degrees = -7.0f;
            // The absolute value gives two bounces a lap, at 0.25 and 0.75, and never sinks the
            // body below its place.
            pose.shift = {0.0f, 0.06f * std::abs(Wave(p))};
            break;
        case ClipKind::Jump:
            pose.scale = {0.94f, 1.06f};
            break;
        case ClipKind::Dash:
            pose.degrees = -12.0f;
            pose.scale = {1.3f, 0.85f};
            break;
        case ClipKind::Attack:
            // The first ramp leans the body in and the second takes the lean away: the full -8
            // degrees holds from 0.5 to 0.7 and is gone at the end.
            pose.degrees = -8.0f * Ramp(p, 0.3f, 0.5f) * (1.0f - Ramp(p, 0.7f, 1.0f));
            break;
        case ClipKind::BeHit:
            // The recoil is at its fullest from the first moment, holds until 0.2 and then fades
            // out by the end.
            pose.degrees = 14.0f * (1.0f - Ramp(p, 0.2f, 1.0f));
            pose.shift = {-0.12f * (1.0f - Ramp(p, 0.2f, 1.0f)), 0.0f};
            break;
        case ClipKind::Knockdown:
            // Down by 0.3, lying until 0.75, and upright again when the clip ends.
            pose.degrees = 80.0f * Ramp(p, 0.0f, 0.3f) * (1.0f - Ramp(p, 0.75f, 1.0f));
            break;
        case ClipKind::Stun:
            pose.degrees = 6.0f * Wave(p, 2.0f);
            break;
        case ClipKind::Die:
            // Falls on its back and stays down.
            pose.degrees = 90.0f * Ramp(p, 0.0f, 0.6f);
            pose.shift = {-0.2f * Ramp(p, 0.0f, 0.6f), 0.0f};
            break;
        case ClipKind::Victory:
            pose.shift = {0.0f, 0.1f * std::abs(Wave(p, 2.0f))};
            break;
        case ClipKind::Spawn:
            // The floor of 0.05 keeps the height from being zero at the start; full height is
            // reached halfway.
            pose.scale = {1.0f, std::max(0.05f, Ramp(p, 0.0f, 0.5f))};
            break;
    }
    return pose;
}

PartPose PosePart(PartMotion motion, const ClipMoment& moment) {
    const float p = moment.progress;
    const bool front = motion == PartMotion::FrontArm || motion == PartMotion::FrontLeg || motion == PartMotion::Weapon;
    // The sign sets paired limbs against each other: in a run at progress 0.25 the front leg is at
    // 32 degrees and the back leg at -32.
    const float side = front ? 1.0f : -1.0f;
    PartPose pose;
    switch (motion) {
        case PartMotion::Body:
        case PartMotion::Still:
            break;
        case PartMotion::Head:
            if (moment.kind == ClipKind::Idle) pose.shift = {0.0f, 0.02f * Wave(p)};
            if (moment.kind == ClipKind::Stun) pose.degrees = -12.0f + 8.0f * Wave(p, 2.0f);
            if (moment.kind == ClipKind::BeHit) pose.degrees = 15.0f * (1.0f - Ramp(p, 0.2f, 1.0f));
            break;
        case PartMotion::FrontLeg:
        case PartMotion::BackLeg:
            if (moment.kind == ClipKind::Run) pose.degrees = side * 32.0f * Wave(p);
            if (moment.kind == ClipKind::Jump) pose.degrees = front ? 35.0f : -20.0f;
            if (moment.kind == ClipKind::Dash) pose.degrees = front ? 40.0f : -35.0f;
            break;
        case PartMotion::FrontArm:
        case PartMotion::Weapon:
            switch (moment.kind) {
                case ClipKind::Attack: pose.degrees = SwingDegrees(p); break;
                // Swings against the front leg: at 0.25 the arm is at 2 degrees while that leg is
                // at 32, and at 0.75 it is at 58 while the leg is at -32.
                case ClipKind::Run: pose.degrees = 30.0f - 28.0f * Wave(p); break;
                case ClipKind::Jump: pose.degrees = 120.0f; break;
                case ClipKind::Victory: pose.degrees = 170.0f; break;
                case ClipKind::BeHit: pose.degrees = -20.0f; break;
                case ClipKind::Stun: pose.degrees = 5.0f; break;
                case ClipKind::Idle: pose.degrees = 30.0f + 4.0f * Wave(p); break;
                // The same 30 degrees at which a swing starts and ends and an idle lap begins, so
                // the arm does not jump between those clips.
                default: pose.degrees = 30.0f; break;
            }
            break;
        case PartMotion::BackArm:
            if (moment.kind == ClipKind::Run) pose.degrees = 28.0f * Wave(p);
            if (moment.kind == ClipKind::Idle) pose.degrees = -4.0f * Wave(p);
            if (moment.kind == ClipKind::Jump || moment.kind == ClipKind::Victory) pose.degrees = 140.0f;
            if (moment.kind == ClipKind::Attack) pose.degrees = -25.0f * Ramp(p, 0.35f, 0.55f);
            break;
        case PartMotion::Wing: {
            // Fliers beat their wings all the time, faster when they move.
            const float laps = moment.kind == ClipKind::Run || moment.kind == ClipKind::Dash ? 3.0f : 2.0f;
            pose.degrees = moment.kind == ClipKind::Die ? 0.0f : 25.0f * Wave(p, laps);
            break;
        }
    }
    return pose;
}

}  // namespace platform::render
