#pragma once
// SavedValue: a typed value under a string key, kept as one compact JSON file
// per key in the folder "save3" of the persistent data folder.
//
//   - A key's file is read once; every SavedValue of that key shares what was
//     read (a per-key cache), and a write through any of them replaces it, so
//     two objects with the same key still see each other's writes. Files
//     changed behind the game's back are seen after ReloadAll(). A missing
//     file reads as the default.
//   - Every write replaces the file (atomically) and then notifies this
//     object's own observers, in subscription order; observers of another
//     object with the same key are not told.
//   - A file that exists but does not hold a value of the type, is larger
//     than MaxFileBytes or cannot be read at all is not thrown on and not
//     overwritten: the read logs an error naming the key, moves the file
//     aside ("<key>.corrupt", then "<key>.corrupt.2", ..., the newest
//     MaxAsideFiles kept) and answers the default.
//   - A write that fails (full disk, read-only folder, a folder in the way)
//     does not reach the caller: the value lives on in memory, the log says
//     why, WriteFailed() is raised the first time, and every unsaved key is
//     written again at the next write of any key; the first write that
//     succeeds saves them all.
//   - Keys are plain file names: no path separators, not empty, no dot first.
//
// Supported types: int, bool, float, std::string, std::map<std::string, int>.
// File formats: a bare decimal integer, true / false, a JSON number, a JSON
// string, a JSON object of name -> integer. Nothing else is in the file.
// Non-finite floats have no JSON form and are refused at the write.
//
// SavedValue<> (= SavedValue<void>) holds the members shared by every saved
// value: the folder name, its path, the cache and Reset().
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/saved/IReadonlySavedValue.h"
#include "platform/core/Event.h"

// Converts values to and from their file text; defined in SavedValue.cpp for
// the supported types only.
template <class T>
struct SavedValueCodec;

#define ZAN_SAVED_VALUE_CODEC(Type, Name)                                               \
    template <>                                                                         \
    struct SavedValueCodec<Type> {                                                      \
        static constexpr const char* TypeName = Name;                                   \
        static std::string Write(const Type& value);                                    \
        /* false with `problem` set when the text is not a value of this type */       \
        static bool Read(const std::string& text, Type& out, std::string& problem);     \
    }
ZAN_SAVED_VALUE_CODEC(int, "int");
ZAN_SAVED_VALUE_CODEC(bool, "bool");
ZAN_SAVED_VALUE_CODEC(float, "float");
ZAN_SAVED_VALUE_CODEC(std::string, "string");
using SavedIntDictionary = std::map<std::string, int>;
ZAN_SAVED_VALUE_CODEC(SavedIntDictionary, "dictionary");
#undef ZAN_SAVED_VALUE_CODEC

template <class T = void>
class SavedValue;

template <>
class SavedValue<void> {
public:
    // Name of the folder that holds every saved value.
    static inline std::string context = "save3";
    // A saved value is a few hundred bytes; anything past this is not one.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;
    // How many set-aside copies of one key are kept (the oldest go first).
    static constexpr int MaxAsideFiles = 5;

    // Persistent data folder + "/" + context.
    static std::string ContextPath();
    // Deletes the folder with every saved value in it, if it exists, and
    // forgets every unsaved write; then raises WasReset. No saved value's
    // observers are told.
    static void Reset();
    // Raised after every Reset, synchronously, to listeners in the order they
    // connected: for whoever must put back what a new player starts with.
    static engine::Event<>& WasReset();
    // Forgets what was read, so the next read of each key goes to its file.
    static void ReloadAll();
    // Removes temporary files that interrupted writes left in the folder.
    static void RemoveStaleTemporaryFiles();

    // Keys whose latest value is not on disk yet.
    static std::vector<std::string> UnsavedKeys();
    // Raised at the first write that fails in a data folder (once per run),
    // with the reason; the player is to be told once that progress cannot be saved.
    static engine::Event<const std::string&>& WriteFailed();
    static bool WriteHasFailed();
    // Raised after every write of any key, with the key and the value's file
    // text, whether or not the file could be written (replays check them).
    static engine::Event<const std::string&, const std::string&>& Stored();

    // True for a usable key: not empty, no '/' or '\\', not starting with '.'.
    static bool IsValidKey(const std::string& id);

protected:
    // What is known about one key's file; shared by every object of the key.
    struct KeyState {
        bool loaded = false;              // the file was looked at
        std::optional<std::string> text;  // its content (or the unsaved value); nothing = no value
        std::any decoded;                 // `text` decoded, by the type that last read it
        bool unsaved = false;             // `text` still has to reach the disk
        bool blocked = false;             // an unreadable file sits there: never write over it
    };

