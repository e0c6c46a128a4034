#include "scenes/power_up_row.h"

#include <cstdio>
#include <string>

#include "core/game_menu.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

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
constexpr float kBarBase = 14;       // reference units of every bar below the segment's height
constexpr float kBarPerUnit = 110;   // reference units per scene unit of height
constexpr float kDimmedAlpha = 0.4f;

UiRect rectAt(float ax, float ay, float w, float h, float px = 0.5f, float py = 0.5f) {
  UiRect r;
  r.anchor = {ax, ay};
  r.pivot = {px, py};
  r.size = {w, h};
  return r;
}

}  // namespace

/// Draws the picture its Image names ("paddleshape1" .. "paddleshape9") as nine bars; the Image
/// itself stays clear. Redrawn only when the name changes.
class PaddleShapePicture : public Behaviour {
  SMASH_BEHAVIOUR(PaddleShapePicture)

 public:
  Image* bars[9] = {};
  Button* owner = nullptr;

  void update() override {
    auto* image = gameObject().getComponent<Image>();
    if (!image) return;
    if (image->sprite != shown_) {
      shown_ = image->sprite;
      int n = 0;
      if (std::sscanf(shown_.c_str(), "paddleshape%d", &n) != 1 || n < 1 || n > 9) n = 1;
      for (int i = 0; i < 9; ++i)
        if (bars[i]) bars[i]->rect.size.y = kBarBase + kBarPerUnit * kPictureHeights[n - 1][i];
    }
    const float a = owner && !owner->interactable ? kDimmedAlpha : 1.0f;
    for (Image* b : bars)
      if (b) b->color.a = a;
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
  Label* labels[1] = {};

  void update() override {
    auto* b = gameObject().getComponent<Button>();
    const float a = b && !b->interactable ? kDimmedAlpha : 1.0f;
    for (Label* l : labels)
      if (l) l->color.a = a;
  }

  static void describe(ClassBuilder<PowerUpButtonFace>&) {}
};
SMASH_REGISTER(PowerUpButtonFace)

namespace {

GameObject* child(World& w, GameObject* parent, const char* name) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  return o;
}

Label& childLabel(World& w, GameObject* parent, const char* name, const char* text, UiRect rect, float size) {
  auto& l = child(w, parent, name)->addComponent<Label>();
  l.text = text;
  l.rect = rect;
  l.fontSize = size;
  l.bold = true;
  return l;
}

}  // namespace

void buildPowerUpRow(World& w, GameObject* canvas, GameMenu& menu) {
  // 252 x 130 reference units each (about 16 x 8 mm on a phone): two rows across the whole width,
  // above the slider and below the paddle, where either thumb reaches while the other steers.
  struct ButtonPlan {
    const char* name;
    const char* icon;
    const char* caption;
    void (GameMenu::*press)();
    Color color;
  };
  const Color speed{0.1f, 0.35f, 0.6f, 0.9f}, push{0.2f, 0.25f, 0.5f, 0.9f}, special{0.45f, 0.2f, 0.55f, 0.9f};
  const ButtonPlan plans[8] = {
      {"boostbtn", "\u2191", "Fast", &GameMenu::Boost, speed},
      {"slowbtn", "\u2193", "Slow", &GameMenu::Slow, speed},
      {"leftbtn", "\u2190", "Left", &GameMenu::Left, push},
      {"rightbtn", "\u2192", "Right", &GameMenu::Right, push},
      {"shapebtn", " ", "Shape", &GameMenu::PaddleShapeSwap, special},
      {"aagunbtn", "\u2191", "0", &GameMenu::AAGun, Color{0.3f, 0.4f, 0.2f, 0.9f}},
      {"quarrogeddonbtn", "\u2605", "Quarro", &GameMenu::Quarrogeddon, Color{0.55f, 0.35f, 0.05f, 0.9f}},
      {"autopilotbtn", " ", "Auto", &GameMenu::AutopilotOnOff, Color{0.15f, 0.3f, 0.3f, 0.9f}},
  };
  constexpr float kWidth = 252, kHeight = 130;
  constexpr float kLowerRowY = 205, kUpperRowY = 346;  // centres, reference units above the bottom
  GameObject* made[8] = {};
  for (int i = 0; i < 8; ++i) {
    const ButtonPlan& s = plans[i];
    const float x = (float(i % 4) + 0.5f) / 4.0f;
    // Ball powers above, paddle powers below; held at a fixed height over the bottom edge, so on
    // a taller phone they stay down by the slider, clear of the paddle.
    const float y = i < 4 ? kUpperRowY : kLowerRowY;
    GameObject* o = child(w, canvas, s.name);
    made[i] = o;
    auto& b = o->addComponent<Button>();
    b.rect = rectAt(x, 0, kWidth, kHeight);
    b.rect.offset = {0, y};
    b.icon = s.icon;
    b.text = s.caption;
    b.fontSize = 34;
    b.color = s.color;
    b.interactable = false;  // until play starts
    auto op = s.press;
    b.onClick = [&menu, op] { (menu.*op)(); };
  }

  // The paddle-shape picture: an Image naming the shape's sprite, drawn as nine bars.
  GameObject* shape = made[4];
  GameObject* picture = child(w, shape, "paddleimage");
  auto& pictureImage = picture->addComponent<Image>();
  pictureImage.rect = rectAt(0.0f, 0.5f, 92, 80, 0.0f, 0.5f);
  pictureImage.rect.offset = {16, 0};
  pictureImage.color = Color::clear();
  pictureImage.sprite = menu.onesprite;
  auto& drawer = picture->addComponent<PaddleShapePicture>();
  drawer.owner = shape->getComponent<Button>();
  const char* barNames[9] = {"l4", "l3", "l2", "l1", "centre", "r1", "r2", "r3", "r4"};
  for (int i = 0; i < 9; ++i) {
    auto& bar = child(w, picture, barNames[i])->addComponent<Image>();
    bar.rect = rectAt((float(i) + 0.5f) / 9.0f, 0.1f, 8, kBarBase, 0.5f, 0.0f);
    bar.color = Color{0.4f, 0.9f, 1.0f, 1};
    bar.sprite = "rounded";
    drawer.bars[i] = &bar;
  }

  // The gun button: its caption is the round count (the menu writes it), under a small title.
  GameObject* gun = made[5];
  auto& gunFace = gun->addComponent<PowerUpButtonFace>();
  gunFace.labels[0] = &childLabel(w, gun, "guncaption", "AA GUN", rectAt(0.5f, 0.84f, 240, 34), 24);

  // The autopilot lamp: red while off, green while on.
  GameObject* autopilot = made[7];
  auto& lamp = child(w, autopilot, "autopilotimage")->addComponent<Image>();
  lamp.rect = rectAt(0.0f, 0.5f, 62, 62, 0.0f, 0.5f);
  lamp.rect.offset = {36, 0};
  lamp.sprite = "circle";
  lamp.color = menu.autopilotcolor;
}

}  // namespace smash
