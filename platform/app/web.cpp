// The web face: the game on a browser page. A WebGL2 context on the page's canvas, the shared
// WindowedGame ticked once per 1/30 s of real time, multi-touch and mouse as pointers, the keys of
// a desktop browser and the first gamepad in the browser's standard layout (play_controls.h), a
// pause when the page is hidden or loses the focus, and the page's `window.smash3d` hook that reads
// the harness's dump and presses buttons by name (for tests and the console).
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/app/launch.h"
#include "platform/app/text_fit.h"
#include "platform/app/web_canvases.h"
#include "platform/app/web_page.h"
#include "platform/app/web_resolution.h"
#include "platform/app/windowed.h"
#include "platform/core/world.h"
#include "platform/harness/harness.h"
#include "platform/replay/replay_format.h"
#include "platform/text/languages.h"
#include "platform/text/text.h"
#include "platform/store/store.h"
#include "platform/app/accessible.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

// A finger is the page's main pointer (a phone or a tablet): the help starts as touch help.
EM_JS(int, smash_web_coarse_pointer, (), {
  return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
});

// A phone's vibration; browsers without one (desktops, some phones) ignore it.
// A language the player chose: the page downloads its texts and glyphs, then calls
// smash3d_use_language (shell.js).
EM_JS(void, smash_web_fetch_language, (const char* tag), {
  if (Module.smash3dFetchLanguage) Module.smash3dFetchLanguage(UTF8ToString(tag));
});

EM_JS(void, smash_web_vibrate, (int milliseconds), {
  if (navigator.vibrate) navigator.vibrate(milliseconds);
});

// The safe area's insets in CSS pixels (top, right, bottom, left), as the page's shell reads them
// from env(safe-area-inset-*).
EM_JS(void, smash_web_safe_area, (float* insets), {
  var v = Module["smash3dSafeArea"] ? Module["smash3dSafeArea"]() : [0, 0, 0, 0];
  for (var i = 0; i < 4; ++i) HEAPF32[(insets >> 2) + i] = Number(v[i]) || 0;
});

// The GPU's own name (WebGL hides it unless the page asks for it): "" when the browser will not say.
EM_JS(void, smash_web_gpu_name, (char* out, int size), {
  var name = "";
  try {
    var ext = GLctx.getExtension("WEBGL_debug_renderer_info");
    name = String(GLctx.getParameter(ext ? ext.UNMASKED_RENDERER_WEBGL : GLctx.RENDERER) || "");
  } catch (e) {}
  stringToUTF8(name, out, size);
});

// Tells the page's shell that the first frame has been drawn (the page notes when, for tests).
EM_JS(void, smash_web_first_frame, (), {
  if (Module["smash3dFirstFrame"]) Module["smash3dFirstFrame"]();
});

// Tells the page's shell that the game cannot run, with a line for the player.
EM_JS(void, smash_web_show_failure, (const char* message), {
  if (Module["smash3dFailed"]) Module["smash3dFailed"](UTF8ToString(message));
});

// "Share": the page's address with the replay in its fragment, handed to the device's share sheet
// where there is one (1), else copied to the clipboard (2); 0 when neither can take it.
EM_JS(int, smash_web_share_replay, (const char* text), {
  var url = location.origin + location.pathname + location.search + "#replay=" + UTF8ToString(text);
  if (navigator.share) {
    navigator.share({title: "Smash3D replay", url: url}).catch(function () {});
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(url).catch(function () {});
    window.smash3dLastShared = url;
    return 2;
  }
  return 0;
});

// The replay in the page's address ("#replay=..."), once: a malloc'd copy, or null. The address
// keeps the page's own part only, so a reload opens the game, not the replay again.
EM_JS(char*, smash_web_take_replay_link, (), {
  var hash = location.hash || "";
  if (hash.indexOf("#replay=") !== 0) return 0;
  try {
    history.replaceState(null, "", location.pathname + location.search);
  } catch (e) {
  }
  var size = lengthBytesUTF8(hash) + 1;
  var out = _malloc(size);
  stringToUTF8(hash, out, size);
  return out;
});

