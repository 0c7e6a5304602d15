/*
 * Switches pooled scene objects between their leased and waiting states through two mirrored hooks
 * that the pool calls, and registers the record with its source.
 */
#include "framework/utils/SceneObjectPool.h"

#include "framework/utils/EngineExtensions.h"
#include "framework/utils/UtilsTypes.h"
#include "platform/content/TypeRegistry.h"

using Halvorn::Utils::EngineExtensions;

void SceneObjectPool::OnLease(engine::SceneObject& item) {
    item.SetActive(true);
    EngineExtensions::Unhide(item);
    // Drops the position left by the previous lease; rotation and scale are not reset.
    item.GetTransform().SetLocalPosition({0, 0, 0});
}

void SceneObjectPool::OnReturn(engine::SceneObject& item) {
    item.SetActive(false);
    EngineExtensions::Hide(item);
}

void RegisterSceneObjectPoolTypes() {
    engine::RegisterRecord<SceneObjectPool>("SceneObjectPool").Field("source", &SceneObjectPool::source);
}
