/*
 * Turns events of the game into effects and music. OnCreate subscribes to the summoning, fight,
 * level-flow, money and button events, and each handler takes a path from the cue table and passes
 * it to Play or PlayMusic. OnFrame covers what is polled instead: the player's special becoming
 * ready, the Mute key and the saved volumes. Authored "sound" hooks come in by name through
 * PlayCue, which reaches the live component through _instance. The handlers capture this and use
 * cues unchecked, so OnCreate fills cues before connecting and OnDestroy drops the connections.
 */
#include "game/audio/GameSounds.h"

#include <cmath>

#include "game/audio/AudioTypes.h"
#include "game/combat/LevelEnvironment.h"
#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/controls/KeyBindings.h"
#include "game/flow/Level.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "game/flow/ZanLevelManager.h"
#include "game/flow/ZanPlayerData.h"
#include "game/summoning/ZanSummonButton.h"
#include "platform/audio/Audio.h"
#include "platform/content/HookActions.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Selectable.h"

void RegisterGameSoundsTypes() {
    engine::RegisterComponent<GameSounds>("GameSounds").Field("cues", &GameSounds::cues);
    engine::HookActions::Register("sound", [](engine::HookArgs& args) {
        // The name is resolved once and copied into the returned function, but the component is
        // looked up at each call, so a hook keeps working when another GameSounds takes over.
        const std::string cue = args.OneOf("cue", GameSounds::CueNames());
        return std::function<void(const engine::HookCall&)>([cue](const engine::HookCall&) { GameSounds::PlayCue(cue); });
    });
}

// Keep this list in step with the table in PathOf: a name found only here is accepted from content
// but plays an empty path.
const std::vector<std::string>& GameSounds::CueNames() {
    static const std::vector<std::string> names = {"SignOn", "SignOff", "Summon",       "Attack",  "Hit",
                                                   "BlockedHit", "SpecialReady", "Special", "Death", "Win",
                                                   "Loss",   "Coins",   "Click"};
    return names;
}

const std::string& GameSounds::PathOf(const SoundCues& c, const std::string& name) {
    const std::pair<const char*, const std::string*> table[] = {
        {"SignOn", &c.signOn},   {"SignOff", &c.signOff}, {"Summon", &c.summon},
        {"Attack", &c.attack},   {"Hit", &c.hit},         {"BlockedHit", &c.blockedHit},
        {"SpecialReady", &c.specialReady}, {"Special", &c.special}, {"Death", &c.death},
        {"Win", &c.win},         {"Loss", &c.loss},       {"Coins", &c.coins},
        {"Click", &c.click}};
    for (const auto& [n, path] : table)
        if (name == n) return *path;
    // Static because a reference is returned; a local string would be gone by then.
    static const std::string none;
    return none;
}

void GameSounds::PlayCue(const std::string& name) {
    GameSounds* sounds = _instance.Get();
    // With no live component or no table the request is dropped before Play, so it is not logged
    // either.
    if (!sounds || !sounds->cues) return;
    sounds->Play(name.c_str(), PathOf(*sounds->cues, name));
}

