#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A JSON text could not be read; the message names the source and the byte position.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
