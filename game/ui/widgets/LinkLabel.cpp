/*
 * Turns a click in a text into a link index, the index into an id, and the id into a page to open.
 * A negative index means no link was hit.
 */
#include "game/ui/widgets/LinkLabel.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Web.h"

using namespace engine;

void LinkLabel::OnCreate() {
    if (!textMessage) textMessage = GetComponent<Text>();
}

void LinkLabel::OnPointerClick(const PointerEvent& event) {
    Text* text = textMessage.Get();
    if (!text) return;
    int index = text->FindLink(event.position);
    if (index < 0) return;
    const std::string& id = text->Links()[index].id;
    if (id.empty()) return;
    Log::Info("Open link " + id, &Object());
    Web::OpenURL("http://" + id);
}
