/*
 * Ties the record name TempIconContainer and the field name _tempIcon to the C++ type and member
 * they describe.
 */
#include "framework/lite/TempIconContainer.h"

#include "framework/lite/LiteTypes.h"
#include "platform/content/TypeRegistry.h"

namespace Halvorn::Lite {

void RegisterTempIconContainerTypes() {
    using Halvorn::Lite::Build::TempIconContainer;
    engine::RegisterRecord<TempIconContainer>("TempIconContainer").Field("_tempIcon", &TempIconContainer::_tempIcon);
}

}  // namespace Halvorn::Lite
