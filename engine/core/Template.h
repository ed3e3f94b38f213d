#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class Transform;

// Fills a fresh root object (already named after the template) with its components and
// children. Live objects are never deep-copied: every instance is built anew.
using TemplateBuilder = std::function<void(GameObject& root)>;

// A named object template, as pools and level code hold it. Cheap to copy.
class Template {
public:
    Template() = default;

    static void Register(std::string name, TemplateBuilder builder);
    static bool Exists(std::string_view name);
    // The registered template of that name; an invalid one (logged) when there is none.
    static Template Find(std::string_view name);
    // Forgets every registration (tests).
    static void UnregisterAll();

    bool IsValid() const { return builder != nullptr; }
    const std::string& Name() const;

    // Builds a new tree under `parent` (or as a root of the active scene). Its components
    // are awoken once the whole tree exists. Returns nullptr for an invalid template.
    GameObject* Instantiate(Transform* parent = nullptr) const;

public:
    struct Entry;

private:
    explicit Template(std::shared_ptr<const Entry> entry) : builder(std::move(entry)) {}
    // Shared so a template held by a pool stays whole even if the registry is cleared.
    std::shared_ptr<const Entry> builder;
};

// Builds the template registered under `name`.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);

}  // namespace Engine
