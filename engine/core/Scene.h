#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int RootCount() const { return static_cast<int>(roots.size()); }
    GameObject* GetRoot(int index) const { return roots[static_cast<size_t>(index)].get(); }
    // The first object of that name, searched depth-first from the roots.
    GameObject* Find(std::string_view objectName) const;
    // Destroys every root now, with callbacks.
    void DestroyAll();

private:
    friend class GameObject;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace Engine
