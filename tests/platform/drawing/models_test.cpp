/*
 * Draws models through the fixture's camera and compares single pixels, joint positions and
 * draw-call counts with values worked out by hand. Scenes are built from JSON, changed through the
 * returned references and drawn again, so later expectations in a test depend on the state its
 * earlier steps left behind. Besides skinning, culling, silhouettes and camera mapping, the tests
 * cover model files that cannot be read.
 */
#include "platform/render/animation_clip.h"
#include "platform/render/joint_attachment.h"
#include "platform/render/mesh_renderer.h"
#include "tests/platform/drawing/drawing_fixture.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

using ModelsTest = DrawingTest;

TEST_F(ModelsTest, AClipBendsTheSkinAndCarriesWhatIsAttached) {
    const Ref body = engine
                         .Build(R"({"position": [0, -1, 0],
        "components": [{"type": "SkinnedMeshRenderer", "mesh": "Arm#Bar", "materials": ["Materials/VertexColor"]}],
        "children": [{"name": "Held", "components": [{"type": "JointAttachment", "renderer": "..", "joint": "Hand"}]}]})")
                         ->GetComponent<SkinnedMeshRenderer>();
    const Ref held = body->GetTransform().Find("Held");
    Draw();
    EXPECT_THAT(At(3.5f, -1), IsRgb(0, 255, 0));
    // The Hand joint lies 4 units along the arm, and the body's own offset of -1 in y has to be
    // included.
    EXPECT_THAT(held->Position(), IsNear(Vector3(4, -1, 0)));

    const Asset clip = Resources::Load<AnimationClip>("Arm#Raise");
    EXPECT_EQ(clip->Duration(), 1.0f);
    clip->Sample(0.5f, body->EditPose());
    engine.Step();
    // Halfway through the clip the arm is bent by 45 degrees about a point 1 unit along it. The
    // remaining 3 units then point along (1, 1), which puts the hand near (3.12, 1.12).
    EXPECT_THAT(held->Position(), IsNear(Vector3(1, -1, 0) + Normalized(Vector3(1, 1, 0)) * 3.0f));

    // A time past the end must hold the last pose. Wrapping 7.0 into the one-second clip would
    // give 0 and the unbent arm.
    clip->Sample(7.0f, body->EditPose());
    Draw();
    EXPECT_THAT(At(3.5f, -1), IsRgb(0, 0, 0));
    EXPECT_THAT(At(1, 1.5f), IsRgb(0, 255, 0));
}

TEST_F(ModelsTest, BackFacesAreCulledAndAMirroredModelStillShows) {
    const Ref bar = engine.Build(R"({"components": [{"type": "MeshFilter", "mesh": "Arm"},
        {"type": "MeshRenderer", "materials": ["Materials/VertexColor"]}]})");
    // A negative scale reverses the winding of the triangles, so culling has to be reversed with
    // it or the front would vanish.
    bar->GetTransform().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_THAT(At(-3, 0), IsRgb(0, 255, 0));

    bar->GetTransform().SetLocalScale(Vector3(1));
    // The half turn puts the bar at the same place as the mirroring did, but now with its back to
    // the camera.
    bar->GetTransform().SetEulerAngles({0, 180, 0});
    Draw();
    EXPECT_THAT(At(-3, 0), IsRgb(0, 0, 0));
}

TEST_F(ModelsTest, ALitBodyFlashesAndShowsThroughSceneryAsASilhouette) {
    Add({}, R"("type": "Lighting", "lights": {"keyDirection": [0, 0, 1], "keyColor": [0.5, 0.5, 0.5, 1],
        "fillColor": "#000", "skyColor": "#000", "groundColor": "#000"})");
    engine.WriteAsset("Wall.json", R"({"shader": "VertexColor", "properties": {"_Color": "#000"}})");
    engine.WriteAsset("Ghost.json", R"({"shader": "Silhouette", "properties": {"_Color": "#f00"}})");
    engine.Build(R"({"position": [2, 0, -3], "components": [{"type": "MeshFilter", "mesh": "Arm"},
        {"type": "MeshRenderer", "materials": ["Wall"]}]})");
    constexpr std::string_view Body =
        R"("type": "SkinnedMeshRenderer", "mesh": "Arm", "materials": ["Materials/Lit", "Ghost"])";
    const Ref body = Add<Renderer>({}, Body);
    const Ref behind = Add<Renderer>({0, 0, 2}, Body);
    Draw();
    EXPECT_THAT(At(2, 0), IsRgb(0, 128, 0)) << "fighters do not show through each other";
    // One silhouette at half strength over the black wall gives 128. A second one blended on top
    // would raise that to about 191.
    EXPECT_THAT(At(3.5f, 0), IsRgb(128, 0, 0)) << "silhouettes do not pile up";

    PropertyBlock flash;
    flash.SetFloat(ShaderProperty("_EffectAlpha"), 1.0f);
    body->SetPropertyBlock(flash);
    for (const Ref<Renderer>& each : {body, behind})
        each->OwnMaterial(1).SetFloat(ShaderProperty("_SeeThroughOpacity"), 0.0f);
    Draw();
    EXPECT_GT(At(2, 0).r, 150);
    EXPECT_THAT(At(3.5f, 0), IsRgb(0, 0, 0));
}

