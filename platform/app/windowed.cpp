#include "platform/app/windowed.h"

#include "platform/app/launch_language.h"

#ifdef __EMSCRIPTEN__
#include "platform/store/local_storage_backend.h"
#endif

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/audio/audio_log.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/replay/replay_file.h"
#include "platform/store/store.h"
#include "platform/text/languages.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"

namespace smash {
namespace {

std::unique_ptr<StoreBackend> makeStoreBackend(const LaunchOptions& opts) {
  // Tested first, so the in-memory store wins over browser storage and over a given store path.
  if (opts.memoryStore) return makeMemoryBackend();
#ifdef __EMSCRIPTEN__
  return makeLocalStorageBackend();
#endif
  return makeFileBackend(opts.storePath.empty() ? defaultStorePath() : opts.storePath);
}

// What the OpenAL device said while it tried to open, so that a missing sound card costs the
// player one line and the log keeps the reason.
std::string g_openFailure;

std::unique_ptr<audio::Device> makeAudioDevice(bool verbose) {
  g_openFailure.clear();
  // Each assignment replaces the one before, so just the last line is kept. The normal handler
  // goes back in before the result is examined, so later audio messages reach the log.
  audio::setLogHandler([](std::string_view line) { g_openFailure = line; });
  std::unique_ptr<audio::Device> d = audio::makeOpenALDevice();
  audio::setLogHandler([](std::string_view line) { Log::line(line); });
  if (d) {
    if (!g_openFailure.empty()) Log::line(g_openFailure);
    return d;
  }
  if (!g_openFailure.empty()) Log::line(g_openFailure);
  Log::line("Audio: no audio device; playing silent");
  if (!verbose) std::cerr << "smash3d: no audio device; playing silent\n";  // --verbose echoes the log
  return audio::makeNullDevice();
}

}  // namespace

WindowedGame::WindowedGame(const LaunchOptions& opts, const GameContent& game) : opts_(opts), game_(game) {}

WindowedGame::~WindowedGame() {
  watch_.reset();  // gives the game's process-wide fields back
  bench_.reset();  // its harness holds the world
  recorder_.reset();  // writes the last frames
  input_.reset();
  world_.reset();     // the scene's sources stop before the device goes
  if (store_ && !store_->flush()) std::cerr << "smash3d: could not write the store\n";
}

bool WindowedGame::start(const std::string& fontDir, int fbWidth, int fbHeight) {
  Log::setEcho(opts_.verbose);
  screen_.width = float(fbWidth);
  screen_.height = float(fbHeight);
  screen_.insets = opts_.safeArea;
  uint64_t seed = opts_.seedGiven ? opts_.seed
                                  : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  Random::seed(seed);
  store_ = std::make_unique<KeyValueStore>(makeStoreBackend(opts_));
  // The device's language: the page's pick from navigator.languages, the desktop's locale.
  std::string device = opts_.deviceLanguage;
#ifndef __EMSCRIPTEN__
  if (device.empty()) device = text::fromEnvironment().tag;
#endif
  useLaunchLanguage(opts_, *store_, device, std::cerr);
#ifdef __EMSCRIPTEN__
  // The page downloaded the files of the language it picked; when the player's stored choice is
  // another, the game starts in the page's and fetches the chosen one's.
  if (const text::Language* picked = text::match(device); picked && picked != &text::current()) {
    const std::string chosen(text::current().tag);
    text::use(picked->tag);
    text::choose(chosen);
  }
#endif
  audio_ = makeAudioDevice(opts_.verbose);

  WorldServices services;
  services.store = store_.get();
  services.audio = audio_.get();
  services.findClip = game_.findClip;
  services.developerMode = opts_.developer;
  services.prefersReducedMotion = opts_.reducedMotion;
  addFaceServices(services);
  // Replays beside the store (in memory with a memory store); not in the bench mode, which
  // measures the game alone.
  std::string storePath = opts_.storePath.empty() ? defaultStorePath() : opts_.storePath;
  shelf_ = std::make_unique<ReplayShelf>(opts_.memoryStore ? std::string()
                                                            : std::filesystem::path(storePath).parent_path().string());
  if (opts_.benchLevel == 0) {
    services.sceneLoading = [this](World& w, const std::string& scene) { replayRecorder_.sceneLoading(w, scene); };
    replayRecorder_.levelEnded = [this](const replay::Replay& r) { shelf_->levelEnded(r); };
    // "last" is the level being played, up to now, while there is one: a player who pauses to
    // watch means the run they just saw.
    services.replays.has = [this](std::string_view which) {
      return shelf_->has(which) || (which == "last" && replayRecorder_.levelBegun());
    };
    services.replays.watch = [this](std::string_view which) {
      auto r = std::make_unique<replay::Replay>();
      std::string error;
      if (which == "last" && replayRecorder_.levelBegun()) *r = replayRecorder_.snapshot();
      else if (!shelf_->load(which, *r, error)) return false;
      nextWatch_ = std::move(r);
      return true;
    };
    services.replays.clear = [this] { shelf_->clear(); };
  }
  world_ = std::make_unique<World>(services);
  world_->input() = startingInput(opts_, InputKind::Keyboard, true);

  if (!renderer_.init(fontDir)) {
    std::cerr << "smash3d: the renderer could not start (see the log with --verbose)\n";
    for (const std::string& l : Log::all()) std::cerr << "  " << l << "\n";
    return false;
  }
  renderer_.setRimPass(!opts_.lightsPerPixel);
  std::string scene = opts_.scene.empty() ? game_.firstScene : opts_.scene;
  if (!SceneRegistry::findScene(scene)) {
    std::cerr << "smash3d: no scene named \"" << scene << "\"\n";
    return false;
  }
  if (!opts_.record.empty()) {
    recordFile_.open(opts_.record);
    if (!recordFile_) {
      std::cerr << "smash3d: cannot write the record file " << opts_.record << "\n";
      return false;
    }
    recorder_ = std::make_unique<InputRecorder>(recordFile_);
    recorder_->begin(seed, scene);
  }
  input_ = std::make_unique<UiInput>(*world_, recorder_.get(), &replayRecorder_);
  controls_ = std::make_unique<PlayControls>(*world_);
  replayRecorder_.watchControls(controls_.get());
  if (recorder_) {
    InputRecorder* r = recorder_.get();
    controls_->pressed = [r](GameObject& b) { r->press(b.name()); };
    controls_->slid = [r](GameObject& s, float v) { r->slider(s.name(), v); };
  }
  if (opts_.benchLevel > 0) {
    bench_ = std::make_unique<BenchRun>(opts_);
    return bench_->prepare(*world_, *store_);
  }
  world_->loadScene(scene);
  if (!opts_.replay.empty()) {
    replay::Replay r;
    std::string error;
    if (replay::readFile(opts_.replay, r, error)) watchReplay(std::move(r));
    else showNote(error);
  }
  return true;
}

namespace {
// A refusal's sentence in the player's language.
std::string refusalText(const std::string& error) {
  if (error.find("another version") != std::string::npos) return tr("replay.other_version");
  if (error.find("too large") != std::string::npos) return tr("replay.too_large");
  if (error.find("not a Smash3D") != std::string::npos) return tr("replay.not_replay");
  return tr("replay.damaged");
}
}  // namespace

void WindowedGame::watchReplay(std::string_view source) {
  replay::Replay r;
  std::string error;
  if (replay::decodeAny(source, r, error)) watchReplay(std::move(r));
  else showNote(error);
}

void WindowedGame::watchReplay(replay::Replay r) { nextWatch_ = std::make_unique<replay::Replay>(std::move(r)); }

void WindowedGame::showNote(const std::string& text) {
  Log::line("Replay: " + text);
  std::cerr << "smash3d: replay: " << text << "\n";
  const std::string shown = refusalText(text);
  if (watch_) {
    watch_->note(shown);
    return;
  }
  // Kept until OK: a scene the game loads meanwhile (the splash moving on) would take it away.
  note_ = shown;
  showReplayNote(*world_, note_, [this] { note_.clear(); });
}

void WindowedGame::setScreenShape(float pixelRatio, const SafeInsets& insets) {
  screen_.pixelRatio = pixelRatio > 0 ? pixelRatio : 1;
  screen_.insets = insets;
}

void WindowedGame::pointer(int id, PointerPhase phase, float x, float y, InputKind kind) {
  // A desktop started as a phone (--input touch) takes its mouse for a finger.
  if (kind == InputKind::Keyboard && opts_.inputGiven && opts_.input == InputKind::Touch) kind = InputKind::Touch;
  if (phase == PointerPhase::Down) world_->input().used(kind);
  if (watch_) watch_->pointer(id, phase, x, screen_.height - y, layout());
  else input_->pointer(id, phase, x, screen_.height - y, layout());
}

void WindowedGame::key(std::string_view code, bool down) {
  if (down) world_->input().used(InputKind::Keyboard);  // any key: a keyboard is in hand
  PlayKey k;
  if (!playKeyFromCode(code, k)) return;
  if (watch_) return watch_->key(k, down);
  controls_->key(k, down);
  replayRecorder_.key(k, down);
}

void WindowedGame::pad(const PadState& state) {
  if (watch_) return;
  controls_->pad(state);
  replayRecorder_.pad(state);
}

void WindowedGame::focusLost() {
  if (watch_) return watch_->pause();
  input_->cancelAll();
  controls_->focusLost();
  replayRecorder_.focusLost();
}

void WindowedGame::tick(int fbWidth, int fbHeight) {
  screen_.width = float(fbWidth);
  screen_.height = float(fbHeight);
  ++framesDrawn_;
  world_->input().landscape = layout().landscape;
  if (nextWatch_) {
    // The game waits where it is (what it holds let go, as a pause would) while the replay plays.
    input_->cancelAll();
    watch_.reset();
    ReplayKeeping keeping = faceReplayKeeping();
    ReplayShelf* shelf = shelf_.get();
    auto keep = keeping.keep;
    watch_ = std::make_unique<ReplayWatch>(world_->services(), std::move(*nextWatch_), keeping.caption,
                                           [keep, shelf](const replay::Replay& r) { return keep ? keep(r, *shelf) : std::string(); });
    nextWatch_.reset();
  }
  if (watch_) {
    watch_->tick();
    draw(watch_->world(), fbWidth, fbHeight);
    if (watch_->exited()) {
      watch_.reset();
      world_->makeCurrent();
    }
    return;
  }
  controls_->beforeFrame();
  world_->frame();
  replayRecorder_.frameDone(*world_);
  if (!note_.empty() && !world_->find("replaynotecard")) showReplayNote(*world_, note_, [this] { note_.clear(); });
  if (recorder_) recorder_->frameDone();
  input_->frameDone();
  // Every frame: a frame that changed something saves it, and in the page another tab's save is
  // taken in. A failing write is reported by the store, once.
  store_->flush();
  draw(*world_, fbWidth, fbHeight);
  if (bench_ && !bench_->finished()) {
    bench_->frameDone(*input_, fbWidth, fbHeight);
    if (bench_->finished()) std::cout << bench_->report() << std::endl;
  }
}

void WindowedGame::draw(const World& world, int fbWidth, int fbHeight) {
  if (drawer_) drawer_(world, fbWidth, fbHeight, layout());
  else renderer_.render(world, fbWidth, fbHeight, layout());
}

}  // namespace smash
