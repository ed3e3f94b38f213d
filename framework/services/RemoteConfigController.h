#pragma once

#include <optional>
#include <string_view>

namespace Kelvane {

// Placeholder until the remote configuration service exists: no section is ever loaded.
class RemoteConfigController {
public:
    template <class T>
    static std::optional<T> TryGetConfig(std::string_view key) {
        return std::nullopt;
    }
};

}  // namespace Kelvane
