/*
 * Saves one float through SimpleValueSave; a new one is zero.
 */
#pragma once

#include "framework/save/SimpleValueSave.h"

namespace Kelvane {

class SimpleFloatSave final : public SimpleValueSave<float> {};

}  // namespace Kelvane
