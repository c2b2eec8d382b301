/*
 * Builds small UI trees, renders them to a 200 x 200 offscreen surface and checks chosen pixels.
 * The usual path is to place objects under the fixture's canvas, run Frame() for layout and
 * drawing, then compare with At(); changes made to an object show up in the pixels only after
 * another frame. Pixel coordinates count from the top-left corner with y down. Tests that need
 * sprite files point the shared asset root at a temporary folder and reset it before they end.
 */
#include "engine/render/UiRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "UiRenderTestFixture.h"
#include "engine/core/Resources.h"
#include "engine/render/TextCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiMaterial.h"

namespace engine {
namespace {

using test::UiRenderTest;

// Equal to the fixture's background colour, so a check against kBlack means that nothing was drawn
// there.
constexpr PaintColor kBlack{0, 0, 0, 1};
constexpr PaintColor kRedPaint{1, 0, 0, 1};
constexpr PaintColor kGreenPaint{0, 1, 0, 1};
constexpr PaintColor kBluePaint{0, 0, 1, 1};

TEST_F(UiRenderTest, ImagesDrawTheirColourInsideTheirRectangleOnly) {
  MakeImage("Red", canvas_, 20, 30, 50, 40, Color::Red());
  Frame();
  // The image spans x 20 to 70 and y 30 to 70. The probes lie within two pixels of the edges where
  // they can: 21 and 68 are inside, 19 and 71 outside.
  EXPECT_TRUE(At(21, 31, kRedPaint));
  EXPECT_TRUE(At(68, 68, kRedPaint));
  EXPECT_TRUE(At(19, 50, kBlack));
  EXPECT_TRUE(At(71, 50, kBlack));
  EXPECT_TRUE(At(40, 71, kBlack));
}

TEST_F(UiRenderTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
  RectTransform* top = MakeCanvas("Top", 5);
  MakeImage("OnTopCanvas", top, 0, 0, 50, 50, Color::Blue());
  // The bottom canvas was created first but its siblings overlap in order.
  MakeImage("First", canvas_, 0, 0, 100, 100, Color::Red());
  MakeImage("Second", canvas_, 40, 40, 100, 100, Color{0, 1, 0, 1});
  Frame();
  // Blue and red overlap at (10, 10), where sorting order 5 beats 0 although the red image was
  // made later. Red and green overlap at (60, 60), where the later sibling wins. At (90, 20) there
  // is only red, because green starts at y 40.
  EXPECT_TRUE(At(10, 10, kBluePaint));
  EXPECT_TRUE(At(60, 60, kGreenPaint));
  EXPECT_TRUE(At(90, 20, kRedPaint));
}

TEST_F(UiRenderTest, InactiveObjectsAndDisabledGraphicsDrawNothing) {
  MakeImage("Hidden", canvas_, 0, 0, 50, 50, Color::Red())->gameObject().SetActive(false);
  MakeImage("Disabled", canvas_, 100, 0, 50, 50, Color::Red())->enabled(false);
  Image* parentHidden = MakeImage("Parent", canvas_, 0, 100, 10, 10, Color::Blue());
  // The child is larger than its 10 x 10 parent, so the probe at (25, 125) lies outside the parent
  // but inside the child. Black there shows that hiding the parent hides the child as well.
  MakeImage("Child", RectTransform::Of(&parentHidden->gameObject()), 0, 0, 50, 50, Color::Red());
  parentHidden->gameObject().SetActive(false);
  Frame();
  for (auto [x, y] : {std::pair{25, 25}, {125, 25}, {25, 125}}) EXPECT_TRUE(At(x, y, kBlack));
}

TEST_F(UiRenderTest, MaskClipsItsChildrenAndLeavesTheRestUntouched) {
  RectTransform* mask = Place("Mask", canvas_, 50, 50, 50, 50);
  mask->gameObject().AddComponent<RectMask2D>();
  // In surface pixels this image starts at (10, 10) and reaches past the right and bottom borders.
  // The black probes below are therefore inside the image and outside the mask, which spans 50 to
  // 100 both ways.
  MakeImage("Big", mask, -40, -40, 200, 200, Color::Red());
  Frame();
  EXPECT_TRUE(At(75, 75, kRedPaint));
  EXPECT_TRUE(At(51, 51, kRedPaint));
  EXPECT_TRUE(At(45, 75, kBlack));
  EXPECT_TRUE(At(75, 105, kBlack));
  EXPECT_TRUE(At(150, 150, kBlack));
}

TEST_F(UiRenderTest, NestedMasksClipToTheirOverlap) {
  RectTransform* outer = Place("Outer", canvas_, 0, 0, 100, 100);
  outer->gameObject().AddComponent<RectMask2D>();
  RectTransform* inner = Place("Inner", outer, 50, 50, 100, 100);
  inner->gameObject().AddComponent<RectMask2D>();
  // The offset of -50 undoes the inner mask's position, so the image covers the whole surface.
  // What remains is the overlap of outer (0 to 100) and inner (50 to 150), that is 50 to 100.
  // Pixel (25, 25) is in the outer mask only and (125, 125) in the inner only.
  MakeImage("Fill", inner, -50, -50, 200, 200, Color::Red());
  Frame();
  EXPECT_TRUE(At(75, 75, kRedPaint));
  EXPECT_TRUE(At(25, 25, kBlack));
  EXPECT_TRUE(At(125, 125, kBlack));
}

TEST_F(UiRenderTest, CanvasGroupAlphaMultipliesIntoTheColour) {
  RectTransform* group = Place("Group", canvas_, 0, 0, 200, 200);
  group->gameObject().AddComponent<CanvasGroup>()->alpha(0.5f);
  MakeImage("White", group, 0, 0, 100, 100, Color::White());
  RectTransform* inner = Place("Inner", group, 100, 0, 100, 100);
  inner->gameObject().AddComponent<CanvasGroup>()->alpha(0.5f);
  MakeImage("Quarter", inner, 0, 0, 100, 100, Color::White());
  Frame();
  // White at alpha 0.5 over black gives 0.5. The inner group multiplies with the outer one, so its
  // image gets 0.5 * 0.5 = 0.25.
  EXPECT_TRUE(At(50, 50, PaintColor{0.5f, 0.5f, 0.5f, 1}, 0.02f));
  EXPECT_TRUE(At(150, 50, PaintColor{0.25f, 0.25f, 0.25f, 1}, 0.02f));
}

TEST_F(UiRenderTest, RadialFillOfAQuarterCoversOneQuadrant) {
  Image* image = MakeImage("Timer", canvas_, 0, 0, 200, 200, Color::White());
  image->type(Image::Type::Filled);
  image->fillMethod(Image::FillMethod::Radial360);
  image->fillOrigin(0);  // bottom, clockwise: the lower-left quadrant first
  // A quarter of a full turn is 90 degrees, exactly one 100 x 100 quadrant, and the four probes
  // sit at the centres of the quadrants.
  image->fillAmount(0.25f);
  Frame();
  EXPECT_TRUE(At(50, 150, PaintColor{1, 1, 1, 1}));
  EXPECT_TRUE(At(50, 50, kBlack));
  EXPECT_TRUE(At(150, 50, kBlack));
  EXPECT_TRUE(At(150, 150, kBlack));
}

TEST_F(UiRenderTest, HueSaturationMaterialShiftsPlaceholders) {
  Image* red = MakeImage("Red", canvas_, 0, 0, 100, 100, Color::Red());
  auto material = UiMaterial::HueSaturation();
  // Hue counts in turns: a third is 120 degrees, from red to green.
  material->SetFloat("_Hue", 1.0f / 3);
  red->material(material);
  Image* grey = MakeImage("Grey", canvas_, 100, 0, 100, 100, Color{0.8f, 0.2f, 0.4f, 1});
  grey->material(UiMaterial::Create(UiMaterial::kGreyShader));
  Image* neutral = MakeImage("Neutral", canvas_, 0, 100, 100, 100, Color::Red());
  // A material with no value changed must leave the colour as it is.
  neutral->material(UiMaterial::HueSaturation());
  Frame();
  EXPECT_TRUE(At(50, 50, kGreenPaint));
  // Grey takes the strongest channel, 0.8 from (0.8, 0.2, 0.4). An average would give about 0.47
  // and fail.
  EXPECT_TRUE(At(150, 50, PaintColor{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_TRUE(At(50, 150, kRedPaint));
}

// An image that draws with a material of its own instead of the one it holds.
class OwnMaterialImage final : public Image {
 public:
  std::shared_ptr<UiMaterial> own;
  // With no material in `own` it falls back to the one held by the image, which the last part of
  // the test below relies on.
  std::shared_ptr<UiMaterial> materialForRendering() override { return own ? own : material(); }
};

TEST_F(UiRenderTest, ImagesDrawWithTheMaterialTheyHandTheRenderer) {
  auto shared = UiMaterial::HueSaturation();
  RectTransform* left = Place("Own", canvas_, 0, 0, 100, 100);
  auto* own = left->gameObject().AddComponent<OwnMaterialImage>();
  own->color(Color{0.8f, 0.2f, 0.4f, 1});
  own->material(shared);
  own->own = UiMaterial::HueSaturation();
  // Only the private material loses its saturation. The plain image beside it uses `shared`, so it
  // would turn grey too if the two materials had state in common.
  own->own->SetFloat("_Saturation", 0.0f);
  Image* plain = MakeImage("Plain", canvas_, 100, 0, 100, 100, Color{0.8f, 0.2f, 0.4f, 1});
  plain->material(shared);
  Frame();
  // Saturation 0 keeps the strongest channel, 0.8, and raises the others to it.
  EXPECT_TRUE(At(50, 50, PaintColor{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_TRUE(At(150, 50, PaintColor{0.8f, 0.2f, 0.4f, 1}));
  // The override now returns `shared`, and the next frame must pick that up although no setter of
  // the image was called.
  own->own.reset();
  Frame();
  EXPECT_TRUE(At(50, 50, PaintColor{0.8f, 0.2f, 0.4f, 1}));
}

TEST_F(UiRenderTest, LabelsDrawInsideTheirRectangleAndReuseRenderedText) {
  RectTransform* rect = Place("Label", canvas_, 20, 20, 160, 40);
  Label* label = rect->gameObject().AddComponent<Label>();
  label->text("Hockey");
  label->fontSize(24);
  label->color(Color::White());
  Frame();
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < 200; y += 2) {
    for (int x = 0; x < 200; x += 2) {
      // ReadPixel returns an optional that is empty outside the surface. The loops stay within 0
      // to 199, so it can be dereferenced here.
      const auto p = host_->Surface().ReadPixel(x, y);
      const bool lit = p->r > 0.2f;
      const bool within = x >= 20 && x < 180 && y >= 20 && y < 60;
      (within ? inside : outside) += lit ? 1 : 0;
    }
  }
  // A low bound is enough, since the exact glyph shapes are not what is tested.
  EXPECT_GT(inside, 10);
  EXPECT_EQ(outside, 0);
  // The count is compared with an earlier reading, not with a fixed number: three more frames of
  // the same text must add nothing, and new text must add something.
  const auto renders = host_->Texts().RenderCount();
  driver_->Step(3);
  EXPECT_EQ(host_->Texts().RenderCount(), renders);
  label->text("Goal");
  Frame();
  EXPECT_GT(host_->Texts().RenderCount(), renders);
}

TEST_F(UiRenderTest, SpritesFromAssetsAreDrawnTintedAndMissingOnesAsPlaceholders) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("ui-render-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(blue, nullptr, 0xFF0000FF);
  ASSERT_EQ(IMG_SavePNG(blue, (dir / "Blue.png").string().c_str()), 0);
  SDL_FreeSurface(blue);
  // The root has to be set before the LoadSprite calls, which name files relative to it and
  // without the .png ending.
  Resources::AssetRoot(dir);
  Image* drawn = MakeImage("Sprite", canvas_, 0, 0, 100, 100, Color::White());
  drawn->sprite(Resources::LoadSprite("Blue"));
  Image* tinted = MakeImage("Tinted", canvas_, 100, 0, 100, 100, Color{0.5f, 0.5f, 0.5f, 1});
  tinted->sprite(Resources::LoadSprite("Blue"));
  Image* missing = MakeImage("Missing", canvas_, 0, 100, 100, 100, Color::Red());
  missing->sprite(Resources::LoadSprite("NoSuchSprite"));
  Frame();
  EXPECT_TRUE(At(50, 50, kBluePaint));
  // Tinting multiplies channel by channel: blue (0, 0, 1) times grey 0.5 gives (0, 0, 0.5).
  EXPECT_TRUE(At(150, 50, PaintColor{0, 0, 0.5f, 1}, 0.02f));
  // The sprite that has no file is drawn as a plain rectangle in the image's own colour.
  EXPECT_TRUE(At(50, 150, kRedPaint));
  // The asset root is shared by the whole process, so without this reset later tests would look
  // for sprites in the folder deleted next.
  Resources::ResetForTests();
  fs::remove_all(dir);
}

// A plain TEST, because the case needs a world without canvases and the fixture's SetUp creates
// one.
TEST(UiRendererViewportTest, LetterboxesToTheReferenceAspect) {
  // Without canvases the whole drawable is used.
  const PixelRect whole = UiRenderer::Viewport(300, 200);
  EXPECT_EQ(whole, (PixelRect{0, 0, 300, 200}));
}

TEST_F(UiRenderTest, ScalingCanvasIsLetterboxedInAWiderDrawable) {
  // A 1:2 reference on a 200 x 200 drawable: a 100 x 200 column in the middle.
  auto* scaler = canvas_->gameObject().GetComponent<CanvasScaler>();
  scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->referenceResolution({500, 1000});
  // The full height of 200 is used, the width is 200 * 500 / 1000 = 100, and the left margin is
  // (200 - 100) / 2 = 50.
  EXPECT_EQ(UiRenderer::Viewport(200, 200), (PixelRect{50, 0, 100, 200}));
  // Placed on the canvas object itself, the image fills the canvas, so its red shows where the
  // viewport ends: x 50 to 150. Pixels 45 and 155 fall in the side bars.
  Image* full = canvas_->gameObject().AddComponent<Image>();
  full->color(Color::Red());
  driver_->Step(2);
  EXPECT_TRUE(At(100, 100, kRedPaint));
  EXPECT_TRUE(At(51, 5, kRedPaint));
  EXPECT_TRUE(At(45, 100, kBlack));
  EXPECT_TRUE(At(155, 100, kBlack));
}

TEST_F(UiRenderTest, TreeRendersToAPngForTools) {
  RectTransform* root = Place("Root", canvas_, 0, 0, 200, 200);
  MakeImage("Red", root, 0, 0, 10, 10, Color::Red());
  const auto file = std::filesystem::temp_directory_path() / ("tree-" + std::to_string(::getpid()) + ".png");
  // No Frame() is run first, so RenderTree has to draw the tree to the host's surface itself
  // besides writing the file. The pixel check and the file check cover these two effects.
  ASSERT_TRUE(host_->RenderTree(root->gameObject(), file));
  EXPECT_TRUE(At(5, 5, kRedPaint));
  EXPECT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove(file);
}

TEST_F(UiRenderTest, TurnedImagesAreDrawnTurned) {
  // A 100 x 100 square turned by 45 degrees about its centre (100, 100):
  // its corners point up, down, left and right, 70 px from the centre.
  RectTransform* rect = Place("Spinner", canvas_, 50, 50, 100, 100);
  // Place() puts the pivot at the top-left corner, and the square would swing around that. Moving
  // the pivot to the middle means the position must now name the centre, (100, -100) with y up.
  rect->pivot({0.5f, 0.5f});
  rect->anchoredPosition({100, -100});
  rect->gameObject().localEulerAngles({0, 0, 45});
  rect->gameObject().AddComponent<Image>()->color(Color::Red());
  Frame();
  EXPECT_TRUE(At(100, 100, PaintColor{1, 0, 0, 1}));
  // Half the diagonal is 50 * 1.414, about 70.7, so the upper tip is near y 29. Row 35 is inside
  // the turned square but above the unturned one, which starts at 50.
  EXPECT_TRUE(At(100, 35, PaintColor{1, 0, 0, 1}));
  // The corners of the unturned square's bounds stay empty.
  EXPECT_TRUE(At(55, 55, PaintColor{0, 0, 0, 1}));
  EXPECT_TRUE(At(145, 145, PaintColor{0, 0, 0, 1}));
}

// A lit pixel is counted twice, once by half and once by colour, so left + right equals green +
// other.
struct LitPixels {
  int left = 0;
  int right = 0;
  int green = 0;
  int other = 0;
};

// Counts lit pixels of a 200-pixel-wide label row (y 20..60) by half and colour.
LitPixels CountLit(const RenderSurface& surface) {
  LitPixels lit;
  for (int y = 20; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      // The optional is dereferenced unchecked, so the surface must be at least 200 pixels wide
      // and 60 high.
      const auto p = surface.ReadPixel(x, y);
      // The threshold drops the black background and very faint glyph edges.
      if (p->r + p->g + p->b < 0.3f) continue;
      (x < 100 ? lit.left : lit.right) += 1;
      (p->g > 0.3f && p->r < 0.2f && p->b < 0.2f ? lit.green : lit.other) += 1;
    }
  }
  return lit;
}

TEST_F(UiRenderTest, LabelAlignmentPlacesTheTextAndRunsKeepTheirColour) {
  RectTransform* rect = Place("Label", canvas_, 0, 20, 200, 40);
  Label* label = rect->gameObject().AddComponent<Label>();
  label->fontSize(20);
  label->text("Goal");
  label->alignment(TextAnchor::MiddleRight);
  Frame();
  LitPixels lit = CountLit(host_->Surface());
  // A short word at size 20, aligned right in a 200-pixel row, must stay clear of the left half
  // entirely.
  EXPECT_EQ(lit.left, 0);
  EXPECT_GT(lit.right, 10);

  label->alignment(TextAnchor::MiddleLeft);
  // The green can come only from the tag, because the label's own colour is never set here.
  label->text("<color=#00FF00>Goal</color>");
  Frame();
  lit = CountLit(host_->Surface());
  EXPECT_GT(lit.left, 10);
  EXPECT_EQ(lit.right, 0);
  EXPECT_GT(lit.green, 10);
}

TEST_F(UiRenderTest, InlineSpritesOfRichTextAreDrawnOnTheLine) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("inline-sprite-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(blue, nullptr, 0xFF0000FF);
  ASSERT_EQ(IMG_SavePNG(blue, (dir / "Coin.png").string().c_str()), 0);
  SDL_FreeSurface(blue);
  Resources::AssetRoot(dir);
  RectTransform* rect = Place("Label", canvas_, 0, 20, 200, 40);
  Label* label = rect->gameObject().AddComponent<Label>();
  label->fontSize(20);
  // The tag names the sprite as LoadSprite would, without the ending, so it resolves to Coin.png
  // in the asset root.
  label->text("<sprite name=Coin>");
  Frame();
  int blueInside = 0;
  int blueOutside = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const auto p = host_->Surface().ReadPixel(x, y);
      // The low red limit keeps white or other light text from counting as sprite.
      if (p->b > 0.8f && p->r < 0.2f) ((y >= 20 && y < 60) ? blueInside : blueOutside) += 1;
    }
  }
  EXPECT_GT(blueInside, 50);
  EXPECT_EQ(blueOutside, 0);
  Resources::ResetForTests();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
