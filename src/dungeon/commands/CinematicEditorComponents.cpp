/*
 * Turns the fields of cinematic templates into plain structs of timings. A reader for each editor
 * type starts from the struct's initial values and replaces those the template sets. The readers
 * serve two paths: registered by type name, they fill a component on a scene object being built,
 * and through LoadEditor the death and duel timings are read straight from a loaded template
 * without building an object. The type name ties a reader to its template component on both paths,
 * so the two spellings must agree.
 */
#include "dungeon/commands/CinematicEditorComponents.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace dungeon {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

namespace {

// The slow motion both endings share.
template <class Editor>
Editor ReadSlowMotion(const ComponentFields& fields) {
    // Every read passes the member's present value as the fallback, so a template without
    // SCALE_TIME leaves the hero's death at its initial 0.3.
    Editor e;
    e.SCALE_TIME = fields.Float("SCALE_TIME", e.SCALE_TIME);
    e.SCALE_TIME_DURATION = fields.Float("SCALE_TIME_DURATION", e.SCALE_TIME_DURATION);
    e.DELAY_AFTER_RESUME_SCALE = fields.Float("DELAY_AFTER_RESUME_SCALE", e.DELAY_AFTER_RESUME_SCALE);
    return e;
}

DungeonLoseByTimeEffectEditor ReadLoseByTime(const ComponentFields& fields) {
    return ReadSlowMotion<DungeonLoseByTimeEffectEditor>(fields);
}

DungeonWinEffectEditor ReadWin(const ComponentFields& fields) {
    // The shared reader returns a complete editor, with the win's own members still at their
    // initial values; the lines below replace only those.
    auto e = ReadSlowMotion<DungeonWinEffectEditor>(fields);
    e.ZOOM_DURATION = fields.Float("ZOOM_DURATION", e.ZOOM_DURATION);
    e.ZOOM_AMOUNT = fields.Float("ZOOM_AMOUNT", e.ZOOM_AMOUNT);
    e.CAMERA_HORIZONTAL_FOLLOW_SMOOTNESS =
        fields.Float("CAMERA_HORIZONTAL_FOLLOW_SMOOTNESS", e.CAMERA_HORIZONTAL_FOLLOW_SMOOTNESS);
    e.CAMERA_OVERALL_OFFSET_X = fields.Float("CAMERA_OVERALL_OFFSET_X", e.CAMERA_OVERALL_OFFSET_X);
    e.DELAY_SHOW_UI_RESULT = fields.Float("DELAY_SHOW_UI_RESULT", e.DELAY_SHOW_UI_RESULT);
    return e;
}

// The camera's trip to a target and back with the black mask, which the boss
// entrance and the duel's opening share.
template <class Editor>
void ReadCameraTrip(const ComponentFields& fields, Editor& e) {
    // Fills an editor the caller has made, and compiles for any type with these seven members. The
    // fallbacks come from that type: without HOLD_CAMERA_DURATION in the template the boss
    // entrance holds for 3 seconds and the duel's opening for 5.
    e.MOVE_CAMERA_TO_BOSS_DURATION = fields.Float("MOVE_CAMERA_TO_BOSS_DURATION", e.MOVE_CAMERA_TO_BOSS_DURATION);
    e.HOLD_CAMERA_DURATION = fields.Float("HOLD_CAMERA_DURATION", e.HOLD_CAMERA_DURATION);
    e.MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION =
        fields.Float("MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION", e.MOVE_CAMERA_BACK_TO_MAIN_CHARACTER_DURATION);
    e.DELAY_SHOW_BLACKMASK_WHEN_CAMERA_REACHED_TARGET = fields.Float(
        "DELAY_SHOW_BLACKMASK_WHEN_CAMERA_REACHED_TARGET", e.DELAY_SHOW_BLACKMASK_WHEN_CAMERA_REACHED_TARGET);
    // Keys are matched as text, so the spelling CAEMRA has to agree with the template's. A key
    // that is not found raises no error here and leaves the initial value.
    e.DELAY_SHOW_BOSS_NAME_WHEN_CAEMRA_REACHED_TARGET = fields.Float(
        "DELAY_SHOW_BOSS_NAME_WHEN_CAEMRA_REACHED_TARGET", e.DELAY_SHOW_BOSS_NAME_WHEN_CAEMRA_REACHED_TARGET);
    e.SHOW_BLACK_MASK_DURATION = fields.Float("SHOW_BLACK_MASK_DURATION", e.SHOW_BLACK_MASK_DURATION);
    e.HIDE_BLACK_MASK_DURATION = fields.Float("HIDE_BLACK_MASK_DURATION", e.HIDE_BLACK_MASK_DURATION);
}

BossWarningEffectEditor ReadBossWarning(const ComponentFields& fields) {
    BossWarningEffectEditor e;
    ReadCameraTrip(fields, e);
    // The lowercase l in HELlMAG is part of the key and must be kept.
    e.HELlMAG_HOLD_CAMERA_DURATION = fields.Float("HELlMAG_HOLD_CAMERA_DURATION", e.HELlMAG_HOLD_CAMERA_DURATION);
    e.BOSS_ANIMATION_NAME = fields.String("BOSS_ANIMATION_NAME", e.BOSS_ANIMATION_NAME);
    return e;
}

CharacterDeathEffectEditor ReadCharacterDeath(const ComponentFields& fields) {
    auto e = ReadSlowMotion<CharacterDeathEffectEditor>(fields);
    e.TWEEN_TEXT_HEIGHT_DURATION = fields.Float("TWEEN_TEXT_HEIGHT_DURATION", e.TWEEN_TEXT_HEIGHT_DURATION);
    e.TWEEN_TEXT_ALPHA_DURATION = fields.Float("TWEEN_TEXT_ALPHA_DURATION", e.TWEEN_TEXT_ALPHA_DURATION);
    return e;
}

// The duel has no fields beyond the shared trip. Its camera return starts at 0 seconds, so the
// return has a duration only if the template gives one.
ArenaStartEffectEditor ReadArenaStart(const ComponentFields& fields) {
    ArenaStartEffectEditor e;
    ReadCameraTrip(fields, e);
    return e;
}

// The values of the editor's template; the initial ones, logged, without it.
template <class Editor>
Editor LoadEditor(core::ResourcesLoader& resources, std::string_view type, Editor (*read)(const ComponentFields&),
                  std::string_view playedBy) {
    if (const auto tool = resources.Load<platform::engine::SceneTemplate>(Editor::RESOURCE_PATH)) {
        // Only components on the template's root are searched, not those of child objects, and the
        // first one of the type wins.
        for (const auto& component : tool->Root().components) {
            if (component.type == type) return read(ComponentFields(component.Fields()));
        }
    }
    // Reached both when the template cannot be loaded and when its root has no component of this
    // type; the message does not tell the two apart.
    core::DLog::LogError(
        fmt::format("No {0} at '{1}': {2} plays its initial values", type, Editor::RESOURCE_PATH, playedBy));
    // The empty braces give an editor with its member initializers, so the caller always gets
    // playable timings and needs no failure check.
    return {};
}

template <class Editor>
void RegisterEditor(platform::engine::ComponentRegistry& registry, const char* type,
                    Editor (*read)(const ComponentFields&)) {
    // `read` is a plain function pointer captured by value, so the stored callback stays valid
    // after this function returns. It adds the component and fills its values in one step, so each
    // object built gets values of its own.
    registry.Register(type, [read](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<CinematicEditorComponent<Editor>>().values = read(fields);
    });
}

}  // namespace

