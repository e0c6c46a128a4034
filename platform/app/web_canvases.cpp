#include "platform/app/web_canvases.h"

#include <algorithm>
#include <cmath>

#include "platform/app/web_page.h"
#include "platform/core/log.h"

namespace smash {
namespace {

enum class Surface { Scene, UiOnly, Whole };

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE newContext(const char* canvas, Surface surface) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;  // WebGL2 = the renderer's GLES 3.0
  attrs.minorVersion = 0;
  // The UI's own canvas is transparent where the UI draws nothing, its colours weighted by their
  // coverage as the UI's layer holds them, and it keeps its pixels from frame to frame: a frame
  // that changes nothing of the UI draws nothing there. The others are opaque and drawn anew.
  const bool uiOnly = surface == Surface::UiOnly;
  attrs.alpha = uiOnly;
  attrs.premultipliedAlpha = uiOnly;
  attrs.preserveDrawingBuffer = uiOnly;
  attrs.depth = !uiOnly;
  attrs.stencil = EM_FALSE;
  // No multisampling in the canvas: the renderer multisamples its 3D offscreen where that pays,
  // and draws a smaller 3D picture on a slow device (web_resolution.h).
  attrs.antialias = EM_FALSE;
  attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  return emscripten_webgl_create_context(canvas, &attrs);
}

bool use(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) {
  return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace

bool WebCanvases::make(const std::string& fontDir, bool rimPass) {
  scene_ = newContext(WebPage::kSceneCanvas, Surface::Scene);
  if (use(scene_)) {
    sceneRenderer_ = std::make_unique<render::Renderer>();
    if (sceneRenderer_->init(fontDir)) {
      sceneRenderer_->setPart(render::RenderPart::Scene);
      sceneRenderer_->setRimPass(rimPass);
    } else {
      sceneRenderer_.reset();
    }
  }
  if (!sceneRenderer_) {
    Log::line("Web: the 3D cannot have a canvas of its own here; the page's canvas shows the 3D and the UI");
    if (scene_ > 0) emscripten_webgl_destroy_context(scene_);
    scene_ = 0;
  }
  ui_ = newContext("#canvas", split() ? Surface::UiOnly : Surface::Whole);
  return use(ui_);
}

void WebCanvases::draw(render::Renderer& ui, const World& world, int width, int height, const CanvasLayout& layout,
                       float scale) {
  if (!split()) {
    ui.setSceneScale(scale);
    ui.render(world, width, height, layout);
    return;
  }
  scale = std::isfinite(scale) ? std::clamp(scale, 0.25f, 1.0f) : 1.0f;
  const int sceneW = std::max(1, int(std::lround(double(width) * double(scale))));
  const int sceneH = std::max(1, int(std::lround(double(height) * double(scale))));
  WebPage::sizeSceneCanvas(sceneW, sceneH);
  use(scene_);
  sceneRenderer_->render(world, sceneW, sceneH, layout);
  use(ui_);
  ui.setPart(render::RenderPart::Ui);
  ui.render(world, width, height, layout);
}

}  // namespace smash