namespace {

// A saved volume: 0..1, the default when missing, unreadable or not a number.
float ReadVolume(const char* key, float fallback) {
    try {
        float v = SavedValue<float>(key, fallback).Value();
        // Infinity also gives the fallback and is not clamped to 1; finite values are, so 1.7
        // becomes 1 and -0.2 becomes 0.
        if (!std::isfinite(v)) return fallback;
        return v < 0 ? 0.0f : (v > 1 ? 1.0f : v);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Cannot read ") + key + ": " + e.what());
        return fallback;
    }
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

}  // namespace

void GameSounds::OnCreate() {
    if (!cues) {
        engine::Log::Warning("GameSounds: no cue table authored; the game stays silent", &Object());
        // An empty table stands in for the missing one, so the handlers below can use cues without
        // a null check.
        cues = std::make_shared<SoundCues>();
    }
    RefreshVolumes();
    _instance = this;

    _connections.emplace_back(ZanSummonButton::SignActivated().Add([this](bool on, char element) {
        // _signsOn holds each lit element at most once: a repeated switch returns early, so
        // erasing a single character is enough to forget a sign.
        bool wasOn = _signsOn.find(element) != std::string::npos;
        if (on == wasOn) return;
        if (on)
            _signsOn += element;
        else
            _signsOn.erase(_signsOn.find(element), 1);
        Play(on ? "SignOn" : "SignOff", on ? cues->signOn : cues->signOff);
    }));
    _connections.emplace_back(ZanFight::SummonRequested().Add([this](const std::shared_ptr<ZanFight::SummonToken>& token) {
        // Once a monster answers, the panel switching its signs back off is
        // no move of the player's: it stays quiet.
        engine::Ref<GameSounds> self(this);
        if (token)
            token->SummonComplete().Add([self](const engine::TemplateRef&) {
                if (self) self->_signsOn.clear();
            });
        // With the set emptied, a later switch-off finds its sign already off and returns without
        // a sound. The clear on completion does the same for signs lit in the meantime.
        _signsOn.clear();
        LevelEnvironment* scenery = Level::EnvironmentInstance();
        PlayMusic(scenery ? cues->MusicFor(scenery->Name()) : cues->menuMusic);
    }));
    _connections.emplace_back(ZanFight::FightStarted().Add([this](ZanFight& fight) { OnFightStarted(fight); }));
    _connections.emplace_back(ZanFight::FightEnded().Add([this](ZanFight&) {
        // The fighters' handlers go with the fight, and a null _player stops the special check in
        // OnFrame.
        _fighterConnections.clear();
        _player = nullptr;
    }));
    _connections.emplace_back(ZanLevelManager::ShowIntroScreen().Add(
        [this](const ZanLevelManager::StartCallback&) { PlayMusic(cues->menuMusic); }));
    _connections.emplace_back(ZanLevelManager::WinScreenRequested().Add([this](ZanFight&) {
        Play("Win", cues->win);
        PlayMusic(cues->menuMusic);
    }));
    _connections.emplace_back(ZanLevelManager::FailScreenRequested().Add([this] {
        Play("Loss", cues->loss);
        PlayMusic(cues->menuMusic);
    }));
    _connections.emplace_back(ZanPlayerData::MoneyChanged().Add([this](int, int change) {
        // Spending gives a negative change and stays silent.
        if (change > 0) Play("Coins", cues->coins);
    }));
    _connections.emplace_back(engine::Selectable::AnyClicked().Add([this](engine::Selectable& s) {
        if (!Contains(cues->silentButtons, s.Object().Name())) Play("Click", cues->click);
    }));
}

void GameSounds::OnFightStarted(ZanFight& fight) {
    // Cleared here too, so a start without a preceding end cannot leave an attack sounding twice.
    _fighterConnections.clear();
    auto [player, enemy] = fight.Fighters();
    _player = player;
    Watch(player);
    Watch(enemy);
    // Starting from the current state keeps a special that is ready at the outset from sounding as
    // if it had just charged.
    _specialWasReady = player && player->SpecialAttack().IsAvailable();
}

void GameSounds::Watch(ZanMonster* monster) {
    if (!monster) return;
    _fighterConnections.emplace_back(monster->PerformedAttack().Add([this](ZanMonster&, ZanMonster::Attack&) {
        Play("Attack", cues->attack);
    }));
}

void GameSounds::OnFrame() {
    if (ZanMonster* player = _player.Get()) {
        bool ready = player->IsAlive() && player->SpecialAttack().IsAvailable();
        // Sounds only on the change from not ready to ready. A dead player counts as not ready.
        if (ready && !_specialWasReady) Play("SpecialReady", cues->specialReady);
        _specialWasReady = ready;
    }
    if (engine::Engine::Exists() && KeyBindings::ActionDown(engine::Engine::Current().GetInput(), "Mute")) ToggleMute();
    if (engine::Time::RealTime() >= _nextVolumePoll) RefreshVolumes();
}

void GameSounds::OnDestroy() {
    // Another GameSounds may have registered itself since; its entry must stay.
    if (_instance.Get() == this) _instance.Reset();
    _connections.clear();
    _fighterConnections.clear();
}

void GameSounds::RefreshVolumes() {
    // Sets the next poll 0.25 s ahead, so a read at 10.0 s is followed by one in the first frame
    // at or after 10.25 s.
    _nextVolumePoll = engine::Time::RealTime() + VolumePollSeconds;
    engine::AudioVolumes v{ReadVolume(SavedKeys::VolumeMaster, SavedKeys::VolumeMasterDefault),
                           ReadVolume(SavedKeys::VolumeMusic, SavedKeys::VolumeMusicDefault),
                           ReadVolume(SavedKeys::VolumeEffects, SavedKeys::VolumeEffectsDefault)};
    engine::AudioVolumes now = engine::Audio::Volumes();
    // The audio system is written to only when a volume differs from its current one.
    if (v.master != now.master || v.music != now.music || v.effects != now.effects) engine::Audio::SetVolumes(v);
}

void GameSounds::ToggleMute() {
    engine::Audio::SetMuted(!engine::Audio::Muted());
    engine::Log::Info(engine::Audio::Muted() ? "Sound muted" : "Sound on");
}

void GameSounds::PlayMusic(const std::string& path) {
    // Asking for the current track again does nothing, so the menu loop runs on when several
    // screens request it in turn.
    if (path == engine::Audio::CurrentMusic()) return;
    engine::Log::Info("Music: " + (path.empty() ? std::string("none") : path));
    engine::Audio::PlayMusic(path);
}

void GameSounds::Play(const char* cue, const std::string& path) {
    // Logged before the path is looked at, so a cue with an empty path still shows in the log.
    engine::Log::Info(std::string("Sound: ") + cue);
    engine::Audio::PlayEffect(path);
}
