/*
 * Forwards each clock read and each setting to the engine that Engine::Current() returns at the
 * moment of the call. Nothing is cached or checked here, so the values, and whatever limits apply
 * to them, are the engine's own.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace engine {

double Time::GameTime() { return Engine::Current().GameTime(); }
double Time::DeltaTime() { return Engine::Current().DeltaTime(); }
double Time::RealTime() { return Engine::Current().RealTime(); }
double Time::RealDeltaTime() { return Engine::Current().RealDeltaTime(); }
double Time::TimeScale() { return Engine::Current().TimeScale(); }
void Time::SetTimeScale(double scale) { Engine::Current().SetTimeScale(scale); }
double Time::FixedDeltaTime() { return Engine::Current().FixedDeltaTime(); }
void Time::SetFixedDeltaTime(double seconds) { Engine::Current().SetFixedDeltaTime(seconds); }
int Time::TargetFrameRate() { return Engine::Current().TargetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }
long Time::FrameCount() { return Engine::Current().FrameCount(); }

}  // namespace engine
