#pragma once
// SavedValue: a typed value under a string key, kept as one compact JSON file
// per key in the folder "save3" of the persistent data folder.
//
//   - Every read goes to the file (nothing is cached), so two objects with the
//     same key see each other's writes. A missing file reads as the default.
//   - Every write replaces the file (atomically) and then notifies this
//     object's own observers, in subscription order; observers of another
//     object with the same key are not told.
//   - A file that exists but does not hold a value of the type is not thrown
//     on and not overwritten: the read logs an error naming the key, moves the
//     file aside to "<key>.corrupt" and answers the default.
//   - Errors of the file operations themselves (StorageError) reach the caller.
//
// Supported types: int, bool, float, std::string, std::map<std::string, int>.
// File formats: a bare decimal integer, true / false, a JSON number, a JSON
// string, a JSON object of name -> integer. Nothing else is in the file.
//
// SavedValue<> (= SavedValue<void>) holds the members shared by every saved
// value: the folder name, its path and Reset().
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/IReadonlySavedValue.h"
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
    // Persistent data folder + "/" + context.
    static std::string ContextPath();
    // Deletes the folder with every saved value in it, if it exists, then
    // raises WasReset. No saved value's observers are told.
    static void Reset();
    // Raised after every Reset, synchronously, to listeners in the order they
    // connected: for whoever must put back what a new player starts with.
    static engine::Event<>& WasReset();

protected:
    static std::string PathOf(const std::string& id);
    // The file's text, or nothing when no file exists.
    static std::optional<std::string> ReadText(const std::string& id);
    // Creates the folder when missing, then replaces the file.
    static void WriteText(const std::string& id, const std::string& text);
    // Recovery for a file that cannot be read as the expected type.
    static void SetAside(const std::string& id, const std::string& problem);
};

template <class T>
class SavedValue : public SavedValue<void>, public IReadonlySavedValue<T> {
public:
    using Observer = typename IReadonlySavedValue<T>::Observer;

    SavedValue(std::string id, T defaultValue) : _id(std::move(id)), _defaultValue(std::move(defaultValue)) {}
    // Keyed by the short name of T, with the zero value as the default.
    SavedValue() : SavedValue(SavedValueCodec<T>::TypeName, T{}) {}
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;

    const std::string& Id() const { return _id; }
    std::string Path() const { return PathOf(_id); }
    const T& DefaultValue() const { return _defaultValue; }

    // Reads the file; the default (as an independent copy) when there is none.
    T Value() const override {
        std::optional<std::string> text = ReadText(_id);
        if (!text) return _defaultValue;
        T value{};
        std::string problem;
        if (SavedValueCodec<T>::Read(*text, value, problem)) return value;
        SetAside(_id, problem);
        return _defaultValue;
    }
    operator T() const { return Value(); }

    // Writes the file, then notifies this object's observers from a snapshot
    // of the list: observers added or removed meanwhile do not change the
    // delivery in progress. Equal values are written and notified too.
    void SetValue(const T& value) {
        WriteText(_id, SavedValueCodec<T>::Write(value));
        if (!_state->observers) return;  // nobody ever subscribed
        if (!_state->observersCopy)
            _state->observersCopy = std::make_shared<const ObserverList>(*_state->observers);
        std::shared_ptr<const ObserverList> snapshot = _state->observersCopy;
        for (const auto& observer : *snapshot) (*observer)(value);
    }

    // Registers `observer`, delivers the current value to it at once and
    // returns the handle whose disposal unregisters it.
    [[nodiscard]] ObserverHandle Subscribe(Observer observer) override {
        auto entry = std::make_shared<Observer>(std::move(observer));
        if (!_state->observers) _state->observers = std::make_shared<ObserverList>();
        _state->observers->push_back(entry);
        _state->observersCopy.reset();
        (*entry)(Value());
        std::weak_ptr<State> weak = _state;
        return ObserverHandle([weak, entry] {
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
