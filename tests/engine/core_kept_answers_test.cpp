// What the engine keeps between calls must follow every change: GetComponent's answers, which per-frame
// calls a behaviour gets, and the subtree change counts.

#include <gtest/gtest.h>

#include "core_test_support.h"

namespace {

using coretest::Journal;

// A common base for two sibling types, so that one query can match several components and a kept
// answer for the base can go stale when either is added or removed.
class Shape : public engine::Component {};
class Circle : public Shape {};
class Square : public Shape {};

// Repeats the same queries after each change, so an answer kept too long shows up as a wrong
// pointer.
TEST(CoreKeptAnswers, GetComponentFollowsAddsAndDestroys) {
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Object");
    // Asked before there is anything to find: the empty answer must be dropped when the square is
    // added.
    EXPECT_EQ(object.GetComponent<Shape>(), nullptr);  // kept: none

    Square& square = object.AddComponent<Square>();
    EXPECT_EQ(object.GetComponent<Shape>(), &square);
    // A Square is a Shape but not a Circle. This leaves a second empty answer for the next add to
    // replace.
    EXPECT_EQ(object.GetComponent<Circle>(), nullptr);
    Circle& circle = object.AddComponent<Circle>();
    EXPECT_EQ(object.GetComponent<Circle>(), &circle);
    EXPECT_EQ(object.GetComponent<Shape>(), &square);  // still the first in component order
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square, &circle}));

    engine::Destroy(square);
    EXPECT_EQ(object.GetComponent<Shape>(), &square);  // pending destruction: still found
    // Carries out the destruction. The reference to the square is dead from here on and must not
    // be used.
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(object.GetComponent<Shape>(), &circle);
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
    // The search in children begins with the object itself, which has no children here.
    EXPECT_EQ(object.GetComponentInChildren<Circle>(), &circle);
}

// This class and the two after the next override one per-frame call each, so a journal line shows
// which list of calls the object is in.
class Updater : public engine::Component {
public:
    explicit Updater(Journal& j) : j_(j) {}

protected:
    void Update() override { j_.Add("Update " + gameObject().name()); }
    Journal& j_;
};
// Has no override of its own. The engine must notice that Update is overridden further up, or
// "Update b" would be missing.
class InheritsUpdate : public Updater {
public:
    using Updater::Updater;
};
class LateOnly : public engine::Component {
public:
    explicit LateOnly(Journal& j) : j_(j) {}

protected:
    void LateUpdate() override { j_.Add("LateUpdate " + gameObject().name()); }
    Journal& j_;
};
class FixedOnly : public engine::Component {
public:
    explicit FixedOnly(Journal& j) : j_(j) {}

protected:
    void FixedUpdate() override { j_.Add("FixedUpdate " + gameObject().name()); }
    Journal& j_;
};

// Objects are created as a, b, idle, c, d but called by phase first, and in order of creation
// within a phase.
TEST(CoreKeptAnswers, EveryOverrideIsCalledInOrderAndInheritedOnesToo) {
    Journal j;
    engine::Runtime runtime;
    engine::GameObject::Create("a").AddComponent<LateOnly>(j);
    engine::GameObject::Create("b").AddComponent<InheritsUpdate>(j);
    // Overrides nothing, so it adds no line and must not disturb the order of the others.
    engine::GameObject::Create("idle").AddComponent<Shape>();
    engine::GameObject::Create("c").AddComponent<FixedOnly>(j);
    engine::GameObject& d = engine::GameObject::Create("d");
    d.AddComponent<Updater>(j);
    // A frame as long as one fixed step gives one FixedUpdate.
    runtime.Step(runtime.clock().fixedDeltaTime);
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"FixedUpdate c", "Update b", "Update d", "LateUpdate a"}));

    // A removal compacts the lists; the order stays.
    engine::Destroy(d);
    // Created while the destruction of d is still pending, so both are present during the next
    // frame.
    engine::GameObject::Create("e").AddComponent<Updater>(j);
    runtime.Step(runtime.clock().fixedDeltaTime);
    // Drops that mixed frame; d is removed at its end.
    j.Take();
    runtime.Step(runtime.clock().fixedDeltaTime);
    // The new object comes after b, where d was, and the remaining ones keep their places.
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"FixedUpdate c", "Update b", "Update e", "LateUpdate a"}));
}

// The counter tells that something below an object changed. The test asks only for a different
// value, never for a certain amount.
TEST(CoreKeptAnswers, SubtreeChangesMoveOnEveryStructuralChangeBelow) {
    engine::Runtime runtime;
    engine::GameObject& root = engine::GameObject::Create("Root");
    // Sits between the root and the changes, so they must travel up more than one level.
    engine::GameObject& branch = engine::GameObject::Create("Branch", &root.transform());
    // Starts outside the root's tree, as a control for changes that do not concern it.
    engine::GameObject& other = engine::GameObject::Create("Other");
    // Makes one change and expects the root's count to differ afterwards. Returns the control
    // object's count from before the change for the caller to compare; the text names the change
    // if the check fails.
    const auto moves = [&](const char* what, auto change) {
        const std::uint64_t before = root.subtreeChanges();
        const std::uint64_t otherBefore = other.subtreeChanges();
        change();
        EXPECT_NE(root.subtreeChanges(), before) << what;
        return otherBefore;
    };
    EXPECT_EQ(other.subtreeChanges(),
              moves("a child", [&] { engine::GameObject::Create("Leaf", &branch.transform()); }));
    EXPECT_EQ(other.subtreeChanges(), moves("a component", [&] { branch.AddComponent<Shape>(); }));
    EXPECT_EQ(other.subtreeChanges(), moves("deactivation", [&] { branch.SetActive(false); }));
    EXPECT_EQ(other.subtreeChanges(), moves("activation", [&] { branch.SetActive(true); }));
    EXPECT_EQ(other.subtreeChanges(), moves("reorder", [&] { branch.transform().SetAsFirstSibling(); }));
    // From here the control object takes part in the change itself, so its returned count is
    // ignored.
    moves("reparent", [&] { other.transform().SetParent(&branch.transform()); });
    moves("destroy", [&] {
        // Destroy only marks the object. The step belongs to the change, because the object leaves
        // the tree there.
        engine::Destroy(other);
        runtime.Step(1.0f / 60.0f);
    });
    // A subtree's activity change reaches the counters of the objects inside it.
    engine::GameObject& inner = engine::GameObject::Create("Inner", &branch.transform());
    const std::uint64_t innerBefore = inner.subtreeChanges();
    // Nothing below the inner object changes and the call is made two levels above it, so its
    // count can differ only if the change is also passed downwards.
    root.SetActive(false);
    EXPECT_NE(inner.subtreeChanges(), innerBefore);
}

}  // namespace
