/*
 * Checks how JSON templates become objects: copying, including one template in another,
 * overriding, reporting mistakes and releasing assets. The tests write asset files, instantiate or
 * build from them and follow the references between the resulting probes. Pair is the common
 * sample, whose outer and inner probes refer to each other, so a reference that leaves its copy
 * shows up at once.
 */
#include "tests/platform/core/probe.h"

using namespace Platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class TemplateTest : public CoreTest {
protected:
    TemplateTest() {
        // Written after the base class has launched the engine, which works because a template is
        // read when it is first asked for.
        engine.WriteAsset("Pair.json", R"({"components": [{"type": "Probe", "count": 1, "friends": ["Inner"]}],
            "children": [{"name": "Inner", "components": [{"type": "Probe", "count": 2, "friends": [".."]}]}]})");
    }
};

TEST_F(TemplateTest, ACopysInnerReferencesPointAtTheCopyAndItsOuterOnesStay) {
    const auto source = Resources::Load<Template>("Pair");
    // Loading a template wakes nothing; hooks run once it is instantiated.
    EXPECT_EQ(Probe::TakeCalls(), "");
    const auto first = Instantiate(source)->GetComponent<Probe>();
    const auto outsider = MakeProbe("Outsider");
    first->friends.push_back(outsider);

    const auto second = Instantiate(first->GetObject())->GetComponent<Probe>();
    const auto inner = second->GetTransform().Find("Inner")->GetObject().GetComponent<Probe>();
    // The copy's first friend is its own Inner, not that of the original, while the outsider,
    // which was not copied, is shared by both.
    EXPECT_THAT(second->friends, ElementsAre(inner, outsider));
    EXPECT_THAT(inner->friends, ElementsAre(second));
}

TEST_F(TemplateTest, IncludesTakeOverridesAndKeepTheirReferencesInside) {
    const auto root = engine.Build(R"({"layer": "Popup", "children": [
        {"name": "Left", "from": "Pair", "components": [{"type": "Probe", "ease": "InCirc"}]},
        {"name": "Right", "from": "Pair", "overrides": {"Inner": {"Probe": {"count": 7}, "position": [1, 2]}}}]})");

    const auto probes = root->GetComponentsInChildren<Probe>();
    // Parents come before children: Left, its Inner, Right, its Inner. A count of four also shows
    // that Left's Probe entry changed the included component and did not add a second one.
    ASSERT_EQ(probes.size(), 4u);
    EXPECT_EQ(probes[0]->ease, Ease::InCirc);
    EXPECT_EQ(probes[0]->friends[0]->count, 2);
    EXPECT_EQ(probes[2]->friends[0]->count, 7);
    EXPECT_EQ(probes[3]->GetTransform().Position(), (Vector3{1, 2, 0}));
    // The included objects name no layer, so they take the one of the root they were built under.
    EXPECT_EQ(probes[3]->GetObject().Layer(), LayerByName("Popup"));
}

TEST_F(TemplateTest, AMistakeIsOneErrorThatNamesItsPlaceAndBuildsNothing) {
    // Bad and Loop include each other in the last but one case, which has to end in an error and
    // not in endless nesting.
    engine.WriteAsset("Loop.json", R"({"children": [{"from": "Bad"}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": [{"type": "Prob"}])", "\"Prob\""},
        {R"("components": [{"type": "Probe", "cont": 1}])", "\"cont\""},
        {R"("components": [{"type": "Probe", "count": 1.5}])", "\"count\""},
        {R"("components": [{"type": "Probe", "ease": "Wobbly"}])", "\"ease\""},
        {R"("components": [{"type": "Probe", "friends": ["Nobody"]}])", "\"Nobody\""},
        {R"("components": [{"type": "Probe", "spawns": "Bad"}])", "refers to itself"},
        {R"("position": "here")", "\"position\""},
        {R"("layer": "Cake")", "\"Cake\""},
        {R"("from": "Missing")", "Missing"},
        {R"("from": "Loop")", "includes itself"},
        {R"("from": "Pair", "overrides": {"Outer": {}})", "\"Outer\""},
    };
    for (const auto& [mistake, clue] : cases) {
        // The mistake is spliced into the child as raw JSON, while the root stays valid with a
        // Probe of its own. If anything were built before the error was found, that Probe would
        // leave a Wake in the journal, which is checked once after all cases.
        engine.WriteAsset("Bad.json",
                          R"({"components": [{"type": "Probe"}], "children": [{"name": "Kid", )" + mistake + "}]}");
        EXPECT_FALSE(Instantiate("Bad"));
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad:"), HasSubstr("Kid"), HasSubstr(clue))));
    }

    engine.WriteAsset("Bad.json", R"({"name": )");
    // Both calls run, because the first has to give an empty result before the second is
    // evaluated.
    EXPECT_FALSE(Instantiate("Bad") || Instantiate("Absent"));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Bad: parse error at line 1"), HasSubstr("Absent")));
    EXPECT_EQ(Probe::TakeCalls(), "");
}

TEST_F(TemplateTest, AssetsAreReleasedOnceNothingRefersToThem) {
    const auto user = engine.Build(R"({"components": [{"type": "Probe", "spawns": "Pair"}]})");
    // A weak pointer watches the template without keeping it alive, so that the probe's field is
    // what holds it during the first release.
    const std::weak_ptr<Template> pair = Resources::Load<Template>("Pair");
    Resources::ReleaseUnreferenced();
    EXPECT_FALSE(pair.expired());

    Destroy(user);
    // The object goes at the end of a frame, and its hold on the template goes with it; releasing
    // before this step would free nothing.
    engine.Step();
    Resources::ReleaseUnreferenced();
    EXPECT_TRUE(pair.expired());
}
