/*
 * Runs the five registration functions of this layer in turn, one per source file.
 */
#include "framework/lite/LiteTypes.h"

namespace Halvorn::Lite {

void RegisterLiteTypes() {
    RegisterBuildNumberLabelTypes();
    RegisterLoadGameSceneTypes();
    RegisterLoadSceneTypes();
    RegisterOnlyOneInstanceOfThisObjectTypes();
    RegisterTempIconContainerTypes();
}

}  // namespace Halvorn::Lite
