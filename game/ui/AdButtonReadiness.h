#pragma once
// AdButtonReadiness: a button that starts a rewarded advertisement says so
// when none is ready yet (the first seconds after launch, the time the next
// one loads): it stays where it is, not interactable, with its label reading
// the text `_loadingKey`; once an ad is ready the authored label comes back
// and the button works. A tap on it can thus never do nothing silently.
//
// Put it on the button's object. It looks at the advertisement manager each
// frame while it is active, and leaves the interactable flag alone while an
// ad is ready, so the screen that owns the button still decides when to
// offer it (it may switch it off for reasons of its own then).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class AdButtonReadiness : public engine::Component {
public:
    // True while the button shows the loading label.
    bool Loading() const { return _loading; }
    // The label's key as authored, shown while an ad is ready.
    const std::string& ReadyKey() const { return _readyKey; }

    // Authored settings.
    engine::Ref<engine::Text> _label;  // the first Text below the button when left empty
    std::string _loadingKey = "ad.loading";

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Refresh();

    engine::Ref<engine::Button> _button;
    std::string _readyKey;  // the label's key as authored
    bool _loading = false;
};
