/*
 * Gathers the registration functions of the separate types behind a single call.
 */
#include "services/abtest/ABTestTypes.h"

void RegisterABTestTypes() {
    RegisterABManagerTypes();
    RegisterFontABConfigTypes();
    RegisterUISkinTypes();
    RegisterUISkinABConfigTypes();
    RegisterUISkinImageTypes();
    RegisterUISkinManagerTypes();
}
