/*
 * Saves one text through SimpleValueSave; a new one is empty.
 */
#pragma once

#include <string>

#include "framework/save/SimpleValueSave.h"

namespace Kelvane {

class SimpleStringSave final : public SimpleValueSave<std::string> {};

}  // namespace Kelvane