    struct Cache;
    static Cache& TheCache();
    static void CheckKey(const std::string& id);
    // Writes every unsaved key, `first` first; false when any is left unsaved.
    static bool WriteUnsaved(const std::string& first);
    static std::string PathOf(const std::string& id);
    // The key's state, loading the file on first use.
    static KeyState& Load(const std::string& id);
    // Records `text` as the key's value and writes every unsaved key.
    static void Store(const std::string& id, std::string text, std::any decoded);
    // Recovery for a file that cannot be read as the expected type.
    static void SetAside(const std::string& id, const std::string& problem);
    // Renames the key's file to its next free set-aside name and drops the
    // oldest copies past MaxAsideFiles; returns the new name. Throws StorageError.
    static std::string MoveAside(const std::string& id);
};
template <class T>
class SavedValue : public SavedValue<void>, public IReadonlySavedValue<T> {
public:
    using Observer = typename IReadonlySavedValue<T>::Observer;

    SavedValue(std::string id, T defaultValue) : _id(std::move(id)), _defaultValue(std::move(defaultValue)) {
        CheckKey(_id);
    }
    // Keyed by the short name of T, with the zero value as the default.
    SavedValue() : SavedValue(SavedValueCodec<T>::TypeName, T{}) {}
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;

    const std::string& Id() const { return _id; }
    std::string Path() const { return PathOf(_id); }
    const T& DefaultValue() const { return _defaultValue; }

    // The key's value (read from its file once); the default, as an
    // independent copy, when there is none.
    T Value() const override {
        KeyState& state = Load(_id);
        if (!state.text) return _defaultValue;
        if (const T* known = std::any_cast<T>(&state.decoded)) return *known;
        T value{};
        std::string problem;
        if (SavedValueCodec<T>::Read(*state.text, value, problem)) {
            state.decoded = value;
            return value;
        }
        SetAside(_id, problem);
        return _defaultValue;
    }
    operator T() const { return Value(); }
    // Calls `read(const T&)` with what Value() would give, without copying
    // it: for large values read often (the monster table).
    template <class F>
    decltype(auto) Read(F&& read) const {
        KeyState& state = Load(_id);
        if (state.text)
            if (const T* known = std::any_cast<T>(&state.decoded)) return read(*known);
        return read(static_cast<const T&>(Value()));
    }

    // Writes the file, then notifies this object's observers from a snapshot
    // of the list: observers added or removed meanwhile do not change the
    // delivery in progress. Equal values are written and notified too. A
    // value with no file form (a non-finite float) throws std::invalid_argument
    // and changes nothing.
    void SetValue(const T& value) {
        Store(_id, SavedValueCodec<T>::Write(value), std::any(value));
        if (!_state->observers) return;  // nobody ever subscribed
        if (!_state->observersCopy)
            _state->observersCopy = std::make_shared<const ObserverList>(*_state->observers);
        std::shared_ptr<const ObserverList> snapshot = _state->observersCopy;
        for (const auto& observer : *snapshot) (*observer)(value);
    }

    // Registers `observer`, delivers the current value to it at once and
    // returns the handle whose disposal unregisters it. Unlike a stream's
    // subscription, one disposed while a write is being delivered still gets
    // that delivery (see SetValue): an observer that may be destroyed by
    // another observer checks that its owner is still there.
    [[nodiscard]] engine::Subscription Subscribe(Observer observer) override {
        auto entry = std::make_shared<Observer>(std::move(observer));
        if (!_state->observers) _state->observers = std::make_shared<ObserverList>();
        _state->observers->push_back(entry);
        _state->observersCopy.reset();
        (*entry)(Value());
        std::weak_ptr<State> weak = _state;
        return engine::Subscription([weak, entry] {
            auto state = weak.lock();
            if (!state || !state->observers) return;
            std::erase(*state->observers, entry);
            state->observersCopy = std::make_shared<const ObserverList>(*state->observers);
        });
    }

    std::size_t ObserverCount() const { return _state->observers ? _state->observers->size() : 0; }

private:
    using ObserverList = std::vector<std::shared_ptr<Observer>>;
    // Shared with the handles, so a handle outliving its value stays harmless.
    struct State {
        std::shared_ptr<ObserverList> observers;              // created at the first subscription
        std::shared_ptr<const ObserverList> observersCopy;    // snapshot used while notifying
    };

    std::string _id;
    T _defaultValue;
    std::shared_ptr<State> _state = std::make_shared<State>();
};
