#pragma once
// IScreenNative: one platform's screen properties. No operations yet; the
// bridge exists so the Android class is reached the same way as haptics.
namespace Halvorn::Native {

class IScreenNative {
public:
    virtual ~IScreenNative() = default;
};

}  // namespace Halvorn::Native
