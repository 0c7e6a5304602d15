#pragma once
// Registers the authored fields of the screens, the HUD and the widgets for
// content. The UI manager calls it on creation; code that loads these
// screens without naming their types (tests of other modules, tools) calls
// it first, since a static library leaves out what nothing refers to.
void LinkGameUITypes();
