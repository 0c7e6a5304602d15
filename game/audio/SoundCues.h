#pragma once
// SoundCues: the authored cue table: the sound file (a content path with its
// extension) of every moment of play that makes a sound, the music of the
// menus and of each scenery (by the scenery's name), and the buttons whose
// clicks stay silent because their own cue already sounds. An empty path is
// a silent cue.
#include <map>
#include <string>
#include <vector>

struct SoundCues {
    std::string signOn, signOff;
    std::string summon;
    std::string attack, hit, blockedHit;
    std::string specialReady, special;
    std::string death, win, loss;
    std::string coins;
    std::string click;

    std::string menuMusic;
    std::map<std::string, std::string> sceneryMusic;  // scenery name -> loop; the menu loop when absent

    std::vector<std::string> silentButtons;

    const std::string& MusicFor(const std::string& scenery) const;
};
