// Frames drawn into a software surface: the reference screen's mapping, images with their fill methods,
// group alpha, masks, rich-text colours, world canvases and the scene's shapes through the camera.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"

namespace {

// Channels are widened from bytes to int so that differences can go negative and failures print
// numbers instead of characters.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Opaque black, so a channel that reads 0 where something bright was expected means nothing was
// drawn there.
constexpr engine::Color kBackground(0.0f, 0.0f, 0.0f, 1.0f);

// Gives each test a runtime, a software target and one screen canvas. A test builds its UI, calls
// Draw, and then reads single pixels through At; At looks at the copy taken by the last Draw, so
// changes made since then are not visible to it.
class FrameTest : public ::testing::Test {
protected:
    // The target is half the 1080 x 1920 reference screen in each direction, so two reference
    // units make one pixel.
    FrameTest()
        : target(engine::RenderTarget::CreateSoftware(540, 960)),
          canvas(engine::ui::CreateCanvas("Screen")),
          root(canvas.rectTransform()) {}

    // A plain image pinned by its centre at a reference point.
    engine::Image& ImageAt(const char* name, glm::vec2 centre, glm::vec2 size, engine::Color color,
                           engine::RectTransform* parent = nullptr) {
        // Without a parent the image goes on the canvas. With one, the centre is measured from the
        // parent's lower-left corner instead of the screen's.
        engine::Image& image = engine::ui::CreateImage(name, parent != nullptr ? *parent : root);
        engine::ui::Place(image.rectTransform(), glm::vec2(0.0f), centre, size);
        image.color(color);
        return image;
    }

