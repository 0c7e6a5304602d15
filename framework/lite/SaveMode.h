#pragma once

namespace Halvorn::Lite {

// How a change reaches the store file.
enum class SaveMode {
    Normal = 0,  // write unless the store is inside its write cool-down
    Force = 1,   // write always
    Skip = 2,    // change memory only; never write
};

}  // namespace Halvorn::Lite
