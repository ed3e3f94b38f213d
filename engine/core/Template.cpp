/*
 * Keeps named build functions and makes objects by running them. Register stores an immutable
 * shared entry, Find wraps it in a Template, and Instantiate creates a root object and has the
 * entry's builder fill it. Registering a name again replaces the entry for later lookups, while
 * templates already handed out keep the old one.
 */
#include "engine/core/Template.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {

struct Template::Entry {
    std::string name;
    TemplateBuilder build;
};

namespace {
std::map<std::string, std::shared_ptr<const Template::Entry>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const Template::Entry>, std::less<>> registry;
    return registry;
}
// Name() returns a reference, so an invalid template needs a string that outlives the call.
const std::string kEmptyName;
}  // namespace

void Template::Register(std::string name, TemplateBuilder builder) {
    // The name is copied here because the next statement moves it into the key.
    auto entry = std::make_shared<const Entry>(Entry{name, std::move(builder)});
    Registry()[std::move(name)] = std::move(entry);
}

bool Template::Exists(std::string_view name) { return Registry().find(name) != Registry().end(); }

Template Template::Find(std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("No template named '" + std::string(name) + "'");
        return Template();
    }
    return Template(it->second);
}

void Template::UnregisterAll() { Registry().clear(); }

const std::string& Template::Name() const { return builder ? builder->name : kEmptyName; }

GameObject* Template::Instantiate(Transform* parent) const {
    if (!builder) return nullptr;
    GameObject::ConstructionScope scope;
    GameObject* root = GameObject::Create(builder->name, parent);
    builder->build(*root);
    return root;
}

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    return Template::Find(templateName).Instantiate(parent);
}

}  // namespace Engine
