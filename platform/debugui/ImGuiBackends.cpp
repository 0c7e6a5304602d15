// The SDL2 platform backend and the SDL_Renderer backend of the overlay's UI
// library, built from the sources its package provides (see module.cmake).
#include "imgui_impl_sdl.cpp"
#include "imgui_impl_sdlrenderer.cpp"
