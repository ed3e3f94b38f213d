/*
 * A typed callback list that may change while it is being called. Invoke walks the entries by
 * index; meanwhile new subscribers collect in a second list and removed ones only lose their
 * token. When the outermost dispatch ends, Settle erases the dead entries and appends the waiting
 * ones, keeping subscription order.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Identifies one subscription; 0 is "none".
struct EventToken {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
};

// A multicast callback list. Subscribing or unsubscribing from inside a dispatch is safe:
// new subscribers are first called by the next dispatch, removed ones are not called again.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    EventToken Subscribe(Callback callback) {
        const EventToken token{nextToken++};
        if (dispatchDepth > 0)
            added.push_back({token.value, std::move(callback)});
        else
            entries.push_back({token.value, std::move(callback)});
        return token;
    }

    void Unsubscribe(EventToken token) {
        if (!token) return;
        for (Entry& e : entries)
            if (e.token == token.value) {
                // Only marked, since this callback may be the one now executing. The function and
                // its captures stay alive until a later Settle or Clear.
                e.token = 0;
                hasRemoved = true;
                return;
            }
        for (size_t i = 0; i < added.size(); ++i)
            if (added[i].token == token.value) {
                // Waiting callbacks are not running yet, so this one can be erased at once.
                added.erase(added.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }

    // Each callback gets the same arguments as lvalues, so none receives a moved-from value. The
    // event is used again after the callbacks return, so they must not destroy it.
    void Invoke(Args... args) {
        ++dispatchDepth;
        // Entries are never moved during a dispatch: additions wait in `added`.
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i)
            if (entries[i].token != 0 && entries[i].callback) entries[i].callback(args...);
        if (--dispatchDepth == 0) Settle();
    }

    void Clear() {
        if (dispatchDepth > 0) {
            for (Entry& e : entries) e.token = 0;
            hasRemoved = true;
            added.clear();
        } else {
            entries.clear();
            added.clear();
        }
    }

    bool Empty() const {
        for (const Entry& e : entries)
            if (e.token != 0) return false;
        return added.empty();
    }

    // Removed entries may linger with token 0, so the vector's size alone would count too many.
    int Count() const {
        int n = static_cast<int>(added.size());
        for (const Entry& e : entries) n += e.token != 0 ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        uint32_t token;
        Callback callback;
    };

    void Settle() {
        if (hasRemoved) {
            std::erase_if(entries, [](const Entry& e) { return e.token == 0; });
            hasRemoved = false;
        }
        for (Entry& e : added) entries.push_back(std::move(e));
        added.clear();
    }

    std::vector<Entry> entries;
    std::vector<Entry> added;
    uint32_t nextToken = 1;
    int dispatchDepth = 0;
    bool hasRemoved = false;
};

}  // namespace Engine
