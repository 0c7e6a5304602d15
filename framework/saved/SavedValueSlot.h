#pragma once
// SavedValueSlot<T>: the one saved value of an owner that does not know its
// own key. A lower layer (a service's switch, a setting) owns the value, but
// the key and its default belong to the game's table of saved keys, which the
// lower layer cannot include; the start-up composition names them (Name)
// before the first read.
//
// Naming again with the same key keeps the value (and its observers); another
// key replaces it, and the old value's observers hear no more. Reading a slot
// that was never named is a wiring fault of the composition: Get() throws
// std::logic_error naming the owner.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/saved/SavedValue.h"

template <class T>
class SavedValueSlot {
public:
    explicit SavedValueSlot(std::string owner) : _owner(std::move(owner)) {}

    void Name(const std::string& key, T defaultValue) {
        if (_value && _value->Id() == key && _value->DefaultValue() == defaultValue) return;
        _value = std::make_unique<SavedValue<T>>(key, std::move(defaultValue));
    }
    bool Named() const { return _value != nullptr; }
    SavedValue<T>& Get() const {
        if (!_value) throw std::logic_error(_owner + ": its saved value was given no key");
        return *_value;
    }

private:
    std::string _owner;
    std::unique_ptr<SavedValue<T>> _value;
};
