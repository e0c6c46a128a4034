#include "scenes/power_up_row.h"

#include <cstdio>
#include <string>

#include "core/game_menu.h"
#include "frontend/power_tips.h"
#include "frontend/ui_feedback.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "scenes/ui_build.h"

namespace smash {

namespace {

// The pictures of the nine shapes: the segments' heights l4 .. l1, centre, r1 .. r4, left to
// right as the player sees the paddle. Sprite "paddleshapeN" is the picture of shape N - 1.
constexpr float kPictureHeights[9][9] = {
    {0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f},
    {0.452f, 0.341f, 0.262f, 0.211f, 0, 0.211f, 0.262f, 0.341f, 0.452f},
    {0.095f, 0.165f, 0.225f, 0.264f, 0.2795f, 0.264f, 0.225f, 0.165f, 0.095f},
    {0.138f, 0.268f, 0.138f, 0.268f, 0, 0.268f, 0.138f, 0.268f, 0.138f},
    {0.054f, 0.18f, 0.294f, 0.412f, 0.28f, 0.412f, 0.294f, 0.18f, 0.054f},
    {0.52f, 0.404f, 0.283f, 0.17f, 0.257f, 0.17f, 0.283f, 0.404f, 0.52f},
    {0.138f, 0.268f, 0.138f, 0.268f, 0, 0.268f, 0.138f, 0.268f, 0.138f},
    {0.065f, 0.1f, 0.128f, 0.155f, 0, 0.209f, 0.237f, 0.268f, 0.295f},
    {0.295f, 0.268f, 0.237f, 0.209f, 0, 0.155f, 0.128f, 0.1f, 0.065f},
};
constexpr float kBarBase = 10;       // reference units of every bar below the segment's height
constexpr float kBarPerUnit = 100;   // reference units per scene unit of height
constexpr float kDimmedAlpha = 0.4f;

}  // namespace

/// Draws the picture its Image names ("paddleshape1" .. "paddleshape9") as nine bars; the Image
/// itself stays clear. Redrawn only when the name changes.
class PaddleShapePicture : public Behaviour {
  SMASH_BEHAVIOUR(PaddleShapePicture)

 public:
  Ref<Image> bars[9];
  Ref<Button> owner;

  void update() override {
    auto* image = gameObject().getComponent<Image>();
    if (!image) return;
    if (image->sprite != shown_) {
      shown_ = image->sprite;
      int n = 0;
      if (std::sscanf(shown_.c_str(), "paddleshape%d", &n) != 1 || n < 1 || n > 9) n = 1;
      for (int i = 0; i < 9; ++i)
        if (Image* bar = bars[i].get()) bar->rect.size.y = kBarBase + kBarPerUnit * kPictureHeights[n - 1][i];
    }
    const Button* button = owner.get();
    const float a = button && !button->interactable ? kDimmedAlpha : 1.0f;
    for (const Ref<Image>& bar : bars)
      if (Image* b = bar.get()) b->color.a = a;
  }

  static void describe(ClassBuilder<PaddleShapePicture>&) {}

 private:
  std::string shown_;
};
SMASH_REGISTER(PaddleShapePicture)

/// Dims a button's own labels with the button while it is unusable, as its caption is.
class PowerUpButtonFace : public Behaviour {
  SMASH_BEHAVIOUR(PowerUpButtonFace)

 public:
  Ref<Label> labels[2];

  void update() override {
    auto* b = gameObject().getComponent<Button>();
    const float a = b && !b->interactable ? kDimmedAlpha : 1.0f;
    for (const Ref<Label>& label : labels)
      if (Label* l = label.get()) l->color.a = a;
  }

