#pragma once
// The engine demo: content/scenes/Demo.json in the active scene.
namespace engine {
struct RunContext;
}

void LoadDemo(engine::RunContext& context);
