/*
 * Renders a small scene and reads the pixels back, both offscreen and from a real X window, and
 * checks separately how projected vertices add up to a screen area. The fixture builds its scene
 * before a test opens a Display, and ScreenPoint tells where a spot on a model should appear, so
 * colours are checked at projected places and not at fixed ones. Both ways of drawing must pass
 * the same ExpectTheFixture, after a wait long enough for the turn and the swing to finish.
 */
#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/Shapes.h"
#include "engine/canvas/Button.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Coverage.h"
#include "engine/render/Display.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

/// A turning lit model with a swinging plate, under a panel of outlined English and Chinese text.
class Drawing : public EngineTest {
protected:
    // The world and panel members are set by their initialisers below before this body runs, so
    // Find already has nodes to return.
    Drawing() {
        Solid("Model/Block", R"({"box": 4, "bevel": 0.25})", "#4970D0");
        Solid("Model/Screw", R"({"sphere": 0.5})", "#D70E02");
        Solid("Model/Plate",
              R"({"extrude": [[-2.5, -0.7], [2.5, -0.7], [2.5, 0.7], [-2.5, 0.7]], "round": 0.6, "depth": 0.3,
                  "holes": [[1.7, 0, 0.35]]})",
              "#FFE012");
        Tweens::LocalRotate(world->Find("Model"), {0, 30, 0}, 4);
    }

    void Solid(const std::string& path, const std::string& shape, const std::string& color) {
        const Ref<MeshRenderer> renderer = world->Find(path)->Add<MeshRenderer>();
        renderer->mesh = std::make_shared<Mesh>(Shapes::Build(Json::parse(shape)));
        renderer->materials = {Material::FromJson({{"color", color}})};
    }

    Vec2 ScreenPoint(const std::string& path, Vec3 local) const {
        return world->GetInChildren<Camera>()->WorldToScreen(world->Find(path)->ToWorld(local));
    }

    /// The picture is 750 wide, so a screen unit is a pixel.
    static float Miss(const Bitmap& picture, Vec2 at, const std::string& color) {
        // Screen y runs upwards and picture rows run downwards, so y = 20 in a picture 1334 high
        // is row 1313. The result is a distance over three channels of 0 to 255, so black is about
        // 442 from white.
        const Vec3 pixel = picture.Clamped(static_cast<int>(at.x), picture.height - 1 - static_cast<int>(at.y));
        return glm::distance(pixel, Vec3(Color::Parse(color)->Channels()) * 255.0f);
    }

    static int CountNear(const Bitmap& picture, const Rect& area, const std::string& color) {
        int count = 0;
        for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
                count += Miss(picture, Vec2(x, y), color) < 10;
            }
        }
        return count;
    }

    // Call it once the model has come to rest. The background is flat and must match within 3,
    // while lit faces get 40 to 50 because shading shifts their colour. The points lie on front
    // faces: the block is 4 deep, so its face is at z = -2, and the plate's is at -0.15.
    void ExpectTheFixture(const Bitmap& picture) const {
        EXPECT_LT(Miss(picture, {20, 20}, "#B0D8FF"), 3);
        EXPECT_LT(Miss(picture, ScreenPoint("Model/Block", {1.2f, 0, -2}), "#4970D0"), 40);
        EXPECT_LT(Miss(picture, ScreenPoint("Model/Plate", {0, 0, -0.15f}), "#FFE012"), 50);
        EXPECT_GT(Miss(picture, ScreenPoint("Model/Plate", {1.7f, 0, 0}), "#FFE012"), 100) << "the hole";
        for (const char* name : {"English", "Chinese"}) {
            const Rect area = Canvas::ScreenRect(*panel->Find(name));
            EXPECT_GT(CountNear(picture, area, "#FFFFFF"), 1000) << name;
            EXPECT_GT(CountNear(picture, area, "#27335C"), 2000) << name;
        }
    }

    // The plate's anchor falls on the screw: 0.5 - 1.7 = -1.2, the screw's x, at the same height.
    // Move one of them and the other has to follow.
    Ref<Node> world = Make(R"(
        children:
          Camera: {pos: [0, 3, -30], rot: [6, 0, 0], Camera: {fieldOfView: 35, background: "#B0D8FF"}}
          Model:
            children:
              Block: {}
              Screw: {pos: [-1.2, 1.2, -2.4], RigidBody: {}}
              Plate:
                pos: [0.5, 1.2, -2.2]
                Collider: {box: [5, 1.4, 0.3]}
                RigidBody: {isKinematic: false, drag: 2.5}
                HingeJoint: {connectedBody: Screw, anchor: [-1.7, 0, 0]})");
    Ref<Node> panel = MakeOnCanvas(R"(
        pos: [0, 480]
        size: [600, 240]
        Mask: {radius: 40}
        Image: {solid: true, color: "#4CC35A"}
        Button: {}
        children:
          English:
            pos: [0, 55]
            size: [560, 90]
            Label: {text: Well done!, fontSize: 64, outline: 0.1, outlineColor: "#27335C"}
          Chinese:
            pos: [0, -55]
            size: [560, 90]
            Label: {text: 拧下螺丝, fontSize: 64, outline: 0.1, outlineColor: "#27335C"})");
};

