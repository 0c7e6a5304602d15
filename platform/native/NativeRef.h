#pragma once
// NativeRef: a counted handle to one Java object (a class is an object too),
// held by a global reference of the Java runtime.
//
// Copies share the reference; the last copy deletes it, provided the runtime
// is still there. A handle kept in a static therefore holds its object for
// the whole process. An empty handle is the neutral result of a failed
// lookup or call: every bridge operation accepts it and does nothing.
//
// No Java types appear here, so code above the engine layer can hold handles
// without seeing the runtime's headers.
#include <memory>
#include <string>

namespace engine {

class NativeRef {
public:
    NativeRef() = default;

    explicit operator bool() const { return static_cast<bool>(_ref); }
    bool IsNull() const { return !_ref; }
    // The Java class name (slashed) the handle was made for, for messages.
    const std::string& Describe() const;

private:
    friend class NativeBridge;
    friend class JavaRuntime;
    // Takes ownership of a global reference (a `jobject`); null gives an empty handle.
    static NativeRef AdoptGlobal(void* globalRef, std::string description);
    void* Get() const { return _ref ? _ref->ref : nullptr; }

    struct Holder {
        void* ref = nullptr;
        std::string description;
        ~Holder();
    };
    std::shared_ptr<Holder> _ref;
};

}  // namespace engine