TEST_F(ModelsTest, ASilhouetteIsSeldomDrawnInTheOpenAndInEveryFrameBehindAWall) {
    // With this display mode a plain step draws a frame, so the statistics can be read after each
    // one. It is set before launching.
    engine.options.display = DisplayMode::Offscreen;
    Launch();
    Add({}, R"("type": "SkinnedMeshRenderer", "mesh": "Arm", "materials": ["Materials/Lit", "Materials/Silhouette"])");
    const Ref wall =
        Add({0, 3, -3}, R"("type": "SkinnedMeshRenderer", "mesh": "Arm", "materials": ["Materials/VertexColor"])");
    const auto silhouettesInTenFrames = [&] {
        // These frames are not counted; they give the visibility decision time to follow a moved
        // wall.
        engine.Step(6);
        int count = 0;
        for (int frame = 0; frame < 10; ++frame) {
            engine.Step();
            // The lit arm and the wall take one call each, so whatever exceeds 2 is the
            // silhouette.
            count += Graphics::Statistics().drawCalls - 2;
        }
        return count;
    };
    EXPECT_LT(silhouettesInTenFrames(), 4);
    wall->GetTransform().SetPosition({0, 0, -3});
    EXPECT_EQ(silhouettesInTenFrames(), 10);
}

TEST_F(ModelsTest, ALargeMeshFillsTheScreenWhereverTheCameraIs) {
    constexpr int Columns = 2000;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int column = 0; column < Columns; ++column) {
        vertices.insert(vertices.end(), {Vector3(column, -9, 0), Vector3(column, 9, 0)});
        // The first column has no left neighbour, and its indices would be negative.
        if (column == 0) continue;
        // Joins this column to the one before it with two triangles. For column 1 they are 0, 1, 3
        // and 0, 3, 2, where even indices are bottom vertices and odd ones top vertices.
        for (const int corner : {-2, -1, 1, -2, 1, 0}) triangles.push_back(column * 2 + corner);
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    engine
        .Build(R"({"position": [-500, 0, 0], "scale": [0.5, 1, 1], "components": [{"type": "MeshFilter"},
        {"type": "MeshRenderer", "materials": ["Materials/VertexColor"]}]})")
        ->GetComponent<MeshFilter>()
        ->SetSharedMesh(mesh);

    // At half scale the mesh runs from x -500 to 499.5, so the outer camera positions still have
    // over 10 units of it on either side.
    for (const float x : {-489.0f, 3.3f, 489.0f}) {
        camera->GetTransform().SetPosition({x, 0, -50});
        Draw();
        EXPECT_EQ(std::ranges::count(picture.pixels, Color32{}), 200 * 100) << x;
    }
}

TEST_F(ModelsTest, APerspectiveCameraMapsPointsToWhereItDrawsThem) {
    camera->SetOrthographic(false);
    camera->GetTransform().SetPosition({-3, 6, -8});
    camera->GetTransform().LookAt({});
    const Vector3 spot(2, 1, 1);
    AddSquare(spot, "#f00", R"("size": [0.6, 0.6],)");
    Draw();

    const Vector3 onScreen = camera->WorldToScreenPoint(spot);
    EXPECT_THAT(picture.At(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y)), IsRgb(255, 0, 0));
    // The round trip works because the screen point carries its depth in z.
    EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear(spot));
    const Ray ray = camera->ScreenPointToRay(XY(onScreen));
    // Measured from the ray's own origin, so the test does not fix where along the line the ray
    // begins.
    EXPECT_THAT(ray.direction, IsNear(Normalized(spot - ray.origin)));

    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(ModelsTest, AnUnreadableModelIsReportedAndWhatUsesItIsStillBuilt) {
    std::string overrun = *Resources::ReadFile("Arm.glb");
    // Both texts are 11 characters long, so the sizes stored in the binary file stay correct and
    // the element count is the one thing that is wrong.
    overrun.replace(overrun.find(R"("count": 6,)"), 11, R"("count":99,)");
    engine.WriteAsset("Overrun.glb", overrun);
    engine.WriteAsset("Cut.glb", overrun.substr(0, 100));
    for (const std::string name : {"Overrun", "Cut", "Absent"}) {
        EXPECT_TRUE(Add(
            {},
            fmt::format(R"("type": "SkinnedMeshRenderer", "mesh": "{}#Bar", "materials": ["Materials/Lit"])", name)));
        // Exactly one error per file is accepted, and taking the errors empties the list for the
        // next name.
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(name + ".glb")));
    }
    Draw();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 0);
}
