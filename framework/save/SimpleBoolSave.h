/*
 * Saves one flag through SimpleValueSave; a new one is false.
 */
#pragma once

#include "framework/save/SimpleValueSave.h"

namespace Kelvane {

class SimpleBoolSave final : public SimpleValueSave<bool> {};

}  // namespace Kelvane
