// Transforms: Euler order, world and local pose, re-parenting, point mapping, hierarchy queries.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core_test_support.h"
#include "engine/base/Geometry.h"

namespace {

using coretest::Journal;
using coretest::Recorder;
using Lines = std::vector<std::string>;

// Checks transforms against results worked out by hand. With no rotation, right is +x, up is +y
// and forward is +z; a turn of 90 about y takes forward to +x and right to -z. The fixture gives
// each test its own runtime, and Make creates the objects in it. Positions and axes are compared
// with a small tolerance because they pass through float rotations and scales.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same orientation (q and -q are the same rotation).
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, so 1
    // or -1 means no difference.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
}

struct TransformTest : ::testing::Test {
    Journal j;  // outlives the runtime, whose shutdown still reports to it
    engine::Runtime runtime;
    engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent).transform();
    }
};

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
    engine::Transform& t = Make("T");
    t.eulerAngles(glm::vec3(90.0f, 90.0f, 0.0f));
    // Y(90) * X(90): forward first pitches down to -y (x turn), which the y turn leaves in place.
    ExpectNear(t.forward(), glm::vec3(0.0f, -1.0f, 0.0f));
    // The x turn leaves right at +x, and the y turn then takes it to -z.
    ExpectNear(t.right(), glm::vec3(0.0f, 0.0f, -1.0f));
    t.eulerAngles(glm::vec3(90.0f, 0.0f, 90.0f));
    // X(90) * Z(90): right rolls to +y, then pitches to +z.
    ExpectNear(t.right(), glm::vec3(0.0f, 0.0f, 1.0f));
    // The z turn takes up from +y to -x, which is the axis of the x turn and so stays put.
    ExpectNear(t.up(), glm::vec3(-1.0f, 0.0f, 0.0f));
    t.localEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    ExpectNear(t.forward(), glm::vec3(1.0f, 0.0f, 0.0f));
    ExpectNear(t.eulerAngles(), glm::vec3(0.0f, 90.0f, 0.0f));
    ExpectNear(t.localEulerAngles(), glm::vec3(0.0f, 90.0f, 0.0f));
}

TEST_F(TransformTest, WorldPoseGoesThroughTheParents) {
    engine::Transform& parent = Make("Parent");
    parent.position(glm::vec3(10.0f, 0.0f, 0.0f));
    parent.eulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    parent.localScale(glm::vec3(2.0f, 2.0f, 2.0f));
    engine::Transform& child = Make("Child", &parent);
    child.localPosition(glm::vec3(0.0f, 0.0f, 1.0f));  // one unit along the parent's forward, scaled by 2
    // The local offset of 1 is scaled to 2 and turned from +z to +x: 10 + 2 = 12.
    ExpectNear(child.position(), glm::vec3(12.0f, 0.0f, 0.0f));
    ExpectNear(child.forward(), glm::vec3(1.0f, 0.0f, 0.0f));
    ExpectNear(child.lossyScale(), glm::vec3(2.0f, 2.0f, 2.0f));

    child.position(glm::vec3(10.0f, 4.0f, 0.0f));
    // The world offset from the parent is (0, 4, 0). The y turn does not affect it, and dividing
    // by the scale of 2 gives (0, 2, 0).
    ExpectNear(child.localPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    child.rotation(engine::geo::Identity());
    // To face along the world axes the child has to undo its parent's 90, and the angle of -90 is
    // reported as 270.
    ExpectNear(child.localEulerAngles(), glm::vec3(0.0f, 270.0f, 0.0f));

    const glm::vec3 p(1.0f, -2.0f, 3.0f);
    ExpectNear(child.InverseTransformPoint(child.TransformPoint(p)), p);
    ExpectNear(child.InverseTransformDirection(child.TransformDirection(p)), p);
    ExpectNear(child.InverseTransformVector(child.TransformVector(p)), p);
    // The w of 1 makes the matrix apply its translation. Here p goes to (10, 4, 0) + 2 * (1, -2,
    // 3) = (12, 0, 6).
    ExpectNear(glm::vec3(child.localToWorldMatrix() * glm::vec4(p, 1.0f)), child.TransformPoint(p));
    ExpectNear(glm::vec3(child.worldToLocalMatrix() * glm::vec4(child.TransformPoint(p), 1.0f)), p);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalPose) {
    engine::Transform& a = Make("A");
    a.position(glm::vec3(5.0f, 0.0f, 0.0f));
    a.eulerAngles(glm::vec3(0.0f, 0.0f, 45.0f));
    engine::Transform& b = Make("B");
    b.position(glm::vec3(0.0f, 3.0f, 0.0f));
    b.eulerAngles(glm::vec3(10.0f, 20.0f, 30.0f));
    b.localScale(glm::vec3(1.0f, 2.0f, 1.0f));

    // Copies taken before the parent changes, since later calls compute the pose through A.
    const glm::vec3 worldPos = b.position();
    const glm::quat worldRot = b.rotation();
    b.SetParent(&a);  // keeps the world pose
    EXPECT_EQ(b.parent(), &a);
    ExpectNear(b.position(), worldPos);
    ExpectSameRotation(b.rotation(), worldRot);

    // The world offset from A is (-5, 3, 0); turned back by 45 it is about (-1.41, 5.66, 0).
    // Keeping these numbers without a parent makes B jump there from (0, 3, 0).
    const glm::vec3 local = b.localPosition();
    b.SetParent(nullptr, false);  // keeps the local pose
    ExpectNear(b.position(), local);
    EXPECT_EQ(b.parent(), nullptr);

    // A cycle, or a parent in another runtime, is refused.
    b.SetParent(&a);
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    {
        // While this second runtime exists, Create puts Foreign in it. Foreign is a fresh root, so
        // the refusal cannot come from a cycle. The block ends this runtime before the fixture's
        // own.
        engine::Runtime other;
        engine::Transform& foreign = engine::GameObject::Create("Foreign").transform();
        EXPECT_THROW(foreign.SetParent(&a), std::invalid_argument);
    }
}

TEST_F(TransformTest, AxesCanBeSetAndObjectsTurnAndMove) {
    engine::Transform& t = Make("T");
    // The length of 5 does not matter: the axis reads back with length 1.
    t.forward(glm::vec3(0.0f, 0.0f, -5.0f));
    ExpectNear(t.forward(), glm::vec3(0.0f, 0.0f, -1.0f));
    ExpectNear(t.up(), glm::vec3(0.0f, 1.0f, 0.0f));
    t.up(glm::vec3(1.0f, 0.0f, 0.0f));
    ExpectNear(t.up(), glm::vec3(1.0f, 0.0f, 0.0f));

    // The quaternion takes w first, so this is no rotation. It clears the turn left by setting up,
    // on which the next steps would otherwise build.
    t.rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.position(glm::vec3(0.0f));
    t.Rotate(glm::vec3(0.0f, 90.0f, 0.0f));
    t.Translate(glm::vec3(0.0f, 0.0f, 2.0f));  // along its own forward (+x now)
    ExpectNear(t.position(), glm::vec3(2.0f, 0.0f, 0.0f));
    t.Translate(glm::vec3(0.0f, 0.0f, 2.0f), engine::Space::World);
    ExpectNear(t.position(), glm::vec3(2.0f, 0.0f, 2.0f));
    // A turn of 90 about y maps (x, z) to (z, -x), so (2, 2) becomes (2, -2) around the origin.
    t.RotateAround(glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f), 90.0f);
    ExpectNear(t.position(), glm::vec3(2.0f, 0.0f, -2.0f));
    // The target is 12 units away along +z from (2, 0, -2), which gives a forward of +z.
    t.LookAt(glm::vec3(2.0f, 0.0f, 10.0f));
    ExpectNear(t.forward(), glm::vec3(0.0f, 0.0f, 1.0f));
}

