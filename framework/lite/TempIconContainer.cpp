#include "framework/lite/TempIconContainer.h"

#include "platform/content/TypeRegistry.h"

ZAN_REGISTER_TYPES {
    using Halvorn::Lite::Build::TempIconContainer;
    engine::RegisterRecord<TempIconContainer>("TempIconContainer").Field("_tempIcon", &TempIconContainer::_tempIcon);
}
