#pragma once
// Reading an authored ease by its standard name ("OutBack"). Includes the
// content registry (and with it the JSON library): .cpp files only.
#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/tween/Easing.h"

inline void ReadEaseField(engine::Ease& out, const engine::ContentJson& j, engine::ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected the name of an ease, got " + engine::content_detail::Describe(j));
    auto ease = engine::Easing::Parse(j.get<std::string>());
    if (!ease) ctx.Fail("unknown ease \"" + j.get<std::string>() + "\"");
    out = *ease;
}
