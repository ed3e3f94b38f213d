#pragma once

#include <utility>

#include "framework/save/ISaveObject.h"

namespace Kelvane {

// A save object holding one value under the key "value"; a new one holds T's default.
template <class T>
class SimpleValueSave : public ISaveObject {
public:
    const T& Value() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

    void Flush() override {}
    void Fields(SaveFields& fields) override { fields("value", value); }

private:
    T value{};
};

}  // namespace Kelvane