TEST_F(Drawing, TheFixtureDrawsOffscreen) {
    Display display(Display::Mode::Offscreen, {750, 1334}, "Test");
    Wait(5);
    const Bitmap picture = display.Capture();
    picture.Save(BuildFolder() / "fixture-offscreen.png");
    ExpectTheFixture(picture);
    // The plate starts at 1.2 and hangs 1.7 from its pin, so at rest its centre is near 1.2 - 1.7
    // = -0.5.
    EXPECT_LT(world->Find("Model/Plate")->Position().y, -0.3f) << "it has swung down";
    // Three meshes, the panel's image and two labels are six things to draw, so this holds only if
    // some of them share a call.
    EXPECT_LE(display.LastDrawCalls(), 3);
}

TEST_F(Drawing, AFillCutsAMeshAndAnOverrideRecoloursIt) {
    Display display(Display::Mode::Offscreen, {750, 1334}, "Test");
    // The plate starts out in front of the block's upper half and would hide the first point
    // checked below.
    world->Find("Model/Plate")->Destroy();
    PropertyBlock& overrides = world->Get<MeshRenderer>("Model/Block")->Overrides(0);
    overrides.SetColor("_Color", *Color::Parse("#69B077"));
    // The cut lies at the mesh's own height 0. At 1.5 the background shows through, at -0.1 the
    // border colour lies just under the cut, and at -1 the override colour is seen. The border
    // must match within 3, as shading does not touch it.
    overrides.SetFloat("_Fill", 0);
    overrides.SetFloat("_Borderwidth", 5);
    overrides.SetColor("_Bordercolor", *Color::Parse("#FF00FF"));
    const Bitmap picture = display.Capture();
    EXPECT_LT(Miss(picture, ScreenPoint("Model/Block", {1, 1.5f, -2}), "#B0D8FF"), 3);
    EXPECT_LT(Miss(picture, ScreenPoint("Model/Block", {1, -0.1f, -2}), "#FF00FF"), 3);
    EXPECT_LT(Miss(picture, ScreenPoint("Model/Block", {1, -1, -2}), "#69B077"), 25);
}

TEST_F(Drawing, EdgesAreSmoothedUnlessTheQualityIsLowestAndAHiddenPartIsNotDrawn) {
    Display display(Display::Mode::Offscreen, {750, 1334}, "Test");
    world->Find("Model")->Destroy();
    panel->Destroy();
    world->GetInChildren<Camera>()->background = *Color::Parse("#000000");
    // A white square, flat and unlit, tilted so that its edges step across the pixels, and a second part beside it.
    const Ref<Node> square = Make(R"(
        pos: [0, 3, 0]
        rot: [0, 0, 20])");
    square->SetParent(world, false);
    const Ref<MeshRenderer> renderer = square->Add<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(Shapes::Build(Json::parse(
        R"([{"box": [6, 6, 0.1], "bevel": 0}, {"box": [1, 1, 0.1], "bevel": 0, "pos": [5, 0, 0], "slot": 1}])")));
    // One material serves both boxes: the second asks for slot 1, yet it is expected to come out
    // white like the first.
    renderer->materials = {Material::FromJson({{"color", "#FFFFFF"}, {"unlit", true}})};
    // Counts pixels that are neither black nor white. With a white shape on black, those can come
    // only from blended edges, and one channel is enough to tell.
    const auto greys = [](const Bitmap& picture) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const float level = picture.Clamped(x, y).x;
                count += level > 40 && level < 215;
            }
        }
        return count;
    };
    const Vec2 side = world->GetInChildren<Camera>()->WorldToScreen(square->ToWorld({5, 0, 0}));
    const auto sideShows = [&](const Bitmap& picture) {
        return picture.Clamped(static_cast<int>(side.x), picture.height - 1 - static_cast<int>(side.y)).x > 200;
    };

    Bitmap picture = display.Capture();
    EXPECT_GT(greys(picture), 200) << "the edges blend into the black";
    EXPECT_TRUE(sideShows(picture));

    renderer->hiddenParts = {1};
    Application::Get().qualityLevel = 0;
    picture = display.Capture();
    EXPECT_EQ(greys(picture), 0) << "at the lowest quality an edge is a hard step";
    EXPECT_FALSE(sideShows(picture)) << "the hidden part";
    // The level is held by the Application and not by this test, so it is raised again here. The
    // checks above are EXPECTs, which carry on after a failure and so still reach this line.
    Application::Get().qualityLevel = 4;
}

