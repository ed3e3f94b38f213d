/*
 * Checks the readable names of types: enclosing namespaces are dropped, including the unnamed one
 * around Local, but those inside template arguments stay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "framework/core/TypeName.h"

namespace Kelvane {
namespace {

struct Local {};

template <class T>
struct Box {};

TEST(TypeNameTest, ShowsThePlainNameWithoutNamespaces) {
    EXPECT_EQ(TypeName::Of<Engine::Transform>(), "Transform");
    EXPECT_EQ(TypeName::Of<Local>(), "Local");
    EXPECT_EQ(TypeName::Of<int>(), "int");
    // Only the outer name loses its namespaces.
    EXPECT_EQ(TypeName::Of<Box<Engine::Transform>>(), "Box<Engine::Transform>");
}

}  // namespace
}  // namespace Kelvane
