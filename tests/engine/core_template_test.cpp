// Templates: registration, the Instantiate forms, builder failures.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core_test_support.h"
#include "engine/base/Geometry.h"

namespace {

using coretest::Journal;
using coretest::Marker;
using coretest::Recorder;
using Lines = std::vector<std::string>;

// Follows templates from registration to a finished copy. Instantiate runs the builder, places the
// object it returns and then awakes the components, which stay silent while their builder is still
// running. The journal makes that order visible, also for nested copies and for components added
// during an Awake. When a builder throws or returns an unsuitable object, the caller gets the
// exception, and what the builder made is removed at the end of the frame.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The offset of 1 on x shows which placement was used: under a parent at height 10 it gives (1,
// 10, 0) as a local pose and (1, 0, 0) as a world pose.
engine::GameObject& BuildOffsetMarker() {
    auto& go = engine::GameObject::Create("Offset");
    go.transform().localPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    go.AddComponent<Marker>();
    return go;
}

TEST(CoreTemplate, TemplatesAreRegisteredByNameAndShareTheirBuilder) {
    engine::Runtime runtime;
    const engine::Template registered = runtime.RegisterTemplate("Offset", BuildOffsetMarker);
    EXPECT_EQ(registered.name(), "Offset");
    EXPECT_TRUE(runtime.FindTemplate("Offset") == registered);
    // An unknown name gives an empty template that tests as false; the error comes when it is
    // instantiated.
    EXPECT_FALSE(runtime.FindTemplate("Missing"));
    EXPECT_THROW(engine::Instantiate(runtime.FindTemplate("Missing")), std::invalid_argument);
    EXPECT_THROW(engine::Template("Empty", nullptr), std::invalid_argument);
    engine::Instantiate(runtime.FindTemplate("Offset"));
    engine::Instantiate(registered);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 2u);
}

TEST(CoreTemplate, CopiesArePlacedUnderAParentOrInTheWorld) {
    engine::Runtime runtime;
    const engine::Template t("Offset", BuildOffsetMarker);
    auto& parent = engine::GameObject::Create("Parent").transform();
    parent.position(glm::vec3(0.0f, 10.0f, 0.0f));

    engine::GameObject& local = engine::Instantiate(t, parent);  // the built pose is local to the parent
    EXPECT_EQ(local.transform().parent(), &parent);
    ExpectNear(local.transform().position(), glm::vec3(1.0f, 10.0f, 0.0f));

    // Parent is still the parent here, so the copy's local position becomes (1, -10, 0) to cancel
    // the height of 10.
    engine::GameObject& world = engine::Instantiate(t, &parent, true);  // the built pose is the world pose
    ExpectNear(world.transform().position(), glm::vec3(1.0f, 0.0f, 0.0f));

    const glm::quat turn = engine::geo::EulerToQuaternion(glm::vec3(0.0f, 90.0f, 0.0f));
    // The typed form returns the component instead of the object. The given position and rotation
    // replace the built pose and are in world space, so the parent's height is not added.
    Marker& placed = engine::Instantiate<Marker>(t, glm::vec3(5.0f, 5.0f, 5.0f), turn, &parent);
    EXPECT_EQ(placed.transform().parent(), &parent);
    ExpectNear(placed.transform().position(), glm::vec3(5.0f, 5.0f, 5.0f));
    ExpectNear(placed.transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f));

    engine::GameObject& root = engine::Instantiate(t, nullptr);
    EXPECT_EQ(root.transform().parent(), nullptr);
}

TEST(CoreTemplate, AFailingBuilderLeavesNothingAwakeAndItsObjectsGoAtTheEndOfTheFrame) {
    Journal j;
    engine::Runtime runtime;
    auto& existing = engine::GameObject::Create("Existing");
    const engine::Template broken("Broken", [&]() -> engine::GameObject& {
        engine::GameObject::Create("Half").AddComponent<Recorder>(j, "half");
        // Existing is older than the builder, so removing the builder's new objects would not be
        // enough: this component has to be taken off again as well.
        existing.AddComponent<Recorder>(j, "added");
        throw std::runtime_error("builder exploded");
    });
    EXPECT_THROW(engine::Instantiate(broken), std::runtime_error);
    EXPECT_TRUE(j.lines.empty());
    EXPECT_NE(engine::GameObject::Find("Half"), nullptr);  // until the end of the frame
    runtime.Step(0.1f);
    // The recorders never awoke, so their removal writes no OnDisable or OnDestroy either.
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(engine::GameObject::Find("Half"), nullptr);
    EXPECT_EQ(existing.GetComponent<Recorder>(), nullptr);

    // A builder has to return an object made during its own run. Existing is refused, but it is
    // left in place.
    const engine::Template stale("Stale", [&]() -> engine::GameObject& { return existing; });
    EXPECT_THROW(engine::Instantiate(stale), std::logic_error);
    EXPECT_NE(engine::GameObject::Find("Existing"), nullptr);
}

TEST(CoreTemplate, ATypedInstantiateWithoutTheComponentThrowsAndDropsTheCopy) {
    engine::Runtime runtime;
    const engine::Template plain("Plain",
                                 []() -> engine::GameObject& { return engine::GameObject::Create("Plain"); });
    // The builder succeeds and the missing Marker is noticed afterwards, so there is a complete
    // copy to drop; it is gone after the next Step.
    EXPECT_THROW(engine::Instantiate<Marker>(plain), engine::MissingComponentError);
    runtime.Step(0.1f);
    EXPECT_EQ(runtime.ObjectCount(), 0u);
}

TEST(CoreTemplate, ANestedInstantiateAwakesItsCopyBeforeItReturns) {
    Journal j;
    engine::Runtime runtime;
    const engine::Template inner("Inner", [&]() -> engine::GameObject& {
        auto& go = engine::GameObject::Create("Inner");
        go.AddComponent<Recorder>(j, "inner");
        return go;
    });
    const engine::Template outer("Outer", [&]() -> engine::GameObject& {
        auto& go = engine::GameObject::Create("Outer");
        go.AddComponent<Recorder>(j, "outer");
        // The inner copy awakes here although its parent's Recorder, added earlier, is still
        // waiting for the outer builder to return. That is why "inner returned" comes before
        // "outer.Awake".
        engine::Instantiate(inner, go.transform());
        j.Add("inner returned");
        return go;
    });
    engine::Instantiate(outer);
    EXPECT_EQ(j.Take(),
              (Lines{"inner.Awake", "inner.OnEnable", "inner returned", "outer.Awake", "outer.OnEnable"}));
}

class Adder : public engine::Component {
public:
    explicit Adder(Journal& j) : j_(j) {}

protected:
    void Awake() override {
        j_.Add("adder awake");
        gameObject().AddComponent<Recorder>(j_, "added");  // awakes at once, inside this Awake
        j_.Add("adder done");
    }

private:
    Journal& j_;
};

TEST(CoreTemplate, ComponentsAddedByAnAwakeAwakeAtOnce) {
    Journal j;
    engine::Runtime runtime;
    const engine::Template t("T", [&]() -> engine::GameObject& {
        auto& go = engine::GameObject::Create("T");
        go.AddComponent<Adder>(j);
        return go;
    });
    engine::Instantiate(t);
    EXPECT_EQ(j.Take(), (Lines{"adder awake", "added.Awake", "added.OnEnable", "adder done"}));
}

}  // namespace
