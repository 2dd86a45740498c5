#pragma once
// Frames as PNG files: from a window's renderer, or drawn off-screen with the
// software renderer (no display, no GPU), which is what headless runs use.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "scene_renderer.h"

namespace engine {
class SceneRunner;
}

namespace engine::sdl {

// Saves what `renderer` holds now (call it before presenting).
bool saveRendererToPng(SDL_Renderer* renderer, const std::string& file, std::string* error);

// An off-screen surface with a software renderer and a scene renderer on it.
class OffscreenCanvas {
 public:
  explicit OffscreenCanvas(Size pixels);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool ok() const { return scene_ != nullptr; }
  const std::string& error() const { return error_; }
  Size pixels() const { return pixels_; }
  SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SceneRenderer& scene() { return *scene_; }

  // Draws the runner's scene(s) over the whole canvas.
  void render(SceneRunner& runner);
  // The canvas pixel at (x, y), top-left origin; flushes pending drawing first.
  SDL_Color pixel(int x, int y);
  bool savePng(const std::string& file, std::string* error);

 private:
  Size pixels_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::string error_;
};

// Draws the runner's current frame at `screen` pixels off-screen and writes it
// to `file`. The canvas and its textures are kept for the next call of the
// same size.
bool renderToPng(SceneRunner& runner, Size screen, const std::string& file, std::string* error);
// Drops the kept canvas (pictures changed on disk, or before SDL shuts down).
void releaseOffscreenCanvas();

}  // namespace engine::sdl
