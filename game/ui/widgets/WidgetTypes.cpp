// Authored fields of the widgets, for screens in content/.
#include "game/ui/widgets/WidgetTypes.h"

#include "game/ui/widgets/BounceField.h"
#include "game/ui/widgets/ButtonPunch.h"
#include "game/ui/widgets/InfinitySymbol.h"
#include "game/ui/widgets/LinkLabel.h"
#include "game/ui/widgets/SwitchToggle.h"
#include "game/ui/widgets/UISafeAreaScaler.h"
#include "platform/content/TypeRegistry.h"

// Ties each type and field to the string by which content refers to it, so renaming a string here
// breaks content that uses the old one, while renaming the C++ member does not. Durations get a
// lower bound of 0.
void RegisterWidgetTypes() {
    engine::RegisterComponent<BounceField>("BounceField")
        .Field("text", &BounceField::text)
        .Field("bounceTransform", &BounceField::bounceTransform)
        .Field("bounceSeconds", &BounceField::bounceSeconds, engine::FieldRange::AtLeast(0));
    // strength has no range: a negative value turns the squeeze into a swell.
    engine::RegisterComponent<ButtonPunch>("ButtonPunch")
        .Field("overrideScale", &ButtonPunch::overrideScale)
        .Field("overrideStartScale", &ButtonPunch::overrideStartScale)
        .Field("strength", &ButtonPunch::strength)
        .Field("punchSeconds", &ButtonPunch::punchSeconds, engine::FieldRange::AtLeast(0));
    // handlePosition and isRunning are left out because the component sets them itself at run
    // time.
    engine::RegisterComponent<SwitchToggle>("SwitchToggle")
        .Field("uiHandleRect", &SwitchToggle::uiHandleRect)
        .Field("backgroundActiveColor", &SwitchToggle::backgroundActiveColor)
        .Field("handleActiveColor", &SwitchToggle::handleActiveColor)
        .Field("backgroundImage", &SwitchToggle::backgroundImage)
        .Field("handleImage", &SwitchToggle::handleImage)
        .Field("backgroundDefaultColor", &SwitchToggle::backgroundDefaultColor)
        .Field("handleDefaultColor", &SwitchToggle::handleDefaultColor)
        .Field("toggle", &SwitchToggle::toggle)
        .Field("slideSeconds", &SwitchToggle::slideSeconds, engine::FieldRange::AtLeast(0));
    // Registered without fields, since the fit is worked out from the screen and canvas alone.
    engine::RegisterComponent<UISafeAreaScaler>("UISafeAreaScaler");
    engine::RegisterComponent<InfinitySymbol>("InfinitySymbol")
        .Field("_width", &InfinitySymbol::_width)
        .Field("_height", &InfinitySymbol::_height);
    // textMessage may stay unset in content; OnCreate then takes the text on the same object.
    engine::RegisterComponent<LinkLabel>("LinkLabel").Field("textMessage", &LinkLabel::textMessage);
}