    // Builds a new renderer per call and moves the looks into it, so nothing carries over from one
    // frame to the next except the runtime's objects.
    void Draw(engine::SceneLooks looks = {}) {
        engine::FrameRenderer renderer(*target, std::move(looks));
        renderer.background = kBackground;
        renderer.Draw(runtime);
        pixels = target->ReadPixels();
    }
    // The pixel at a reference point (y up).
    Rgba At(glm::vec2 reference) const {
        // The mapping flips y: reference (200, 200) becomes pixel (100, 860), which is byte (860 *
        // 540 + 100) * 4. Points must lie inside the screen, since x = 1080 would read from the
        // next row and y = 0 would index past the last one.
        const glm::vec2 p = target->mapping().ToPixels(reference);
        const int x = static_cast<int>(p.x);
        const int y = static_cast<int>(p.y);
        const std::size_t i = (static_cast<std::size_t>(y) * 540u + static_cast<std::size_t>(x)) * 4u;
        return Rgba{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    // Members are initialised in this order, whatever the constructor's list says: the runtime
    // exists before the canvas is created, and root is taken from a canvas that is already bound.
    engine::Runtime runtime;
    std::unique_ptr<engine::RenderTarget> target;
    engine::Canvas& canvas;
    engine::RectTransform& root;
    std::vector<std::uint8_t> pixels;
};

TEST(ScreenMappingTest, TheReferenceScreenFitsCentredAndMapsBothWays) {
    const engine::ScreenMapping half = engine::ScreenMapping::Fit(540, 960);
    EXPECT_FLOAT_EQ(half.scale, 0.5f);
    EXPECT_EQ(half.ToPixels({0.0f, 1920.0f}), glm::vec2(0.0f, 0.0f));      // top-left
    EXPECT_EQ(half.ToPixels({1080.0f, 0.0f}), glm::vec2(540.0f, 960.0f));  // bottom-right
    // A wide window: bars left and right, the picture as tall as the window.
    const engine::ScreenMapping wide = engine::ScreenMapping::Fit(1000, 960);
    EXPECT_FLOAT_EQ(wide.scale, 0.5f);
    // At scale 0.5 the picture is 540 wide, and the remaining 460 pixels are split evenly: 230 on
    // each side.
    EXPECT_FLOAT_EQ(wide.offsetX, 230.0f);
    EXPECT_FLOAT_EQ(wide.offsetY, 0.0f);
    // A round trip checks the y flip and the offset together: x goes from 123 to 291.5 and back.
    const glm::vec2 back = wide.ToReference(wide.ToPixels({123.0f, 456.0f}));
    EXPECT_NEAR(back.x, 123.0f, 1e-3f);
    EXPECT_NEAR(back.y, 456.0f, 1e-3f);
}

TEST_F(FrameTest, ImagesDrawTheirColourTimesTheSpriteSwatchWhereTheirRectIs) {
    ImageAt("Red", {200.0f, 200.0f}, {200.0f, 200.0f}, engine::Color::red);
    engine::Image& tinted =
        ImageAt("Tinted", {700.0f, 200.0f}, {200.0f, 200.0f}, engine::Color(1.0f, 1.0f, 0.0f));
    tinted.sprite(engine::Sprite::Create("Blue", engine::Color(0.0f, 0.5f, 1.0f)));
    Draw();
    const Rgba red = At({200.0f, 200.0f});
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    const Rgba mixed = At({700.0f, 200.0f});  // yellow x (0, 0.5, 1)
    EXPECT_EQ(mixed.r, 0);
    // Half of 255 is 127.5, so the tolerance of 1 accepts rounding in either direction.
    EXPECT_NEAR(mixed.g, 128, 1);
    EXPECT_EQ(mixed.b, 0);
    // The rect ends at y = 300. A picture drawn upside down or too tall would show red here.
    EXPECT_EQ(At({200.0f, 350.0f}).r, 0);  // above the red rect
}

TEST_F(FrameTest, FilledImagesDrawOnlyThePartOfTheirMethodAndAmount) {
    // One fill setting with a point that must be painted and one that must not. With a vertical
    // origin of 1 and an amount of 0.3, the top part down to 0.7 is filled, so 0.9 is green and
    // 0.4 is not.
    struct Case {
        engine::FillMethod method;
        int origin;
        float amount;
        glm::vec2 filled;  // points inside the rect, in 0..1
        glm::vec2 empty;
    };
    const Case cases[] = {
        {engine::FillMethod::Horizontal, 0, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {engine::FillMethod::Horizontal, 1, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {engine::FillMethod::Vertical, 0, 0.3f, {0.5f, 0.1f}, {0.5f, 0.6f}},
        {engine::FillMethod::Vertical, 1, 0.3f, {0.5f, 0.9f}, {0.5f, 0.4f}},
        // From the bottom, clockwise: a quarter turn covers the lower-left quarter.
        {engine::FillMethod::Radial360, 0, 0.25f, {0.3f, 0.2f}, {0.7f, 0.2f}},
        // From the lower-left corner, clockwise from the left edge: half covers the upper-left triangle.
        {engine::FillMethod::Radial90, 0, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
    };
    for (const Case& c : cases) {
        engine::Image& image = ImageAt("Fill", {540.0f, 960.0f}, {400.0f, 400.0f}, engine::Color::green);
        image.type(engine::ImageType::Filled);
        image.fillMethod(c.method);
        image.fillOrigin(c.origin);
        image.fillAmount(c.amount);
        Draw();
        const auto point = [](glm::vec2 uv) {
            // The 400-wide rect is centred at (540, 960), so its lower-left corner is (340, 760).
            // The point (0.25, 0.5) becomes (440, 960).
            return glm::vec2(340.0f + uv.x * 400.0f, 760.0f + uv.y * 400.0f);
        };
        EXPECT_EQ(At(point(c.filled)).g, 255) << engine::FillMethodName(c.method) << " origin " << c.origin;
        EXPECT_EQ(At(point(c.empty)).g, 0) << engine::FillMethodName(c.method) << " origin " << c.origin;
        engine::Destroy(image.gameObject());
        // Destruction waits for the end of a frame, so a step of no time is run here. Otherwise
        // the old image would still be drawn together with the next case's.
        runtime.Step(0.0f);
    }
}

TEST_F(FrameTest, GroupAlphaBlendsAndAMaskClipsItsSubtree) {
    engine::Image& faded = ImageAt("Faded", {200.0f, 200.0f}, {200.0f, 200.0f}, engine::Color::white);
    faded.gameObject().AddComponent<engine::CanvasGroup>().alpha(0.5f);
    // The viewport's own colour is fully transparent, so blue found inside it can only come from
    // the row.
    engine::Image& viewport = ImageAt("Viewport", {700.0f, 700.0f}, {200.0f, 200.0f}, engine::Color::clear);
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    // Placed at the viewport's centre, the row spans x = 500 to 900 while the viewport covers 600
    // to 800. The point at 850 is on the row but must be clipped.
    ImageAt("Row", {100.0f, 100.0f}, {400.0f, 100.0f}, engine::Color::blue, &viewport.rectTransform());
    Draw();
    EXPECT_NEAR(At({200.0f, 200.0f}).r, 128, 1);
    EXPECT_EQ(At({700.0f, 700.0f}).b, 255);  // the row inside the viewport
    EXPECT_EQ(At({850.0f, 700.0f}).b, 0);    // the row's end, outside it
}

TEST_F(FrameTest, LabelsDrawTheirRunsInTheTagColours) {
    engine::Label& label =
        engine::ui::CreateLabel("Text", root, "<color=#FF0000>RED</color> <color=#00FF00>GREEN</color>");
    engine::ui::Place(label.rectTransform(), glm::vec2(0.0f), {540.0f, 960.0f}, {1000.0f, 200.0f});
    label.fontSize(120.0f);
    Draw();
    int red = 0;
    int green = 0;
    // Walks whole pixels, four bytes each. The wide thresholds count the solid inside of the
    // letters and skip the blended edges.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i] > 200 && pixels[i + 1] < 60)
            ++red;
        if (pixels[i + 1] > 200 && pixels[i] < 60)
            ++green;
    }
    // Stops the test with a clear message, because without fonts the counts below would fail for a
    // reason unrelated to colours.
    ASSERT_TRUE(engine::TextRenderer().available()) << "the DejaVu fonts are missing";
    EXPECT_GT(red, 300);
    EXPECT_GT(green, 300);
    // Red on the left half, green on the right.
    int redRight = 0;
    // The column is the pixel number modulo the width of 540. The limit of 300 lies a little right
    // of the middle at 270, which leaves room for the two words differing in width.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        if ((i / 4) % 540 > 300 && pixels[i] > 200 && pixels[i + 1] < 60)
            ++redRight;
    EXPECT_EQ(redRight, 0);
}

TEST_F(FrameTest, TheSceneDrawsLooksThroughTheMainCameraAndWorldCanvasesWithIt) {
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.AddComponent<engine::Camera>();
    eye.transform().position({0.0f, 0.0f, -10.0f});  // looking along +z
    engine::GameObject& box = engine::GameObject::Create("Box");
    box.AddComponent<engine::BoxCollider>(glm::vec3(2.0f), glm::vec3(0.0f));
    engine::GameObject& behind = engine::GameObject::Create("Behind");
    // Ten units behind the camera, on its axis, so a renderer that projected points behind the eye
    // could paint it into the picture.
    behind.transform().position({0.0f, 0.0f, -20.0f});
    behind.AddComponent<engine::SphereCollider>(1.0f);

    engine::Canvas& world = engine::ui::CreateCanvas("World", engine::RenderMode::WorldSpace);
    world.transform().position({3.0f, 0.0f, 0.0f});
    // Shrinks the canvas so that a hundred of its units make one world unit; at full scale it
    // would dwarf the box.
    world.transform().localScale(glm::vec3(0.01f));
    engine::Image& bar = engine::ui::CreateImage("Bar", world.rectTransform());
    bar.color(engine::Color::yellow);
    engine::ui::Stretch(bar.rectTransform());

    // Looks are registered per component type, so the two colliders created above decide where the
    // shapes appear.
    engine::SceneLooks looks;
    looks.Add<engine::BoxCollider>({engine::ShapeLook::ColliderBox(engine::Color::red)});
    looks.Add<engine::SphereCollider>({engine::ShapeLook::Ball({}, 50.0f, engine::Color::green)});
    Draw(std::move(looks));
    const Rgba centre = At({540.0f, 960.0f});
    // Shading darkens the face by an amount the test does not fix, so only a lower bound is
    // checked for red.
    EXPECT_GT(centre.r, 100);  // the box's front face, shaded
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(At({540.0f, 1800.0f}).g, 0);  // the ball behind the camera is not drawn
    const engine::Camera& camera = *eye.GetComponent<engine::Camera>();
    // The projected point is in reference units with y up, the same space At expects, so it can be
    // passed on without conversion.
    const glm::vec3 onScreen = camera.WorldToScreenPoint({3.0f, 0.0f, 0.0f});
    const Rgba yellow = At({onScreen.x, onScreen.y});
    // World canvas images keep their full colour, unlike the shaded box, so the comparison is
    // exact.
    EXPECT_EQ(yellow.r, 255);
    EXPECT_EQ(yellow.g, 255);
}

TEST(PixelImageTest, PngFilesRoundTripAndDifferencesCountPixelsBeyondTheTolerance) {
    engine::PixelImage a{2, 1, {10, 20, 30, 255, 200, 100, 50, 255}};
    // The process id in the name keeps test runs that share a temporary directory from overwriting
    // each other's file.
    const auto file =
        std::filesystem::temp_directory_path() / ("vexmoor-png-" + std::to_string(::getpid()) + ".png");
    a.WritePng(file);
    const engine::PixelImage back = engine::PixelImage::ReadPng(file);
    std::filesystem::remove(file);
    EXPECT_EQ(back.pixels, a.pixels);
    engine::PixelImage b = a;
    // Changes the red of the second pixel from 200 to 210. A tolerance of 10 accepts that, while 9
    // counts one pixel of two, a share of 0.5.
    b.pixels[4] = 210;
    EXPECT_EQ(engine::CompareImages(a, b, 10).differingShare, 0.0);
    EXPECT_EQ(engine::CompareImages(a, b, 9).differingShare, 0.5);
    EXPECT_EQ(engine::CompareImages(a, b, 9).largestDifference, 10);
    // Images of different sizes differ completely, even at a tolerance of 255 that no pair of
    // bytes can exceed.
    EXPECT_EQ(engine::CompareImages(a, engine::PixelImage{1, 1, {0, 0, 0, 0}}, 255).differingShare, 1.0);
    EXPECT_THROW(engine::PixelImage::ReadPng("/nonexistent.png"), engine::RenderError);
}

}  // namespace
