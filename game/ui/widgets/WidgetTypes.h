#pragma once
// Registers the widgets' authored fields for content. Call it (once is
// enough) from code that loads screens but names no widget type itself: a
// static library leaves out what nothing refers to.
void LinkWidgetTypes();
