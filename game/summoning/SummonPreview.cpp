/*
 * Grows a preview in or shrinks it away; SetData picks texture and colour first, and every scale
 * change goes through ScaleTo.
 */
#include "game/summoning/SummonPreview.h"

#include "game/summoning/MonsterPictures.h"
#include "game/summoning/SummoningTypes.h"

#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/render/RenderContext.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIImage.h"

void SummonPreview::OnCreate() {
    if (!image) image = GetComponentInChildren<engine::UIImage>(true);
}

void SummonPreview::SetData(const std::string& sprite, bool unlocked) {
    if (sprite.empty()) {
        // Texture and colour are left alone, so the old picture stays on the image while it
        // shrinks.
        ScaleTo(0);
        return;
    }
    if (engine::UIImage* img = image.Get()) {
        img->SetTexture(MonsterPictures::Load(sprite));
        img->SetColor(unlocked ? engine::Color::White() : engine::Color::Black());
    }
    ScaleTo(1);
}

void SummonPreview::ScaleTo(float scale) {
    // The goal is stored at once; the transform gets there over ScaleSeconds.
    _targetScale = scale;
    _scaling.Kill();
    _scaling = engine::Tween::Scale(GetTransform(), scale, ScaleSeconds);
}

void RegisterSummonPreviewTypes() { engine::RegisterComponent<SummonPreview>("SummonPreview").Field("image", &SummonPreview::image); }
