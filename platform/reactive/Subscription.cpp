#include "platform/reactive/Subscription.h"

#include <memory>

#include "platform/core/Component.h"
#include "platform/reactive/CompositeDisposable.h"

namespace engine {

void Subscription::AddTo(Component& component) && {
    // The component's disposer list needs a copyable callable.
    auto held = std::make_shared<Subscription>(std::move(*this));
    component.OnDestroyDo([held] { held->Dispose(); });
}

void Subscription::AddTo(CompositeDisposable& composite) && { composite.Add(std::move(*this)); }

}  // namespace engine