namespace smash {

/// The longest replay link's text the page makes: links longer than a few KB are cut by some
/// messengers.
constexpr size_t kMaxLinkText = 3 * 1024;


// "Share": the link of the replay, at most 3 KB of text; the note says what became of it.
ReplayKeeping faceReplayKeeping() {
  return {"replay.share", [](const replay::Replay& r, const ReplayShelf&) {
            const std::string text = replay::toBase64Url(replay::encode(r));
            if (text.size() > kMaxLinkText) return tr("replay.too_long");
            switch (smash_web_share_replay(text.c_str())) {
              case 1: return std::string();  // the device's share sheet shows
              case 2: return tr("replay.copied");
              default: return tr("replay.save_failed");
            }
          }};
}

void addFaceServices(WorldServices& services) {
  // No About page of the face's own: the game's About panel shows in the page, as on the desktop,
  // with Back to the pause panel (a second tab would start a second copy of the game's page).
  services.vibrate = [](int milliseconds) { smash_web_vibrate(milliseconds); };
}

namespace {

/// Where the page puts the font atlases and the language files it downloads (shell.js).
constexpr const char* kFontDir = "/assets/fonts";
constexpr const char* kTextDir = "/assets/text";

/// Opens a replay the page's address carries (a link a friend sent, opened now or while the page
/// runs).
void openReplayLink(WindowedGame& game) {
  char* link = smash_web_take_replay_link();
  if (!link) return;
  game.watchReplay(std::string_view(link));
  std::free(link);
}

/// Everything the page keeps for its lifetime (the browser's main loop never returns).
struct WebGame {
  std::unique_ptr<WindowedGame> game;
  WebCanvases canvases;
  SceneScaleGovernor resolution;
  std::ostringstream hookOut, hookErr;  // the hook's harness writes here, never to the console
  std::unique_ptr<Harness> harness;
  std::string reply;                    // the last string handed to JavaScript
};
WebGame* web = nullptr;

/// Multisampling for the 3D: none from a software rasteriser (a browser without a GPU) nor on a
/// dense screen (at two or more pixels a point edges hardly show), four samples otherwise.
int sceneSamples() {
  char name[256] = {};
  smash_web_gpu_name(name, int(sizeof name));
  return render::isSoftwareRasteriser(name) || WebPage::pixelRatio() >= 1.5 ? 0 : 4;
}

// The first gamepad that the browser lays out in its standard mapping (the Gamepad API's own
// mapping database); others have no known layout and are left alone.
PadState pollPad() {
  PadState p;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return p;
  const int count = emscripten_get_num_gamepads();
  for (int i = 0; i < count; ++i) {
    EmscriptenGamepadEvent g;
    if (emscripten_get_gamepad_status(i, &g) != EMSCRIPTEN_RESULT_SUCCESS || !g.connected) continue;
    if (std::strcmp(g.mapping, "standard") != 0) continue;
    // Standard layout: buttons 0 A, 1 B, 2 X, 3 Y, 4 LB, 5 RB, 6 LT, 8 Back, 9 Start, 14 and 15 the
    // d-pad's left and right; axis 0 the left stick across.
    auto down = [&](int b) { return b < g.numButtons && g.digitalButton[b] != 0; };
    p.connected = true;
    p.stickX = g.numAxes > 0 ? float(g.axis[0]) : 0.0f;
    p.leftTrigger = g.numButtons > 6 ? float(g.analogButton[6]) : 0.0f;
    p.buttons[PadState::A] = down(0);
    p.buttons[PadState::B] = down(1);
    p.buttons[PadState::X] = down(2);
    p.buttons[PadState::Y] = down(3);
    p.buttons[PadState::LeftShoulder] = down(4);
    p.buttons[PadState::RightShoulder] = down(5);
    p.buttons[PadState::Back] = down(8);
    p.buttons[PadState::Start] = down(9);
    p.buttons[PadState::DpadLeft] = down(14);
    p.buttons[PadState::DpadRight] = down(15);
    break;
  }
  return p;
}

/// Tells the game how the page measures now: its pixel density and its safe area.
void followScreenShape() {
  float insets[4] = {};
  smash_web_safe_area(insets);
  web->game->setScreenShape(float(WebPage::pixelRatio()), SafeInsets{insets[0], insets[1], insets[2], insets[3]});
}

PointerPhase toGame(PagePhase p) {
  return p == PagePhase::Down ? PointerPhase::Down : p == PagePhase::Move ? PointerPhase::Move : PointerPhase::Up;
}

}  // namespace

int runWindowed(const LaunchOptions& opts, const GameContent& content) {
  // A page address naming no scene (a typo, an old bookmark) opens the game's first scene.
  LaunchOptions options = opts;
  if (!options.scene.empty() && !SceneRegistry::findScene(options.scene)) {
    std::cerr << "smash3d: no scene named \"" << options.scene << "\"; starting " << content.firstScene << "\n";
    options.scene.clear();
  }
  text::setFolder(kTextDir);
  Harness::setTextFit(textFitFrom(kFontDir));
  text::setFetcher([](std::string_view tag) { smash_web_fetch_language(std::string(tag).c_str()); });
  web = new WebGame;
  if (!web->canvases.make(kFontDir, !options.lightsPerPixel)) {
    std::cerr << "smash3d: this browser cannot make a WebGL2 context\n";
    smash_web_show_failure("This browser cannot draw the game: it has no WebGL 2.");
    return 1;
  }
  web->game = std::make_unique<WindowedGame>(options, content);
  int width = 0, height = 0;
  WebPage::fitCanvas(width, height);
  if (!web->game->start(kFontDir, width, height)) {
    smash_web_show_failure("The game could not start; the browser's console says why.");
    return 1;
  }
  // The page has no keyboard until a key is pressed; a coarse pointer means a finger.
  web->game->world().input() =
      startingInput(options, smash_web_coarse_pointer() ? InputKind::Touch : InputKind::Keyboard, false);
  followScreenShape();
  web->canvases.sceneRenderer(web->game->renderer()).setSceneSamples(sceneSamples());
  web->game->setFrameDrawer([](const World& world, int w, int h, const CanvasLayout& layout) {
    web->canvases.draw(web->game->renderer(), world, w, h, layout, web->resolution.scale());
  });
  web->harness = std::make_unique<Harness>(web->game->world(), web->game->store(), web->hookOut, web->hookErr);
  // What the hook presses and drags is in the game's replays, as a finger's would be.
  web->harness->setRecorder(&web->game->replayRecorder(), false);

  PageHooks hooks;
  hooks.pointer = [](PagePhase phase, const PagePointer& p) {
    if (phase == PagePhase::Cancel) web->game->cancelPointers();
    else
      web->game->pointer(p.id, toGame(phase), p.x, p.y,
                         p.id == PagePointer::kMouseId ? InputKind::Keyboard : InputKind::Touch);
  };
  hooks.key = [](const char* code, bool down) { web->game->key(code, down); };
  // Blurred or hidden (a call, another tab, the phone locked): the game pauses as the pause button
  // would, and stays paused until the player continues.
  hooks.blurred = [] { web->game->focusLost(); };
  hooks.frame = [] {
    int w = 0, h = 0;
    WebPage::canvasSize(w, h);
    followScreenShape();  // rotation, a notch's inset that the browser reports late
    web->game->pad(pollPad());
    web->resolution.frame(emscripten_get_now());
    openReplayLink(*web->game);
    web->game->tick(w, h);
    static bool first = true;
    if (first) {
      first = false;
      smash_web_first_frame();
    }
  };
  hooks.leaving = [] {
    web->game->focusLost();
    web->game->store().flush();
  };
  WebPage::announceReady();
  WebPage::run(std::move(hooks));
}

}  // namespace smash

