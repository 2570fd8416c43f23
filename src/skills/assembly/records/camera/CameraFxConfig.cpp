/*
 * Turns camera effect records into field tables and their textual kinds back into enumeration
 * values. Each concrete effect's table starts from the members of the base table and adds its own
 * fields. The name given to a table also feeds the type hint under which
 * RegisterCameraFxConfigTypes() registers the class, so tables and registration must change
 * together.
 */
#include "skills/assembly/records/camera/CameraFxConfig.h"

#include "helpers/EnumFieldText.h"
#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/RecordTypeHints.h"

namespace skills {

using platform::json::FieldTable;
using platform::json::TypeRegistry;

// Stores the kind as text, the form in which it is read from and written to data;
// CameraFxTypeValue() parses it back.
CameraFxConfig::CameraFxConfig(CameraFxType kind) : cameraFxType(helpers::EnumToString(kind)) {}

// The destructor is pure virtual only to make the class abstract. It still needs this body,
// because each derived destructor calls it.
CameraFxConfig::~CameraFxConfig() = default;

// Parses the text at each call and keeps no result, so a later change of the public field takes
// effect at once.
CameraFxType CameraFxConfig::CameraFxTypeValue() const {
    return helpers::ParseEnumFieldText<CameraFxType>(cameraFxType, "cameraFxType");
}

CameraZoomToTargetType CameraZoomToTargetConfig::TargetTypeValue() const {
    return helpers::ParseEnumFieldText<CameraZoomToTargetType>(targetType, "targetType");
}

const FieldTable<CameraFxConfig>& CameraFxConfig::JsonFields() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held. The other tables here work the same way.
    static const auto table =
        FieldTable<CameraFxConfig>("CameraFxConfig").Field("cameraFxType", &CameraFxConfig::cameraFxType);
    return table;
}

const FieldTable<CameraShakeConfig>& CameraShakeConfig::JsonFields() {
    // The quoted keys are independent of the member names: renaming a member leaves its key alone,
    // while changing a key changes the stored form.
    static const auto table =
        FieldTable<CameraShakeConfig>("CameraShakeConfig")
            .Members(CameraFxConfig::JsonFields())
            .Field("cameraFxStrength", &CameraShakeConfig::cameraFxStrength)
            .Field("cameraFxDuration", &CameraShakeConfig::cameraFxDuration)
            .Field("cameraFxVibrato", &CameraShakeConfig::cameraFxVibrato)
            .Field("cameraFxSmoothness", &CameraShakeConfig::cameraFxSmoothness)
            .Field("cameraFxRandomness", &CameraShakeConfig::cameraFxRandomness)
            .Field("cameraFxUseRandomInitialAngel", &CameraShakeConfig::cameraFxUseRandomInitialAngel)
            .Field("cameraFxRotation", &CameraShakeConfig::cameraFxRotation);
    return table;
}

const FieldTable<CameraSlowMotionConfig>& CameraSlowMotionConfig::JsonFields() {
    static const auto table = FieldTable<CameraSlowMotionConfig>("CameraSlowMotionConfig")
                                  .Members(CameraFxConfig::JsonFields())
                                  .Field("timeScale", &CameraSlowMotionConfig::timeScale)
                                  .Field("endFrame", &CameraSlowMotionConfig::endFrame)
                                  .Field("duration", &CameraSlowMotionConfig::duration);
    return table;
}

const FieldTable<CameraZoomToTargetConfig>& CameraZoomToTargetConfig::JsonFields() {
    static const auto table =
        FieldTable<CameraZoomToTargetConfig>("CameraZoomToTargetConfig")
            .Members(CameraFxConfig::JsonFields())
            .Field("targetType", &CameraZoomToTargetConfig::targetType)
            .Field("offset", &CameraZoomToTargetConfig::offset)
            .Field("followTargetFacingDirection", &CameraZoomToTargetConfig::followTargetFacingDirection)
            .Field("easingDuration", &CameraZoomToTargetConfig::easingDuration)
            .Field("holdingDuration", &CameraZoomToTargetConfig::holdingDuration)
            .Field("zoomLevel", &CameraZoomToTargetConfig::zoomLevel)
            .Field("endDuration", &CameraZoomToTargetConfig::endDuration);
    return table;
}

const FieldTable<CameraCinematicMoveToRelativePositionConfig>&
CameraCinematicMoveToRelativePositionConfig::JsonFields() {
    static const auto table =
        FieldTable<CameraCinematicMoveToRelativePositionConfig>("CameraCinematicMoveToRelativePositionConfig")
            .Members(CameraFxConfig::JsonFields())
            .Field("relativePos", &CameraCinematicMoveToRelativePositionConfig::relativePos)
            .Field("easeType", &CameraCinematicMoveToRelativePositionConfig::easeType)
            .Field("durationInSeconds", &CameraCinematicMoveToRelativePositionConfig::durationInSeconds);
    return table;
}

const FieldTable<CameraFxConfigWrapper>& CameraFxConfigWrapper::JsonFields() {
    // The wrapper is not itself a camera effect, so its table takes no members from the base
    // table.
    static const auto table = FieldTable<CameraFxConfigWrapper>("CameraFxConfigWrapper")
                                  .Field("cameraFxConfig", &CameraFxConfigWrapper::cameraFxConfig);
    return table;
}

namespace {

template <typename Effect>
void RegisterCameraFxConfig() {
    // The hint is derived from the table's name, so editing the text passed to FieldTable also
    // changes the hint of that class.
    TypeRegistry<CameraFxConfig>::Instance().Register<Effect>(SkillRecordTypeHint(Effect::JsonFields().Name()));
}

}  // namespace

// A new effect class needs its own line here as well as a table. The abstract base is left out,
// since no object of it can be created.
void RegisterCameraFxConfigTypes() {
    RegisterCameraFxConfig<CameraShakeConfig>();
    RegisterCameraFxConfig<CameraSlowMotionConfig>();
    RegisterCameraFxConfig<CameraZoomToTargetConfig>();
    RegisterCameraFxConfig<CameraCinematicMoveToRelativePositionConfig>();
}

}  // namespace skills
