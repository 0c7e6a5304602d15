#pragma once
#include <string>
#include <vector>

namespace engine {

class Device {
public:
    // A stable identifier of this device for this game: 32 lower-case hex
    // digits. Derived from the OS machine id when there is one; the machine
    // id itself is never handed out (it is meant to stay private to the
    // machine, and other programs could link a raw id to this player), so
    // the game gets an HMAC-SHA256 of a fixed game label under that id. With
    // no machine id, a random id is made once and kept in the data folder
    // file "device-id".
    static std::string UniqueIdentifier();

    // Files tried in order for the machine id; for tests.
    static void SetMachineIdFiles(std::vector<std::string> files);
    static std::vector<std::string> DefaultMachineIdFiles();  // /etc/machine-id, /var/lib/dbus/machine-id
};

}  // namespace engine