TEST(Coverage, ItSpansWhatIsDrawnAndAnythingBehindTheEyeCoversAll) {
    // At 90 degrees and aspect 1 a point lands at x / -z, between -1 and 1, which is then mapped
    // to 0 to 1. So -1 / 10 gives 0.45, 5 / 10 gives 0.75 and 0.5 / 10 gives 0.525.
    const Mat4 projection = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f);
    Coverage drawn;
    EXPECT_TRUE(drawn.Area().IsEmpty()) << "nothing drawn";
    drawn.Add(projection, {-1, -1, -10});
    drawn.Add(projection, {5, 0.5f, -10});
    const Rect area = drawn.Area();
    EXPECT_NEAR(area.min.x, 0.45f, 1e-4f);
    EXPECT_NEAR(area.min.y, 0.45f, 1e-4f);
    EXPECT_NEAR(area.max.x, 0.75f, 1e-4f);
    EXPECT_NEAR(area.max.y, 0.525f, 1e-4f);
    drawn.Add(projection, {0, 0, 5});
    EXPECT_EQ(drawn.Area(), Rect({Vec2(0), Vec2(1)})) << "a vertex behind the eye";
    Coverage broken;
    broken.Add(projection, Vec3(std::nanf("")));
    EXPECT_EQ(broken.Area(), Rect({Vec2(0), Vec2(1)})) << "a vertex that is not a number";
}

TEST_F(Drawing, ARealWindowShowsItAndTakesTheMouse) {
    // The outer run starts this same test again inside a virtual X screen and reports its result.
    // The variable marks the inner run; without it the test would go on starting itself.
    if (!std::getenv("UNFASTEN_UNDER_XVFB")) {
        const ShellResult inner = Shell(fmt::format(
            "UNFASTEN_UNDER_XVFB=1 SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 750x1334x24' {} --gtest_filter=*.{}",
            (BuildFolder() / "bin/unfasten-tests").string(),
            testing::UnitTest::GetInstance()->current_test_info()->name()));
        EXPECT_EQ(inner.status, 0) << inner.output;
        return;
    }
    Display display(Display::Mode::Window, {750, 1334}, "Test");
    // Events are polled before each look at the condition, since the input sent by xdotool reaches
    // Input only through the display.
    const auto after = [&](const std::string& action, const std::function<bool()>& arrived) {
        Shell("xdotool " + action);
        return WaitFor([&] {
            display.PollEvents();
            return arrived();
        });
    };
    Wait(5);
    for (int frame = 0; frame < 3; ++frame) {
        display.PollEvents();
        display.Present();
    }
    // An X window dump ends with the pixels: blue, green, red and a spare byte.
    const std::string dump = Shell("xwd -root -silent").output;
    Bitmap picture(750, 1334);
    // The pixels take 750 * 1334 * 4 = 4002000 bytes and a header comes before them. Counting back
    // from the end skips it whatever its length, and this check keeps the pointer from landing
    // before the start of a short dump.
    ASSERT_GT(dump.size(), picture.pixels.size() * 4);
    const char* bytes = dump.data() + dump.size() - picture.pixels.size() * 4;
    for (glm::u8vec4& pixel : picture.pixels) pixel = {bytes[2], bytes[1], bytes[0], 255}, bytes += 4;
    picture.Save(BuildFolder() / "fixture-window.png");
    ExpectTheFixture(picture);

    bool clicked = false;
    panel->Get<Button>()->onClick.Add(&self, [&] { clicked = true; });
    EXPECT_TRUE(after("mousemove 375 190 click 1", [&] { return clicked; }));
    // X measures y downwards, so going from 1000 to 900 is a move up, and the expected delta is
    // +200, +100.
    EXPECT_TRUE(after("mousemove 100 1000 mousedown 1 mousemove 300 900", [] {
        return Input::Touches().size() == 1 && glm::distance(Input::Touches()[0].delta, Vec2(200, 100)) < 1;
    }));
    EXPECT_TRUE(!Input::Touches().empty() && Input::Touches()[0].IsMouse() && Input::Fingers().empty())
        << "a held button tells the mouse apart";
    EXPECT_TRUE(after("mouseup 1", Input::PointerReleased));
    // X reports a wheel turned up as button 4. Input presents it as two touches with the second
    // moving right, in the way of a pinch.
    EXPECT_TRUE(after("click 4", [] { return Input::Touches().size() == 2 && Input::Touches()[1].delta.x > 0; }));
}

}  // namespace