  static void describe(ClassBuilder<PowerUpButtonFace>&) {}
};
SMASH_REGISTER(PowerUpButtonFace)

void buildPowerUpRow(World& w, GameObject* canvas, GameMenu& menu) {
  // The tip line above the dock (beside the slider, between the corner blocks, in landscape), on
  // a plate that keeps it readable over the arena; PowerTips shows it.
  auto& tips = w.create("PowerTips")->addComponent<PowerTips>();
  GameObject* tipPlate = ui::child(w, canvas, "powertipplate");
  auto& plate = tipPlate->addComponent<Image>();
  plate.rect = ui::pinned(0.5f, 0, 0, 480, 1060, 76);  // clear of the paddle above the dock
  ui::landscape(plate, ui::pinned(0.5f, 0, 0, 176, 1060, 76));
  plate.color = Color{0.02f, 0.03f, 0.08f, 0.9f};
  plate.sprite = "rounded";
  auto& tipLabel = ui::label(w, tipPlate, "powertip", "", ui::at(0.5f, 0.5f, 1040, 70), ui::kCaption, ui::kTitle, false);
  tips.plate = tipPlate;
  tips.tip = &tipLabel;
  tipPlate->setActive(false);

  // Portrait: one row of eight just above the slider and below the paddle, each a 45-pixel cell at
  // 360 CSS pixels wide (the touch areas meet, the pictures keep a gap). Landscape: two blocks of
  // four in the bottom corners, beside the arena, under the thumbs that hold the phone.
  struct ButtonPlan {
    const char* name;
    const char* symbol;   // "" where the face has a picture or the count instead
    const char* caption;
    void (GameMenu::*press)();
    Color color;
  };
  const Color speed{0.1f, 0.33f, 0.58f, 1}, push{0.2f, 0.24f, 0.5f, 1}, special{0.42f, 0.2f, 0.52f, 1};
  const ButtonPlan plans[8] = {
      {"boostbtn", "\u2191", "powerup.fast", &GameMenu::Boost, speed},
      {"slowbtn", "\u2193", "powerup.slow", &GameMenu::Slow, speed},
      {"leftbtn", "\u2190", "powerup.left", &GameMenu::Left, push},
      {"rightbtn", "\u2192", "powerup.right", &GameMenu::Right, push},
      {"shapebtn", "", "powerup.shape", &GameMenu::PaddleShapeSwap, special},
      {"aagunbtn", "", "powerup.gun", &GameMenu::AAGun, Color{0.28f, 0.38f, 0.18f, 1}},
      {"quarrogeddonbtn", "", "powerup.quarro", &GameMenu::Quarrogeddon, Color{0.52f, 0.33f, 0.05f, 1}},
      {"autopilotbtn", "", "powerup.auto", &GameMenu::AutopilotOnOff, Color{0.14f, 0.3f, 0.3f, 1}},
  };
  constexpr float kRowY = 266;                      // portrait: the row's centre above the safe bottom
  constexpr float kCellW = 1080.0f / 8, kPictureW = 127, kPictureH = 128;
  constexpr float kGridW = 190, kGridH = 150, kGridStepX = 200, kGridStepY = 160, kMargin = 24;
  GameObject* made[8] = {};
  for (int i = 0; i < 8; ++i) {
    const ButtonPlan& s = plans[i];
    GameObject* o = ui::child(w, canvas, s.name);
    made[i] = o;
    auto& b = o->addComponent<Button>();
    b.rect = ui::at((float(i) + 0.5f) / 8.0f, 0, kPictureW, kPictureH);
    b.rect.offset = {0, kRowY};
    // Landscape: ball powers bottom left (Fast, Slow over Left, Right), paddle powers bottom
    // right (Shape, Gun over Quarro, Auto).
    const bool right = i >= 4;
    const int col = i % 2, row = (i % 4) < 2 ? 1 : 0;
    const float x = kMargin + float(right ? 1 - col : col) * kGridStepX;
    ui::landscape(b, ui::pinned(right ? 1.0f : 0.0f, 0, right ? -x : x, kMargin + float(row) * kGridStepY, kGridW,
                                kGridH));
    // Left-handed: the row runs from Auto at the left to Fast at the right, and the two corner
    // blocks change sides.
    ui::mirrorForLeftHand(b);
    b.fontSize = 40;  // the gun's round count and the Quarro's points, written as the caption
    b.color = s.color;
    b.interactable = false;  // until play starts
    auto op = s.press;
    b.onClick = [&menu, op] { (menu.*op)(); };
    // A long press tells what the power-up does and costs; a tap while it is dimmed, why and how
    // to earn it, with a soft "not now".
    b.onLongPress = [&tips, i] { tips.Show(i); };
    b.onRefused = [&tips, &w, i] {
      UiFeedback::Refuse(w);
      tips.Show(i);
    };
    auto& face = o->addComponent<PowerUpButtonFace>();
    const std::string caption = std::string(s.name) + "caption";
    face.labels[0] = &ui::label(w, o, caption.c_str(), s.caption, ui::at(0.5f, 0.2f, kPictureW - 4, 40), ui::kCaption,
                                Color::white(), false);
    if (*s.symbol) {
      const std::string symbol = std::string(s.name) + "symbol";
      face.labels[1] = &ui::label(w, o, symbol.c_str(), s.symbol, ui::at(0.5f, 0.63f, 110, 70), 56);
    }
  }
  static_assert(kCellW > kPictureW, "the pictures keep a gap between the cells");

  // The paddle-shape picture: an Image naming the shape's sprite, drawn as nine bars.
  GameObject* shape = made[4];
  GameObject* picture = ui::child(w, shape, "paddleimage");
  auto& pictureImage = picture->addComponent<Image>();
  pictureImage.rect = ui::at(0.5f, 0.6f, 96, 70);
  pictureImage.color = Color::clear();
  pictureImage.sprite = menu.onesprite;
  auto& drawer = picture->addComponent<PaddleShapePicture>();
  drawer.owner = shape->getComponent<Button>();
  const char* barNames[9] = {"l4", "l3", "l2", "l1", "centre", "r1", "r2", "r3", "r4"};
  for (int i = 0; i < 9; ++i) {
    auto& bar = ui::child(w, picture, barNames[i])->addComponent<Image>();
    bar.rect = ui::at((float(i) + 0.5f) / 9.0f, 0.0f, 8, kBarBase);
    bar.rect.pivot = {0.5f, 0.0f};  // bars stand on the picture's floor
    bar.color = Color{0.4f, 0.9f, 1.0f, 1};
    bar.sprite = "rounded";
    drawer.bars[i] = &bar;
  }

  tips.quarrobutton = made[6];

  // The autopilot lamp: red while off, green while on.
  auto& lamp = ui::child(w, made[7], "autopilotimage")->addComponent<Image>();
  lamp.rect = ui::at(0.5f, 0.63f, 52, 52);
  lamp.sprite = "circle";
  lamp.color = menu.autopilotcolor;
}

}  // namespace smash
