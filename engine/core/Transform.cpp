#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

Transform* Transform::Parent() const {
    GameObject* p = GetGameObject().ParentObject();
    return p ? &p->GetTransform() : nullptr;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    local = glm::scale(local, localScale);
    const Transform* p = Parent();
    return p ? p->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::Position() const {
    const Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* p = Parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* p = Parent();
    localRotation = glm::normalize(p ? glm::inverse(p->Rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? p->LossyScale() * localScale : localScale;
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    SetRotation(Quat::LookRotation(worldPoint - Position(), up));
}

void Transform::Rotate(const Vector3& eulerDegrees) { localRotation = glm::normalize(localRotation * Quat::Euler(eulerDegrees)); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(LocalToWorldMatrix()) * Vector4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (newParent == Parent()) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Scene* scene = self.GetScene();
    self.Reattach(newParent ? &newParent->GetGameObject() : nullptr, scene ? scene : &SceneManager::ActiveScene());
    if (!worldPositionStays) return;
    SetPosition(position);
    SetRotation(rotation);
    if (const Transform* p = Parent()) {
        const Vector3 ps = p->LossyScale();
        localScale = Vector3(ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0, ps.z != 0 ? scale.z / ps.z : 0);
    } else {
        localScale = scale;
    }
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject().Children();
    if (index < 0 || static_cast<size_t>(index) >= children.size()) return nullptr;
    return &children[static_cast<size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = GetGameObject();
    const GameObject* p = self.ParentObject();
    if (!p) {
        const Scene* scene = self.GetScene();
        for (int i = 0; scene && i < scene->RootCount(); ++i)
            if (scene->GetRoot(i) == &self) return i;
        return 0;
    }
    const auto& siblings = p->Children();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = GetGameObject();
    self.Reattach(self.ParentObject(), self.GetScene(), std::max(index, 0));
}

void Transform::SetAsLastSibling() {
    GameObject& self = GetGameObject();
    self.Reattach(self.ParentObject(), self.GetScene(), -1);
}

Transform* Transform::Find(std::string_view childName) const {
    for (const auto& child : GetGameObject().Children())
        if (child->Name() == childName) return &child->GetTransform();
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

}  // namespace Engine
