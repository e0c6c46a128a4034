// The intro: the camera glides in from afar towards the robot; once it is close the intro light
// dims away and the key light and the ring's glow carry the picture. The texts stack at the top:
// "presents" small, the title big, "3D ARCADE" under it. Skip sits bottom right, in thumb reach.
#include "scenes/splash_scene.h"

#include <cmath>
#include <string>

#include "frontend/audio_game_object.h"
#include "frontend/faderpanel.h"
#include "frontend/intro_light.h"
#include "frontend/mute_switch.h"
#include "frontend/splash_script.h"
#include "frontend/ui_feedback.h"
#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "scenes/robot.h"
#include "scenes/ui_build.h"
#include "shared/player_prefs_manager.h"

namespace smash {

/// Scene data of the intro: moves the intro camera from its start to its end depth over
/// `seconds` of game time, easing out.
class IntroCameraPath : public Behaviour {
  SMASH_BEHAVIOUR(IntroCameraPath)

 public:
  float startz = -24;
  float endz = -9.5f;
  float seconds = 3.2f;
  float elapsed = 0;

  void update() override {
    elapsed += world().deltaTime();
    float t = std::fmin(elapsed / seconds, 1.0f);
    float ease = 1 - (1 - t) * (1 - t) * (1 - t);
    Vec3 p = gameObject().position();
    gameObject().setPosition({p.x, p.y, startz + (endz - startz) * ease});
  }

  static void describe(ClassBuilder<IntroCameraPath>& c) {
    c.field("startz", &IntroCameraPath::startz);
    c.field("endz", &IntroCameraPath::endz);
    c.field("elapsed", &IntroCameraPath::elapsed);
  }
};
SMASH_REGISTER(IntroCameraPath)

/// Scene data of the intro: plays its object's sound once, on the intro's first frame.
class IntroChirp : public Behaviour {
  SMASH_BEHAVIOUR(IntroChirp)

