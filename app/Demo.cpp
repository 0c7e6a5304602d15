/*
 * Loads the scene document scenes/Demo into whichever scene is active at the call, then logs it.
 */
#include "app/Demo.h"

#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/runner/Runner.h"

void LoadDemo(engine::RunContext& context) {
    engine::Content::LoadSceneInto(context.engine.Scenes().ActiveScene(), "scenes/Demo");
    engine::Log::Info("Demo scene loaded");
}
