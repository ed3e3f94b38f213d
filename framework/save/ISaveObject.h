#pragma once

#include "framework/save/SaveFields.h"

namespace Kelvane {

// A save type: the object a subsystem keeps its persistent state in, fetched from the save
// controller by a unique name and written as the JSON text of its stored fields.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;

    // Called right before the object is written, so it can copy run-time state into its
    // stored fields.
    virtual void Flush() = 0;
    // Lists the stored fields in declaration order (see SaveFields).
    virtual void Fields(SaveFields& fields) = 0;
};

}  // namespace Kelvane