// Has to run before templates with these components are built into scene objects, since the
// registry finds the callback by its type name. LoadEditor does not consult the registry.
void RegisterCinematicEditorComponents(platform::engine::ComponentRegistry& registry) {
    RegisterEditor(registry, "DungeonLoseByTimeEffectEditor", &ReadLoseByTime);
    RegisterEditor(registry, "DungeonWinEffectEditor", &ReadWin);
    RegisterEditor(registry, "BossWarningEffectEditor", &ReadBossWarning);
    RegisterEditor(registry, "CharacterDeathEffectEditor", &ReadCharacterDeath);
    RegisterEditor(registry, "ArenaStartEffectEditor", &ReadArenaStart);
}

// The editor type, and with it the resource path, is deduced from the reader that is passed, so
// only the type name has to be kept in step by hand.
CharacterDeathEffectEditor LoadCharacterDeathEffectEditor(core::ResourcesLoader& resources) {
    return LoadEditor(resources, "CharacterDeathEffectEditor", &ReadCharacterDeath, "the death");
}

// Without its template the log reads "No ArenaStartEffectEditor at
// 'Config/Prefabs/ArenaStartEffectEditor': the duel's opening plays its initial values".
ArenaStartEffectEditor LoadArenaStartEffectEditor(core::ResourcesLoader& resources) {
    return LoadEditor(resources, "ArenaStartEffectEditor", &ReadArenaStart, "the duel's opening");
}

}  // namespace dungeon