 public:
  void start() override {
    if (auto* src = gameObject().getComponent<AudioSource>()) src->play();
  }
  static void describe(ClassBuilder<IntroChirp>&) {}
};
SMASH_REGISTER(IntroChirp)

namespace {

Label& text(World& w, GameObject* canvas, const char* name, const char* caption, UiRect rect, UiRect landscape, Color c) {
  auto& l = ui::label(w, canvas, name, caption, rect, 48, c);
  l.landscapeRect = landscape;
  return l;
}

void buildStage(World& w) {
  GameObject* cam = w.create("IntroCamera");
  cam->setPosition({0, 0.9f, -24});
  auto& camera = cam->addComponent<Camera>();
  camera.fieldOfView = 60;
  camera.background = {0.06f, 0.04f, 0.16f, 1};
  camera.ambient = {0.3f, 0.32f, 0.45f, 1};
  cam->addComponent<IntroCameraPath>();

  GameObject* key = w.create("KeyLight");
  key->setEulerAngles({35, -30, 0});
  auto& k = key->addComponent<Light>();
  k.type = LightType::Directional;
  k.intensity = 0.9f;
  k.color = {1.0f, 0.95f, 0.9f, 1};

  GameObject* rim = w.create("RimLight");
  rim->setPosition({2.5f, 3.5f, 2.5f});
  auto& r = rim->addComponent<Light>();
  r.color = {0.5f, 0.7f, 1.0f, 1};
  r.intensity = 1.5f;
  r.range = 7;

  // The intro light: a warm spot on the robot while the camera is far, dimmed once it is close.
  GameObject* intro = w.create("IntroLight");
  intro->setPosition({0, 4, -6});
  intro->lookAt(Vec3{0, 0.5f, 0});
  auto& il = intro->addComponent<Light>();
  il.type = LightType::Spot;
  il.spotAngle = 50;
  il.range = 14;
  il.intensity = 2.5f;
  il.color = {1.0f, 0.8f, 0.55f, 1};
  intro->addComponent<IntroLight>().introcamera = cam;

  GameObject* robot = buildRobotMascot(w, {0, -0.3f, 0});
  // The robot's chirp, at the effect volume.
  GameObject* chirp = ui::child(w, robot, "robotchirp");
  chirp->addComponent<AudioGameObject>();
  auto& chirpSource = chirp->addComponent<AudioSource>();
  chirpSource.clip = "robot";
  chirp->addComponent<IntroChirp>();

  // The floor the robot stands on: a glowing disc.
  GameObject* disc = w.create("Podium");
  disc->setPosition({0, -1.65f, 0});
  disc->setLocalScale({3.2f, 0.2f, 3.2f});
  auto& dr = disc->addComponent<MeshRenderer>();
  dr.mesh.shape = MeshShape::Cylinder;
  dr.material = makeMaterial("podium", {0.25f, 0.22f, 0.45f, 1});
  dr.material->emission = {0.05f, 0.03f, 0.15f, 1};
  dr.material->metallic = 0.6f;
  dr.material->smoothness = 0.8f;
}

/// The spinning ring behind the robot: twelve glowing bricks round a circle; the splash script
/// on it turns it a degree a frame.
SplashScript& buildRing(World& w) {
  GameObject* ring = w.create("SplashRing");
  ring->setPosition({0, 0.6f, 2.5f});
  static const Color kColours[4] = {{1.0f, 0.35f, 0.3f, 1}, {1.0f, 0.8f, 0.2f, 1}, {0.3f, 0.9f, 1.0f, 1},
                                    {0.7f, 0.4f, 1.0f, 1}};
  for (int i = 0; i < 12; ++i) {
    const float a = float(i) * 30.0f * kDeg2Rad;
    std::string name = "ringbrick" + std::to_string(i);
    GameObject* b = w.create(name);
    b->setParent(ring, false);
    b->setLocalPosition({3.1f * std::cos(a), 3.1f * std::sin(a), 0});
    b->setLocalEulerAngles({0, 0, float(i) * 30.0f});
    b->setLocalScale({0.45f, 0.9f, 0.35f});
    auto& r = b->addComponent<MeshRenderer>();
    r.mesh = {MeshShape::RoundedBox, 0.25f};
    const Color c = kColours[i % 4];
    r.material = makeMaterial("ringbrick", c);
    r.material->emission = {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1};
    r.material->smoothness = 0.8f;
  }
  return ring->addComponent<SplashScript>();
}

void buildScreen(World& w, SplashScript& splash) {
  // The first title credits the game itself. On a landscape screen the titles stand to the left
  // of the robot.
  GameObject* canvas = w.create("Canvas");
  splash.presenting = &text(w, canvas, "presenting", "splash.presents", ui::at(0.5f, 0.93f, 1000, 80),
                            ui::at(0.25f, 0.86f, 900, 80), {0.8f, 0.85f, 1.0f, 1})
                           .gameObject();
  splash.title = &text(w, canvas, "title", "SMASH", ui::at(0.5f, 0.84f, 1060, 260), ui::at(0.25f, 0.66f, 980, 260),
                       {1.0f, 0.82f, 0.25f, 1})
                      .gameObject();
  splash.arcade = &text(w, canvas, "arcade", "splash.arcade", ui::at(0.5f, 0.75f, 1000, 120), ui::at(0.25f, 0.46f, 900, 120),
                        {0.4f, 0.9f, 1.0f, 1})
                       .gameObject();

  // Skip in the bottom-right corner, in thumb reach, above the fader: the intro can be skipped
  // while it is still dark.
  auto& skip = ui::button(w, canvas, "SkipButton", "splash.skip", ui::pinned(1, 0, -24, 40, 260, ui::kTouch), {},
                          {0.2f, 0.15f, 0.4f, 1}, 50);
  skip.layer = 101;

  // The black fader over everything, with the splash music on it.
  auto& img = ui::backdrop(w, canvas, "faderpanel", Color::black(), 100, false);
  GameObject* fader = &img.gameObject();
  auto& music = fader->addComponent<AudioSource>();
  music.clip = "intro";
  music.loop = true;
  music.volume = 0;  // the fader panel starts it and brings it up
  auto& panel = fader->addComponent<Faderpanel>();
  skip.onClick = [&panel] { panel.SkipButton(); };
  buildUiFeedback(w);
  answerControls(w, canvas, {});
}

void buildSplashScene(World& w) {
  // The store first: the first-run mark and the music volume read its mirrors.
  w.create("PlayerPrefsManager")->addComponent<PlayerPrefsManager>();
  w.create("MuteSwitch")->addComponent<MuteSwitch>();  // a muted game starts muted
  buildStage(w);
  SplashScript& splash = buildRing(w);
  buildScreen(w, splash);
}

}  // namespace

void registerSplashScene() { SceneRegistry::addScene("01-Splash", buildSplashScene); }

}  // namespace smash
