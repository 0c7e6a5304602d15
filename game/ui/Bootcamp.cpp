/*
 * Routes the close button to the UI manager and puts monster copies on the roster's stage for the
 * cards.
 */
#include "game/ui/Bootcamp.h"

#include "game/combat/ZanMonster.h"
#include "game/ui/ZanUIManager.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using namespace engine;

void Bootcamp::OnCreate() {
    if (Button* close = _closeButton.Get()) _closeClick = close->Clicked().Add([this] { CloseBootcamp(); });
}

void Bootcamp::CloseBootcamp() {
    if (ZanUIManager* m = ZanUIManager::Instance())
        m->ShowBootcamp(false);
    else
        Close();  // outside a game scene (no manager) the roster still closes
}

ZanMonster* Bootcamp::SpawnMonster(const TemplateRef& monster) {
    if (!monster) return nullptr;
    SceneObject& spot = _monsterSpot ? *_monsterSpot.Get() : Object();
    const Transform& at = spot.GetTransform();
    SceneObject& copy = monster->Instantiate(at.Position(), at.Rotation(), &spot);
    // Set on the whole copy, because a child part left on another layer would not be drawn by the
    // roster's camera.
    copy.SetLayerRecursively(StageLayer);
    auto* m = copy.GetComponent<ZanMonster>();
    if (!m) {
        Log::Error("Bootcamp: " + monster->Path() + " carries no monster", &Object());
        // The caller gets only null, so a copy kept here would stay on the stage with nobody to
        // hide it.
        Destroy(&copy);
    }
    return m;
}
