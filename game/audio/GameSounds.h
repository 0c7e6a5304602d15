#pragma once
// GameSounds: the sounds of play. Lives in the game scene and, while it
// exists, plays the cue table's effect for each moment:
//   a sign switched on / off            signOn / signOff
//   the summoned monster enters         summon
//   a monster starts a normal attack    attack
//   a hit lands, unblocked / blocked    hit / blockedHit
//   the player's special becomes ready  specialReady
//   a special attack starts             special
//   a monster dies                      death
//   the win / fail screen is asked for  win / loss
//   coins are paid to the player        coins
//   any other button or toggle clicked  click (not the cue table's silentButtons)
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

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Play(const char* cue, const std::string& path);
    void PlayMusic(const std::string& path);
    void Watch(ZanMonster* monster);
    void OnFightStarted(ZanFight& fight);

    std::vector<engine::ScopedConnection> _connections;
    std::vector<engine::ScopedConnection> _fighterConnections;
    engine::Ref<ZanMonster> _player;
    bool _specialWasReady = false;
    std::string _signsOn;  // elements switched on, so repeated switches stay quiet
    double _nextVolumePoll = 0;
};
