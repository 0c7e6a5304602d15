/*
 * Builds the shared broker on the first call to Default().
 */
#include "platform/reactive/MessageBroker.h"

namespace engine {

MessageBroker& MessageBroker::Default() {
    static MessageBroker broker;
    return broker;
}

}  // namespace engine
