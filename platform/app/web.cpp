// The web face: the game in a browser page. The store lives in localStorage, the sound goes through
// emscripten's OpenAL (Web Audio), input is multi-touch and mouse on the canvas, and the page's
// `window.smash3d` hook reads the harness's dump and presses buttons by name, for tests and the
// console.
#include <emscripten/emscripten.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/app/launch.h"
#include "platform/app/web_page.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/harness/harness.h"
#include "platform/store/local_storage_backend.h"
#include "platform/store/store.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace smash {
namespace {

/// Everything the page keeps for its lifetime (the browser's main loop never returns).
struct WebGame {
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<audio::Device> audio;
  std::unique_ptr<World> world;
  std::ostringstream hookOut, hookErr;  // the hook's harness writes here, never to the console
  std::unique_ptr<Harness> harness;
  std::string reply;                    // the last string handed to JavaScript
};
WebGame* game = nullptr;

std::string quoted(const char* text) {
  std::string q = "\"";
  for (const char* c = text; *c; ++c) {
    if (*c == '"' || *c == '\\') q += '\\';
    q += *c;
  }
  return q + "\"";
}

}  // namespace

int runWindowed(const LaunchOptions& opts, const GameContent& content) {
  Log::setEcho(opts.verbose);
  Random::seed(opts.seedGiven ? opts.seed : uint64_t(emscripten_get_now() * 1000.0));
  game = new WebGame;
  game->store = std::make_unique<KeyValueStore>(makeLocalStorageBackend());
  if (!game->store->loadWarning().empty())
    std::cerr << "smash3d: the store in localStorage: " << game->store->loadWarning() << "\n";
  game->audio = audio::makeOpenALDevice();
  if (!game->audio) {
    std::cerr << "smash3d: no sound output in this browser; playing silent\n";
    game->audio = audio::makeNullDevice();
  }

  WorldServices services;
  services.store = game->store.get();
  services.audio = game->audio.get();
  services.findClip = content.findClip;
  services.openUrl = [](const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  };
  game->world = std::make_unique<World>(services);
  game->harness = std::make_unique<Harness>(*game->world, *game->store, game->hookOut, game->hookErr);

  const std::string first = opts.scene.empty() ? content.firstScene : opts.scene;
  if (!game->world->loadScene(first)) {
    std::cerr << "smash3d: no scene named \"" << first << "\"; starting " << content.firstScene << "\n";
    game->world->loadScene(content.firstScene);
  }

  PageHooks hooks;
  hooks.pointer = [](PointerPhase, const PagePointer&) {};
  hooks.resized = [](int, int) {};
  hooks.frame = [] {
    game->world->frame();
    game->audio->update(World::kFrameSeconds);
    if (game->store->dirty()) game->store->flush();
  };
  hooks.leaving = [] { game->store->flush(); };
  WebPage::announceReady();
  WebPage::run(std::move(hooks));
}

}  // namespace smash

// The page's hook (shell.js wraps these as window.smash3d). Strings handed back stay valid until
// the next call.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* smash3d_dump() {
  using smash::game;
  if (!game) return "null";
  game->reply = game->harness->dump();
  return game->reply.c_str();
}

/// Runs one harness command; "" when it ran, else its error message.
EMSCRIPTEN_KEEPALIVE const char* smash3d_run(const char* line) {
  using smash::game;
  if (!game) return "the game is not running";
  game->hookErr.str({});
  game->hookOut.str({});
  bool ok = game->harness->runLine(line ? line : "");
  game->reply = ok ? std::string() : game->hookErr.str();
  while (!game->reply.empty() && game->reply.back() == '\n') game->reply.pop_back();
  return game->reply.c_str();
}

/// Presses the button named `name` as a tap would; 1 when there is such a button, else 0.
EMSCRIPTEN_KEEPALIVE int smash3d_press(const char* name) {
  using smash::game;
  if (!game || !name) return 0;
  return *smash3d_run(("press " + smash::quoted(name)).c_str()) == 0 ? 1 : 0;
}

/// Where the widget `name` is drawn: {"x","y","width","height"} in CSS pixels from the page's
/// top-left corner, or null when there is no such widget.
EMSCRIPTEN_KEEPALIVE const char* smash3d_widget_rect(const char* name) {
  using namespace smash;
  GameObject* o = game && name ? game->world->findAny(name) : nullptr;
  Widget* w = o ? o->getComponent<Widget>() : nullptr;
  if (!w) return "null";
  int width = 0, height = 0;
  WebPage::canvasSize(width, height);
  ScreenRect r = CanvasLayout::forScreen(float(width), float(height)).rectOf(*w);
  double ratio = WebPage::pixelRatio();
  std::ostringstream json;
  json << "{\"x\":" << r.x / ratio << ",\"y\":" << (height - (r.y + r.h)) / ratio << ",\"width\":" << r.w / ratio
       << ",\"height\":" << r.h / ratio << "}";
  game->reply = json.str();
  return game->reply.c_str();
}

/// Writes an integer into the store as the game would (saved at the end of the next frame).
EMSCRIPTEN_KEEPALIVE int smash3d_store_set_int(const char* key, int value) {
  using smash::game;
  if (!game || !key) return 0;
  game->store->setInt(key, value);
  return game->store->getInt(key) == value && game->store->hasKey(key) ? 1 : 0;
}

}  // extern "C"
