// `dump scene`: the lights, the camera, the sound sources and the objects' materials as the
// components hold them, in a stable order, and a plain dump that knows nothing of them.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/audio_source.h"
#include "platform/core/render_components.h"
#include "platform/harness/harness.h"
#include "scenes/game_content.h"
#include "tests/engine/fixture.h"

namespace smash {
namespace {

/// Where `needle` first shows in `hay`, failing the test when it does not.
size_t at(const std::string& hay, const std::string& needle) {
  // The failure recorded here does not stop the test. A missing text returns npos, the largest
  // size_t, so an order check may still hold on it, but the test has already failed by then.
  size_t p = hay.find(needle);
  EXPECT_NE(p, std::string::npos) << "no " << needle << " in " << hay;
  return p;
}

class SceneDump : public ::testing::Test {
 protected:
  // The content is registered before the scene is loaded by name. If the load fails, the fatal
  // assertion in SetUp keeps the test body from running.
  void SetUp() override {
    registerGameContent();
    ASSERT_TRUE(h.runLine("load 00-EngineTest"));
  }
  /// A light on a fresh object at (x, 0, 0).
  Light& lamp(const char* name, float intensity, float x) {
    GameObject* o = w->create(name);
    o->setPosition({x, 0, 0});
    Light& l = o->addComponent<Light>();
    l.intensity = intensity;
    return l;
  }
  test::TestWorld w;
  std::ostringstream out, err;
  Harness h{*w, w.store, out, err};
};

TEST_F(SceneDump, APlainDumpStaysWithoutTheSceneMembersAndTheSceneDumpChangesNothing) {
  // This result is thrown away on purpose. A dump hands out pending log lines once, so the first
  // call drains them and the later plain dumps can be compared byte for byte.
  h.dump();
  const std::string before = h.dump();
  // Taken between the two plain dumps, so any change it made to the world would show as a
  // difference between them.
  const std::string scene = h.dump(true);
  const std::string after = h.dump();
  EXPECT_EQ(before, after);
  for (const char* member : {"\"lights\": ", "\"camera\": ", "\"audio\": ", "\"material\": "}) {
    EXPECT_EQ(before.find(member), std::string::npos) << member;
    EXPECT_NE(scene.find(member), std::string::npos) << member;
  }
  // The scene members follow every plain member: a reader of the plain dump finds its own first.
  EXPECT_LT(at(scene, "\"vibrations\": "), at(scene, "\"lights\": "));
}

TEST_F(SceneDump, LightsGoByNameThenCreationAndShowWhatTheyWereSet) {
  // The order of creation is B, A, A, C, so sorting by name has to move the first lamp. The two
  // lights named lampA differ in intensity, 1 and 2, which shows that equal names keep their order
  // of creation.
  lamp("lampB", 3, 2);
  Light& first = lamp("lampA", 1, 0);
  Light& second = lamp("lampA", 2, 1);
  second.type = LightType::Spot;
  second.spotAngle = 40;
  second.range = 6;
  second.color = {1, 0, 0, 1};
  first.enabled = false;  // switched off: it reads off, with the intensity it kept
  GameObject* hidden = w->create("lampC");
  hidden->addComponent<Light>();
  // This hides the object and leaves the light itself enabled. The dump reports the two
  // separately: lampC reads active false but on true, the reverse of the first lampA.
  hidden->setActive(false);
  const std::string d = h.dump(true);
  const size_t a1 = at(d, "{\"name\": \"lampA\", \"active\": true, \"on\": false, \"intensity\": 1,");
  // The whole entry is matched, so the order and format of its members are fixed too. The object
  // was never rotated, which makes its direction [0, 0, 1].
  const size_t a2 = at(d,
                       "{\"name\": \"lampA\", \"active\": true, \"on\": true, \"intensity\": 2, \"color\": [1, 0, 0, "
                       "1], \"kind\": \"spot\", \"range\": 6, \"spotAngle\": 40, \"pos\": [1, 0, 0], \"dir\": [0, 0, 1]}");
  const size_t b = at(d, "{\"name\": \"lampB\", \"active\": true, \"on\": true, \"intensity\": 3");
  const size_t c = at(d, "{\"name\": \"lampC\", \"active\": false, \"on\": true,");
  EXPECT_LT(a1, a2);
  EXPECT_LT(a2, b);
  EXPECT_LT(b, c);
}

TEST_F(SceneDump, TheCameraIsTheFirstOnAnActiveObjectOrNull) {
  GameObject* cam = w->find("Main Camera");
  ASSERT_NE(cam, nullptr);
  cam->getComponent<Camera>()->fieldOfView = 55;
  cam->setPosition({0, 2, -10});
  cam->setEulerAngles({10, 0, 0});
  EXPECT_NE(h.dump(true).find("\"camera\": {\"name\": \"Main Camera\", \"fieldOfView\": 55, \"rotation\": [10, 0, 0], "
                              "\"pos\": [0, 2, -10]}"),
            std::string::npos);
  // This camera is created after the main one and is still the one reported, so age does not
  // decide. Its name sorts before "Main Camera".
  GameObject* other = w->create("Another Camera");
  other->addComponent<Camera>().fieldOfView = 40;
  EXPECT_NE(h.dump(true).find("\"camera\": {\"name\": \"Another Camera\", \"fieldOfView\": 40"), std::string::npos);
  // With both objects hidden no camera qualifies, and the member stays in the dump with null.
  other->setActive(false);
  cam->setActive(false);
  EXPECT_NE(h.dump(true).find("\"camera\": null"), std::string::npos);
}

TEST_F(SceneDump, AMaterialShowsByNameAndItsColourOnceRecoloured) {
  MaterialRef plain = makeMaterial("plain", {0.2f, 0.4f, 0.6f, 1});
  MaterialRef shared = makeMaterial("shared", {1, 1, 1, 1});
  // Puts a renderer with the given material on a new object. The handle is taken by value and
  // moved in, so passing the same one twice makes both objects wear the same material.
  auto wearing = [&](const char* name, MaterialRef m) {
    GameObject* o = w->create(name);
    o->addComponent<MeshRenderer>().material = std::move(m);
    return o;
  };
  GameObject* swapped = wearing("swapped", plain);
  // A renderer without a material must show null, which differs from an object without a renderer,
  // where the member is missing.
  wearing("bare", nullptr);
  wearing("one", shared);
  wearing("two", shared);
  std::string d = h.dump(true);
  // The entry closes right after the material's name. The colour given at creation is not shown,
  // since only a later recolouring brings it out.
  at(d, "{\"name\": \"swapped\", \"tag\": \"Untagged\", \"active\": true, \"pos\": [0, 0, 0], \"material\": \"plain\"}");
  at(d, "\"name\": \"bare\", \"tag\": \"Untagged\", \"active\": true, \"pos\": [0, 0, 0], \"material\": null}");
  // An object without a renderer has no material member at all.
  at(d, "{\"name\": \"Main Camera\", \"tag\": \"Untagged\", \"active\": true, \"pos\": [0, 0, -10]}");

  // After the swap three renderers hold the same material, so changing it once through this handle
  // must show on all of them.
  swapped->getComponent<MeshRenderer>()->material = shared;
  shared->setColor({0.5f, 0, 1, 0.25f});
  shared->setFloat("_Metallic", 0.75f);
  d = h.dump(true);
  const std::string look = "\"material\": \"shared\", \"color\": [0.5, 0, 1, 0.25], \"floats\": {\"_Metallic\": 0.75}}";
  for (const char* name : {"swapped", "one", "two"})
    at(d, std::string("{\"name\": \"") + name + "\", \"tag\": \"Untagged\", \"active\": true, \"pos\": [0, 0, 0], " + look);
}

/// A world whose sources find one clip, "hum", half a second long.
class SceneDumpAudio : public ::testing::Test {
 protected:
  // The services must be filled in before the world is built, so the world and the harness are
  // created here and not as plain members. The clip lookup returns a pointer to the hum member and
  // null for other names.
  void SetUp() override {
    registerGameContent();
    WorldServices s;
    s.store = &store;
    s.audio = device.get();
    s.findClip = [this](std::string_view name) { return name == "hum" ? &hum : nullptr; };
    world = std::make_unique<World>(s);
    h = std::make_unique<Harness>(*world, store, out, err);
    ASSERT_TRUE(h->runLine("load 00-EngineTest"));
  }
  // The source is set up but not started; a test calls play() itself.
  AudioSource& source(const char* name, bool loop) {
    AudioSource& a = world->create(name)->addComponent<AudioSource>();
    a.clip = "hum";
    a.loop = loop;
    return a;
  }
  // The store, device and clip are declared before the world and the harness, so they are
  // destroyed after them and the pointers handed out in SetUp stay valid throughout.
  KeyValueStore store{makeMemoryBackend()};
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();
  // Half the sample rate in samples is half a second of silence, short enough for a loop to wrap
  // within a few frames.
  audio::Clip hum{"hum", audio::kSampleRate, std::vector<int16_t>(audio::kSampleRate / 2, 0)};
  std::unique_ptr<World> world;
  std::ostringstream out, err;
  std::unique_ptr<Harness> h;
};

TEST_F(SceneDumpAudio, ASourceShowsItsClipVolumeAndHowFarItHasPlayed) {
  AudioSource& loop = source("beat", true);
  AudioSource& once = source("ding", false);
  // Never played, to show that an idle source is listed as well.
  source("quiet", false).setVolume(0.3f);
  loop.play();
  once.play();
  loop.setVolume(0.4f);
  ASSERT_TRUE(h->runLine("frames 18"));  // 0.6 s: the loop is 0.1 s into its second round, the ding is over
  const std::string d = h->dump(true);
  // The time of the loop is matched only up to 0.1, without a closing brace, which leaves room for
  // further digits. The finished source must read exactly 0.
  EXPECT_LT(at(d, "{\"name\": \"beat\", \"active\": true, \"clip\": \"hum\", \"volume\": 0.4, \"loop\": true, "
                  "\"playing\": true, \"time\": 0.1"),
            at(d, "{\"name\": \"ding\", \"active\": true, \"clip\": \"hum\", \"volume\": 1, \"loop\": false, "
                  "\"playing\": false, \"time\": 0}"));
  at(d, "{\"name\": \"quiet\", \"active\": true, \"clip\": \"hum\", \"volume\": 0.3, \"loop\": false, \"playing\": false");
  loop.gameObject().setActive(false);  // hiding a source stops it
  // Stopping also rewinds: the time returns to 0, while the clip, the volume of 0.4 and the loop
  // setting are kept.
  at(h->dump(true), "{\"name\": \"beat\", \"active\": false, \"clip\": \"hum\", \"volume\": 0.4, \"loop\": true, "
                    "\"playing\": false, \"time\": 0}");
}

}  // namespace
}  // namespace smash
