#pragma once
// TempIconContainer: an authored placeholder icon (a BMP under the content
// folder) for entries that have no art of their own yet.
#include <string>

namespace Halvorn::Lite::Build {

class TempIconContainer {
public:
    const std::string& TempIcon() const { return _tempIcon; }

    std::string _tempIcon;  // authored: content path of the texture
};

}  // namespace Halvorn::Lite::Build
