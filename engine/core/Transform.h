#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Engine {

// Position, rotation and scale of a GameObject relative to its parent. The hierarchy itself
// (parent and ordered children) is owned by the GameObjects; this is its spatial view.
//
// The world pose is kept from one query to the next and rebuilt only after the local pose of
// this transform or of one above it changed, or the parent did; rebuilt values are computed
// exactly as from scratch, so caching never shifts a result. A local change marks the kept
// poses below it stale, going only where a pose was made current since the last marking
// (nothing below a stale pose is current), so a query of a current pose needs no look up the
// chain and a change costs no more than the poses it undoes.
class Transform : public Component {
public:
    Transform();

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& p) {
        localPosition = p;
        Touch();
    }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation = glm::normalize(q);
        Touch();
    }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& s) {
        localScale = s;
        Touch();
    }
    Vector3 LocalEulerAngles() const { return Quat::ToEuler(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        localRotation = Quat::Euler(degrees);
        Touch();
    }

    Vector3 Position() const { return World().position; }
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Quat::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // World scale as the product of the local scales up the hierarchy.
    Vector3 LossyScale() const { return World().lossyScale; }

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void LookAt(const Vector3& worldPoint, const Vector3& up = Vector3(0, 1, 0));
    void Rotate(const Vector3& eulerDegrees);
    void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }

    Matrix4x4 LocalToWorldMatrix() const { return Matrix(); }
    Matrix4x4 WorldToLocalMatrix() const;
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

    // Change stamps, unique across all transforms (no two changes share one), so a system
    // that keeps something derived from a pose can tell cheaply whether it is still current.
    // A new value after any change to this transform's local position, rotation or scale.
    uint64_t LocalVersion() const { return localVersion; }
    // A new value after any change that can move this transform in the world: its local
    // pose, the local pose of a transform above it, or a new parent.
    uint64_t WorldVersion() const { return World().version; }

private:
    // The matrices are built only when asked for: many transforms are moved and read far more
    // often than anything maps points through them. What every query reads comes first.
    struct WorldPose {
        bool stale = true;
        bool hasMatrix = false;
        bool hasInverse = false;
        // Whether a child may have been made current since this was last marked stale: if
        // not, marking it stale again need not visit the children.
        bool childCurrent = false;
        // The hierarchy version when this was last checked against its parent: a re-parented
        // transform is not marked stale, so after any hierarchy change it checks once.
        uint64_t checkedAtHierarchy = 0;
        uint64_t version = 0;
        uint64_t parentVersion = 0;  // the parent's world version this was built on; 0 at the root
        Vector3 position{0.0f};
        Quaternion rotation = Quat::Identity();
        Vector3 lossyScale{1.0f};
        Matrix4x4 localToWorld{1.0f};
        Matrix4x4 worldToLocal{1.0f};
    };

    // Inline for the common case of a current pose.
    const WorldPose& World() const {
        if (!worldPose.stale && worldPose.checkedAtHierarchy == GameObject::HierarchyVersion()) return worldPose;
        return Refresh();
    }
    const WorldPose& Refresh() const;
    const Matrix4x4& Matrix() const {
        const WorldPose& pose = World();
        return pose.hasMatrix ? pose.localToWorld : BuildMatrix();
    }
    const Matrix4x4& BuildMatrix() const;
    // After a local change.
    void Touch();
    void MarkStale() const;

    Vector3 localPosition{0.0f};
    Quaternion localRotation = Quat::Identity();
    Vector3 localScale{1.0f};
    uint64_t localVersion = 0;
    mutable WorldPose worldPose;
    // The local pose as a matrix, for the local version it was built at: many transforms
    // keep their local pose while the ones above them move.
    mutable Matrix4x4 localMatrix{1.0f};
    mutable uint64_t localMatrixVersion = 0;
};

}  // namespace Engine
