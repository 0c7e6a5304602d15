/*
 * Joins a camera and an image through one render target, made by Attach. Creation, enabling and
 * the first frame each try until _attached is set; after that, enabling and disabling the view
 * only switch the camera.
 */
#include "game/ui/StageView.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/UIImage.h"

using namespace engine;

void StageView::OnCreate() { Attach(); }

void StageView::OnEnable() {
    if (!_attached) Attach();
    if (Camera* c = _camera.Get(); c && _attached) c->SetEnabled(true);
}

void StageView::OnFirstFrame() {
    if (!_attached) Attach();
}

void StageView::OnDisable() {
    if (Camera* c = _camera.Get()) c->SetEnabled(false);
}

void StageView::Attach() {
    Camera* camera = _camera.Get();
    auto* image = GetComponent<UIImage>();
    // Leaves _attached false, so a later hook tries again.
    if (!camera || !image) return;
    // Fractions are cut off and each side is kept within 16 to 2048: 0 becomes 16, 4000 becomes
    // 2048.
    const int w = std::clamp(static_cast<int>(_resolution.x), 16, 2048);
    const int h = std::clamp(static_cast<int>(_resolution.y), 16, 2048);
    TexturePtr target = RenderContext::CurrentRenderer().CreateRenderTarget(w, h);
    camera->SetTargetTexture(target);
    image->SetTexture(target);
    _attached = true;
    // Without its texture the camera would draw on the screen: it only runs
    // while this view is shown.
    camera->SetEnabled(IsActiveAndEnabled());
}
