#pragma once
// Hands the services that own a saved value its key and default from the
// game's table (game/saved/SavedKeys.h), which services cannot include: the
// haptics switch (HapticService) and the A/B values (ABManager). The
// executable calls it before its first scene, as do the tests, tools and
// benchmarks that play the whole game; naming again is harmless.
void NameServiceSavedKeys();
