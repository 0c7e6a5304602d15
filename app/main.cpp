#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

int main() {
    engine::Engine engine;
    engine::Log::Info("Zan starting");
    engine.StepFrames(1);
    return 0;
}
