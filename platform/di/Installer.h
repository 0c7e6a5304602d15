#pragma once
// Installer: a unit of bindings. Container::Install(installer) calls
// InstallBindings once, at once. An installer that sits in a scene is a
// Component as well (derive from both).
namespace engine {

class Container;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
