#pragma once
// GameSounds: the sounds of play. Lives in the game scene and, while it
// exists, plays the cue table's effect for each moment:
//   a sign switched on / off            signOn / signOff
//   a monster starts a normal attack    attack
//   the player's special becomes ready  specialReady
//   the win / fail screen is asked for  win / loss
//   coins are paid to the player        coins
//   any other button or toggle clicked  click (not the cue table's silentButtons)
// and every cue that content asks for by name with the authored hook action
// "sound" (cue "SignOn", "SignOff", "Summon", "Attack", "Hit", "BlockedHit",
// "SpecialReady", "Special", "Death", "Win", "Loss", "Coins" or "Click";
// AuthoredHook.h): the monsters' templates bind the summon, the hits, the
// special attack and the death to their hooks that way.
// The menu loop plays from the intro screen on and after a fight; a
// scenery's loop from the summon of each of its fights.
//
// It reads the saved volumes "volume_master", "volume_music" and
// "volume_effects" (0..1) a few times a second, so a change made anywhere
// is heard at once; the Mute action (KeyBindings) silences everything until
// pressed again. Each effect is also logged as "Sound: <cue>", each change
// of music as "Music: <path>".
#include <memory>
#include <string>
#include <vector>

#include "game/audio/SoundCues.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class ZanFight;
class ZanMonster;

class GameSounds : public engine::Component {
public:
    static constexpr double VolumePollSeconds = 0.25;

    std::shared_ptr<SoundCues> cues;  // authored: "audio/SoundCues"

    // Reads the saved volumes now and hands them to the audio system.
    void RefreshVolumes();
    void ToggleMute();

    // The cue of that name (one of CueNames), from the GameSounds of the
    // scene; nothing while there is none.
    static void PlayCue(const std::string& name);
    static const std::vector<std::string>& CueNames();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Play(const char* cue, const std::string& path);
    void PlayMusic(const std::string& path);
    void Watch(ZanMonster* monster);
    void OnFightStarted(ZanFight& fight);

    static const std::string& PathOf(const SoundCues& cues, const std::string& name);
    static inline engine::Ref<GameSounds> _instance;  // the scene's, for the authored cues

    std::vector<engine::ScopedConnection> _connections;
    std::vector<engine::ScopedConnection> _fighterConnections;
    engine::Ref<ZanMonster> _player;
    bool _specialWasReady = false;
    std::string _signsOn;  // elements switched on, so repeated switches stay quiet
    double _nextVolumePoll = 0;
};
