#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A file operation failed; the message names the path and the reason.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
