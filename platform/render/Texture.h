#pragma once
// A picture that lives with a renderer (on the GPU for the SDL backend).
// Shared by handle: the texture is released when the last handle goes, and
// must not outlive the renderer that made it.
#include <memory>

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Made by Renderer::CreateRenderTarget: can be drawn into.
    bool IsRenderTarget() const { return _renderTarget; }

protected:
    Texture(int width, int height, bool renderTarget)
        : _width(width), _height(height), _renderTarget(renderTarget) {}

private:
    int _width, _height;
    bool _renderTarget;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