// The page's hook (shell.js wraps these as window.smash3d). Strings handed back stay valid until
// the next call.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* smash3d_dump() {
  using smash::web;
  if (!web || !web->harness) return "null";
  if (web->game->watching()) {
    // A replay playing: its world, as a harness over it dumps it.
    smash::Harness watched(web->game->shownWorld(), web->game->store(), web->hookOut, web->hookErr);
    watched.setScreen(web->game->layout().screen);
    web->reply = watched.dump();
    return web->reply.c_str();
  }
  web->harness->setScreen(web->game->layout().screen);
  web->reply = web->harness->dump();
  return web->reply.c_str();
}

/// The 3D picture's size as a share of the canvas's (1: full; less on a slow device).
EMSCRIPTEN_KEEPALIVE double smash3d_scene_scale() {
  using smash::web;
  return web ? double(web->resolution.scale()) : 1.0;
}

/// The number of frames drawn so far, the game's and a replay's (cheap to poll, and unlike a dump
/// it takes nothing away).
EMSCRIPTEN_KEEPALIVE double smash3d_frame() {
  using smash::web;
  return web ? double(web->game->framesDrawn()) : -1.0;
}

/// Runs one harness command; "" when it ran, else its error message.
EMSCRIPTEN_KEEPALIVE const char* smash3d_run(const char* line) {
  using smash::web;
  if (!web || !web->harness) return "the game is not running";
  web->hookErr.str({});
  web->hookOut.str({});
  bool ok = web->harness->runLine(line ? line : "");
  web->reply = ok ? std::string() : web->hookErr.str();
  if (!ok && web->reply.empty()) web->reply = "the command failed";
  while (!web->reply.empty() && web->reply.back() == '\n') web->reply.pop_back();
  return web->reply.c_str();
}