TEST_F(TransformTest, HierarchyQueries) {
    engine::Transform& root = Make("Root");
    engine::Transform& panel = Make("Panel", &root);
    engine::Transform& button = Make("Button", &panel);
    engine::Transform& label = Make("Label", &root);
    EXPECT_EQ(root.childCount(), 2);
    EXPECT_EQ(&root.GetChild(1), &label);
    EXPECT_THROW(root.GetChild(2), std::out_of_range);
    EXPECT_THROW(root.GetChild(-1), std::out_of_range);
    EXPECT_EQ(root.Find("Panel/Button"), &button);
    EXPECT_EQ(root.Find("Button"), nullptr);  // direct children only
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(&button.root(), &root);
    EXPECT_TRUE(button.IsChildOf(root));
    EXPECT_TRUE(button.IsChildOf(button));
    EXPECT_FALSE(root.IsChildOf(button));

    EXPECT_EQ(label.GetSiblingIndex(), 1);
    label.SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &label);
    // An index past the end is limited to the last place, which is 1 with two children.
    label.SetSiblingIndex(99);
    EXPECT_EQ(label.GetSiblingIndex(), 1);

    panel.position(glm::vec3(1.0f, 2.0f, 3.0f));
    // Detaches the direct children and keeps their world positions; Button stays under Panel.
    root.DetachChildren();
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_EQ(panel.parent(), nullptr);
    ExpectNear(panel.position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(button.parent(), &panel);
}

TEST_F(TransformTest, ReparentingChangesActivationOfTheSubtree) {
    engine::Transform& hidden = Make("Hidden");
    hidden.gameObject().SetActive(false);
    engine::Transform& mover = Make("Mover");
    mover.gameObject().AddComponent<Recorder>(j, "m");
    j.Take();
    // Mover is still switched on itself but now has an inactive parent. That disables its
    // components without destroying them, so moving it out again gives OnEnable with no second
    // Awake.
    mover.SetParent(&hidden);
    EXPECT_FALSE(mover.gameObject().activeInHierarchy());
    EXPECT_EQ(j.Take(), (Lines{"m.OnDisable"}));
    mover.SetParent(nullptr);
    EXPECT_EQ(j.Take(), (Lines{"m.OnEnable"}));
}

}  // namespace
