#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Position, rotation and scale of a GameObject relative to its parent. The hierarchy itself
// (parent and ordered children) is owned by the GameObjects; this is its spatial view.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& p) { localPosition = p; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q) { localRotation = glm::normalize(q); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& s) { localScale = s; }
    Vector3 LocalEulerAngles() const { return Quat::ToEuler(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation = Quat::Euler(degrees); }

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Quat::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // World scale as the product of the local scales up the hierarchy.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void LookAt(const Vector3& worldPoint, const Vector3& up = Vector3(0, 1, 0));
    void Rotate(const Vector3& eulerDegrees);
    void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }

    Transform* Parent() const;
    // Re-parents (nullptr: to the scene root). With worldPositionStays the world pose is
    // kept; otherwise the local pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform* ancestor) const;

private:
    Vector3 localPosition{0.0f};
    Quaternion localRotation = Quat::Identity();
    Vector3 localScale{1.0f};
};

}  // namespace Engine
