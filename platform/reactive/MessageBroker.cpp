/*
 * Resolves the default broker through the engine-scoped lookup, not a process-wide static.
 */
#include "platform/reactive/MessageBroker.h"

#include "platform/core/EngineScoped.h"

namespace engine {

MessageBroker& MessageBroker::Default() { return EngineScoped<MessageBroker>::Get(); }

}  // namespace engine
