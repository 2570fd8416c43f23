#include "features/shop/ui/DoubleExpPackageCardViewParameter.h"

#include "av/localization/LocalizedFormat.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "ui/screens/OpenScreen.h"

namespace features {

// The translation goes through the formatter like every card title, so an
// escaped brace shows as one.
std::string DoubleExpPackageCardViewParameter::Title() const { return av::LocalizedFormat(kTitleKey); }

void DoubleExpPackageCardViewParameter::OnClick(platform::engine::SceneObject*) {
    ui::OpenScreen<ui::ShowDoubleExpPackagePopupSignal>(services.signals);
}

}  // namespace features
