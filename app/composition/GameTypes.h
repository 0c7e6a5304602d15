#pragma once
// Registers the authored types of every module the game uses, so that any
// document of content/ loads: the game calls it once before loading
// content, tests and tools that play the whole game call it too.
//
// Many of these types are named only by content (no code of the game refers
// to them): a module left out here fails to load with "unknown type ..." in
// the document that names it. A new module with authored types adds its
// Register<Module>Types() call here.
//
// Registering again replaces the same entries, so a second call is harmless.

void RegisterGameTypes();