/// Presses the button named `name` as a tap would; 1 when there is such a button, else 0.
EMSCRIPTEN_KEEPALIVE int smash3d_press(const char* name) {
  if (!name) return 0;
  std::string line = "press \"";
  for (const char* c = name; *c; ++c) {
    if (*c == '"' || *c == '\\') line += '\\';
    line += *c;
  }
  line += '"';
  return *smash3d_run(line.c_str()) == 0 ? 1 : 0;
}

/// Where the widget `name` is drawn: {"x","y","width","height"} in CSS pixels from the page's
/// top-left corner, or null when there is no such widget.
EMSCRIPTEN_KEEPALIVE const char* smash3d_widget_rect(const char* name) {
  using namespace smash;
  GameObject* o = web && name ? web->game->shownWorld().findAny(name) : nullptr;
  Widget* w = o ? o->getComponent<Widget>() : nullptr;
  if (!w) return "null";
  const CanvasLayout layout = web->game->layout();
  ScreenRect r = layout.toCss(layout.rectOf(*w));
  std::ostringstream json;
  json << "{\"x\":" << r.x << ",\"y\":" << r.y << ",\"width\":" << r.w << ",\"height\":" << r.h << "}";
  web->reply = json.str();
  return web->reply.c_str();
}

/// The screen as a screen reader is told of it (platform/ui/accessible.h): the reachable controls in
/// reading order with their captions, and the announced texts.
EMSCRIPTEN_KEEPALIVE const char* smash3d_accessible() {
  using namespace smash;
  if (!web) return "null";
  web->reply = accessibleJson(web->game->world(), web->game->layout());
  return web->reply.c_str();
}

/// A press of the mirror's button `name`, through the game's own controls (as a tap, recorded as
/// one); 1 when it reached a shown, usable button.
EMSCRIPTEN_KEEPALIVE int smash3d_mirror_press(const char* name) {
  using smash::web;
  return web && name && web->game->pressButton(name) ? 1 : 0;
}

/// The mirror's slider `name` moved to `value`, as a drag of it.
EMSCRIPTEN_KEEPALIVE int smash3d_mirror_slide(const char* name, double value) {
  using smash::web;
  return web && name && web->game->dragSlider(name, float(value)) ? 1 : 0;
}

/// Writes an integer into the store as the game would (saved at the end of the next frame).
EMSCRIPTEN_KEEPALIVE int smash3d_store_set_int(const char* key, int value) {
  using smash::web;
  if (!web || !key) return 0;
  web->game->store().setInt(key, value);
  return web->game->store().hasKey(key) && web->game->store().getInt(key) == value ? 1 : 0;
}

/// The page has downloaded the files of the language the player chose: the game speaks it from the
/// next frame (1), or English when they are damaged (0, with one log line).
EMSCRIPTEN_KEEPALIVE int smash3d_use_language(const char* tag) {
  return tag && smash::text::use(tag) ? 1 : 0;
}

/// The tag of the language the game speaks now.
EMSCRIPTEN_KEEPALIVE const char* smash3d_language() { return smash::text::current().tag.data(); }

}  // extern "C"
