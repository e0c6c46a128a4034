#include "platform/app/web_page.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "platform/app/web_pacer.h"

namespace smash {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kMaxCanvasSide = 4096;  // more than any phone needs; keeps the GPU memory sane

struct PageState {
  PageHooks hooks;
  WebFramePacer pacer;
  int width = 0, height = 0;  // canvas pixels
  double cssWidth = 1, cssHeight = 1;
  bool mouseDown = false;
};
PageState* page = nullptr;

// Fits the canvas's pixels to its CSS size at the screen's density; cheap enough to run each frame,
// which also catches zoom and a move to another screen (neither sends a resize event).
void fitToPage() {
  if (!page) page = new PageState;  // lives as long as the page
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  double ratio = emscripten_get_device_pixel_ratio();
  if (!(ratio > 0)) ratio = 1;
  cssW = std::max(cssW, 1.0);
  cssH = std::max(cssH, 1.0);
  // A very large screen gets fewer pixels than it has, the same share each way, so that the
  // picture keeps its shape.
  ratio = std::min(ratio, double(kMaxCanvasSide) / std::max(cssW, cssH));
  int w = std::max(1, int(std::lround(cssW * ratio)));
  int h = std::max(1, int(std::lround(cssH * ratio)));
  page->cssWidth = cssW;
  page->cssHeight = cssH;
  if (w == page->width && h == page->height) return;
  page->width = w;
  page->height = h;
  emscripten_set_canvas_element_size(kCanvas, w, h);
  if (page->hooks.resized) page->hooks.resized(w, h);
}

PagePointer toCanvas(int id, long targetX, long targetY) {
  PagePointer p;
  p.id = id;
  p.x = float(double(targetX) * double(page->width) / page->cssWidth);
  p.y = float(double(targetY) * double(page->height) / page->cssHeight);
  return p;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  PagePhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? PagePhase::Down
                       : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PagePhase::Move
                       : type == EMSCRIPTEN_EVENT_TOUCHEND  ? PagePhase::Up
                                                            : PagePhase::Cancel;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    // Finger ids are never negative, so none can be taken for the mouse.
    page->hooks.pointer(phase, toCanvas(int(t.identifier & 0x7fffffff), t.targetX, t.targetY));
  }
  return EM_TRUE;  // no scrolling, no zoom, and no mouse events made up from the touch
}

// Mouse moves and the release are heard on the whole document (a drag may leave the canvas), so
// they are placed by the viewport: the page's canvas fills it from its top-left corner.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    if (e->button != 0) return EM_FALSE;
    page->mouseDown = true;
    page->hooks.pointer(PagePhase::Down, toCanvas(PagePointer::kMouseId, e->clientX, e->clientY));
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (!page->mouseDown) return EM_FALSE;
    page->hooks.pointer(PagePhase::Move, toCanvas(PagePointer::kMouseId, e->clientX, e->clientY));
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
    if (e->button != 0 || !page->mouseDown) return EM_FALSE;
    page->mouseDown = false;
    page->hooks.pointer(PagePhase::Up, toCanvas(PagePointer::kMouseId, e->clientX, e->clientY));
  }
  return EM_TRUE;
}

// With one of the page's mirror controls focused (web/shell.js), Enter and Space press that control
// and the arrows move a mirrored slider: the game does not take them as its own keys too.
bool mirrorTakesKey(const char* code) {
  const bool confirm = !std::strcmp(code, "Enter") || !std::strcmp(code, "NumpadEnter") || !std::strcmp(code, "Space");
  const bool arrow = !std::strncmp(code, "Arrow", 5);
  if (!confirm && !arrow) return false;
  return EM_ASM_INT({
    var el = document.activeElement;
    if (!el || !el.closest || !el.closest("#a11y-mirror")) return 0;
    return $0 || el.getAttribute("role") === "slider" ? 1 : 0;
  }, confirm ? 1 : 0) != 0;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  if (!page->hooks.key || e->repeat) return EM_FALSE;
  if (mirrorTakesKey(e->code)) return EM_FALSE;
  page->hooks.key(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_FALSE;  // the browser's own keys (reload, zoom, full screen) keep working
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent* e, void*) {
  // The window's blur listener also hears each element of the page losing the focus: the focus
  // moving between the mirror's controls (Tab) is not the page losing it.
  if (std::strcmp(e->nodeName, "#window") != 0 && std::strcmp(e->nodeName, "CANVAS") != 0) return EM_FALSE;
  page->mouseDown = false;
  if (page->hooks.blurred) page->hooks.blurred();
  return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
  fitToPage();
  return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (e->hidden && page->hooks.leaving) page->hooks.leaving();
  return EM_FALSE;
}

const char* onBeforeUnload(int, const void*, void*) {
  if (page->hooks.leaving) page->hooks.leaving();
  return nullptr;  // no "leave this page?" question
}

void onAnimationFrame() {
  if (!page->pacer.due(emscripten_get_now())) return;
  fitToPage();
  page->hooks.frame();
}

}  // namespace

void WebPage::run(PageHooks hooks) {
  assert(hooks.frame && hooks.pointer);
  if (!page) page = new PageState;  // lives as long as the page
  page->hooks = std::move(hooks);
  page->width = page->height = 0;    // report the size to the new hooks
  fitToPage();

  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onBlur);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  emscripten_set_beforeunload_callback(nullptr, onBeforeUnload);

  // Called on every displayed frame (requestAnimationFrame); the pacer picks the 30 a second that
  // run a game frame. A hidden page gets no callbacks, so the game pauses with it.
  emscripten_set_main_loop(onAnimationFrame, 0, EM_TRUE);
  std::abort();  // not reached: the main loop never returns here
}

void WebPage::fitCanvas(int& width, int& height) {
  fitToPage();
  canvasSize(width, height);
}

double WebPage::pixelRatio() { return page ? double(page->width) / page->cssWidth : 1.0; }

void WebPage::canvasSize(int& width, int& height) {
  width = page ? page->width : 0;
  height = page ? page->height : 0;
}

void WebPage::sizeSceneCanvas(int width, int height) {
  static int sizedW = 0, sizedH = 0;
  if (width == sizedW && height == sizedH) return;
  sizedW = width;
  sizedH = height;
  emscripten_set_canvas_element_size(kSceneCanvas, width, height);
}

void WebPage::announceReady() {
  EM_ASM({
    if (Module["smash3dReady"]) Module["smash3dReady"]();
  });
}

}  // namespace smash
