#pragma once
// Raised by the Container for a missing binding, a dependency cycle, a type
// bound twice or a binding that cannot make its instance. The text names the
// types involved and the chain of requests that led there.
#include <stdexcept>
#include <string>

namespace engine {

class ContainerError : public std::runtime_error {
public:
    explicit ContainerError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
