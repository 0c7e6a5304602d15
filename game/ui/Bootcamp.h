#pragma once
// Bootcamp: the monster roster screen. Placeholder until the roster is built:
// it only opens (activates its object) and closes (deactivates it), so the
// intro screen's shop button and the UI manager work end to end.
#include "platform/core/Component.h"

class Bootcamp : public engine::Component {
public:
    void ShowBootcamp() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }
    bool IsOpen() const { return Object().ActiveSelf(); }
};
