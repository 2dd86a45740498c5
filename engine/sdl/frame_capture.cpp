/*
 * Writes frames as PNG files in two ways: by reading back a live renderer, or by drawing a scene
 * runner onto an off-screen surface and saving that. The off-screen way keeps a single canvas
 * between calls and rebuilds it when the requested size changes. A canvas that could not be built
 * holds a message and no scene, which render and savePng check through ok() before they draw or
 * write.
 */
#include "frame_capture.h"

#include <SDL_image.h>

#include <cmath>

namespace engine::sdl {
namespace {

// Returns false so a caller can report and leave in one statement; error may be null when the
// caller wants no text.
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + SDL_GetError();
  return false;
}

std::unique_ptr<OffscreenCanvas>& keptCanvas() {
  static std::unique_ptr<OffscreenCanvas> canvas;
  return canvas;
}

}  // namespace

bool saveRendererToPng(SDL_Renderer* renderer, const std::string& file, std::string* error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
    return fail(error, "no frame to save");
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return fail(error, "cannot make a surface for the frame");
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                 shot->pitch) == 0;
  if (!ok) {
    SDL_FreeSurface(shot);
    return fail(error, "cannot read the frame");
  }
  ok = IMG_SavePNG(shot, file.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok || fail(error, "cannot write " + file);
}

OffscreenCanvas::OffscreenCanvas(Size pixels) : pixels_(pixels) {
  int w = int(std::lround(pixels.width)), h = int(std::lround(pixels.height));
  if (w <= 0 || h <= 0) {
    error_ = "empty canvas size";
    return;
  }
  // ARGB8888 is the one format drawsInto accepts as a target, so changing it here would stop the
  // scene renderer from writing pixels itself.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error_ = std::string("cannot make an off-screen surface: ") + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
    return;
  }
  // Made last, because ok() tests this pointer: it is set only when both the surface and its
  // renderer exist.
  scene_ = std::make_unique<SceneRenderer>(renderer_);
  scene_->drawsInto(surface_);
}

OffscreenCanvas::~OffscreenCanvas() {
  scene_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::render(SceneRunner& runner) {
  if (!ok()) return;
  scene_->render(runner, pixels_);
  SDL_RenderFlush(renderer_);
}

SDL_Color OffscreenCanvas::pixel(int x, int y) {
  SDL_Color c{0, 0, 0, 0};
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c;
  if (renderer_) SDL_RenderFlush(renderer_);
  SDL_LockSurface(surface_);
  // The pitch counts bytes, so the row is found before the cast to 32-bit pixels. With a pitch of
  // 400, pixel (3, 2) starts at byte 2 * 400 + 3 * 4 = 812.
  auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value = reinterpret_cast<Uint32*>(row)[x];
  SDL_UnlockSurface(surface_);
  SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool OffscreenCanvas::savePng(const std::string& file, std::string* error) {
  if (!ok()) {
    if (error) *error = error_;
    return false;
  }
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, file.c_str()) != 0) return fail(error, "cannot write " + file);
  return true;
}

bool renderToPng(SceneRunner& runner, Size screen, const std::string& file, std::string* error) {
  auto& canvas = keptCanvas();
  // A canvas that failed is kept as well, so asking for the same size reports the same error until
  // it is released or another size is asked for.
  if (!canvas || canvas->pixels() != screen) canvas = std::make_unique<OffscreenCanvas>(screen);
  if (!canvas->ok()) {
    if (error) *error = canvas->error();
    return false;
  }
  canvas->render(runner);
  return canvas->savePng(file, error);
}

void releaseOffscreenCanvas() { keptCanvas().reset(); }

}  // namespace engine::sdl
