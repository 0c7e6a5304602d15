#pragma once
// UIImage: a filled shape (rectangle, rounded rectangle, ellipse) or a texture
// stretched over the element, in its colour.
//
// Fills cut the image for bars and charges: horizontal (origin 0 left,
// 1 right), vertical (0 bottom, 1 top) or radial over a full turn (origin
// 0 bottom, 1 right, 2 top, 3 left; clockwise unless `_fillClockwise` is
// false). `_fillAmount` (0..1) is how much is shown; it only acts with a fill
// method.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageShape { Rectangle, RoundedRectangle, Ellipse };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class UIImage : public Graphic {
public:
    ImageShape Shape() const { return _shape; }
    void SetShape(ImageShape s) { _shape = s; }
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float r) { _cornerRadius = r; }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool cw) { _fillClockwise = cw; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    // A texture drawn instead of a plain colour (tinted by the colour). The
    // authored `_texture` path (a BMP file under the content folder) is
    // loaded on first draw.
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
    SceneObject* Cutout() const { return _cutout.Get(); }
    void SetCutout(SceneObject* element) { _cutout = element; }
    const TexturePtr& GetTexture() const { return _texture; }

    void Draw(Renderer& renderer, const UIDrawArgs& args) override;

    // The convex pieces that are drawn, in screen pixels (none when nothing
    // shows; two for a radial fill past half a turn).
    std::vector<std::vector<Vec2>> Pieces(const UIDrawArgs& args) const;

private:
    friend struct ImageFields;
    // The shape after its fill, before the cutout.
    std::vector<std::vector<Vec2>> FilledPieces(const UIDrawArgs& args) const;
    bool HasCutout() const;
    ImageShape _shape = ImageShape::Rectangle;
    float _cornerRadius = 12;
    FillMethod _fillMethod = FillMethod::None;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    std::string _texturePath;
    Ref<SceneObject> _cutout;
    bool _textureTried = false;
    TexturePtr _texture;
};

}  // namespace engine
