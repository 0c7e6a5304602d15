#pragma once
// UISkinComponent: a UI element that takes its look from the scene's skin
// manager. `_parentSkinManager` left unset is filled with the first manager
// found in the loaded scenes when the component first needs it.
//
// On its first frame a component refreshes itself once, so elements made
// after the skins were chosen (screens copied in later) still get their look.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UISkinManager;

class UISkinComponent : public engine::Component {
public:
    virtual void Refresh() = 0;

    engine::Ref<UISkinManager> _parentSkinManager;  // authored, or found

protected:
    void OnFirstFrame() override;
    // The manager, looked up when unset; null when the scenes hold none.
    UISkinManager* Manager();

private:
    bool _lookedUp = false;
};
