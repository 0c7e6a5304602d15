#pragma once
// LinkLabel: opens the web page of the link the player clicks in a text.
// A link's id is the address without its scheme: "example.org/terms" opens
// "http://example.org/terms". Clicks beside every link, or on a link with an
// empty id, open nothing. The address goes through engine::Web, which only
// opens plain http(s) addresses.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"

class LinkLabel : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;

    engine::Ref<engine::Text> textMessage;  // the text with links; the one on this object when empty

protected:
    void OnCreate() override;
};
