/*
 * Keeps the desktop's answers to the game's host calls as plain state: a banner flag, an exit
 * dialogue, an interstitial that goes from loaded to showing to closed, and a list of opened
 * links. define() binds each host method to a callback that changes this state; tick(), the
 * pointer handlers and key() then move it on, and draw() only reads it. The exit dialogue is asked
 * first for input and painted last, so what lies on top is what answers. Hit tests and drawing use
 * the same rectangle functions, so pointer positions must be in the units of the frame size passed
 * with them.
 */
#include "desktop/desktop_host.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "desktop/link_opener.h"
#include "engine/core/event.h"
#include "engine/sdl/pixel_font.h"

namespace desktop {
namespace {

using engine::Size;
using engine::Vec2;

// The right and bottom edges are left out: x 10 with width 5 takes 10 up to but not including 15,
// so rectangles that touch never share a point.
bool inside(SDL_Rect r, Vec2 p) {
  return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

// Text size in font pixels: three at the 640-wide design width.
int textScale(Size frame) { return std::max(1, int(std::lround(frame.width / 640.0f * 3))); }

void fill(SDL_Renderer* r, SDL_Rect rect, SDL_Color c) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r, &rect);
}

// The border grows inwards: width 2 on a 100 x 50 rectangle draws 100 x 50, then 98 x 48 one pixel
// further in.
void frameRect(SDL_Renderer* r, SDL_Rect rect, SDL_Color c, int width) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  for (int i = 0; i < width; ++i) {
    SDL_Rect inner{rect.x + i, rect.y + i, rect.w - 2 * i, rect.h - 2 * i};
    SDL_RenderDrawRect(r, &inner);
  }
}

void text(SDL_Renderer* r, int cx, int cy, int scale, std::string_view s, SDL_Color c) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  engine::sdl::drawTextCentred(r, cx, cy, scale, s);
}

}  // namespace

// define() reads the class names from settings_, so it runs after the move. Its callbacks hold
// `this`, so the host must stay at one address while they can be called.
DesktopHost::DesktopHost(Settings settings) : settings_(std::move(settings)) { define(); }

std::ostream& DesktopHost::out() const { return settings_.out ? *settings_.out : std::cout; }

void DesktopHost::define() {
  const std::string& app = settings_.appActivityClass;
  auto method = [](const std::string& cls, const char* name, const char* sig) {
    return engine::HostMethod{cls, name, sig};
  };
  host_.defineVoid(method(app, "showAddBanner", "()V"), [this] { banner_ = true; });
  host_.defineVoid(method(app, "hideAddBanner", "()V"), [this] { banner_ = false; });
  host_.defineVoid(method(app, "showExitDialogue", "()V"), [this] {
    exitDialogue_ = true;
    // Forgets a press begun before the dialogue came up, so its release can't count as a click on
    // a button.
    pressed_ = 0;
  });
  host_.defineVoid(method(app, "requestNewInterstitial", "()V"), [this] {
    // A stand-in ad is ready at once.
    interstitial_ = Interstitial::Loaded;
    // The last ad's "closed" answer would otherwise still be read as the answer for this one.
    closedAnswer_ = false;
  });
  // Asked many times a second: only a loaded ad goes up, once per request.
  host_.defineVoid(method(app, "showAdmobInterstitial", "()V"), [this] {
    if (interstitial_ != Interstitial::Loaded) return;
    interstitial_ = Interstitial::Showing;
    shownFor_ = 0;
    pressed_ = 0;
  });
  host_.defineBoolean(method(app, "isInterstialClosed", "()Z"), [this] { return closedAnswer_; });
  host_.defineVoidWithString(
      method(settings_.engineActivityClass, "openURL", "(Ljava/lang/String;)V"),
      [this](std::string_view link) { openLink(link); });
}

// Timeout, click and back key all end the ad here. The closed answer then stays true until the
// next request.
void DesktopHost::closeInterstitial() {
  if (interstitial_ != Interstitial::Showing) return;
  interstitial_ = Interstitial::Closed;
  pressed_ = 0;
  closedAnswer_ = true;
}

void DesktopHost::openLink(std::string_view link) {
  std::string l(link);
  // Recorded and printed first, so a link is kept even when no opener is set or it fails to start.
  links_.push_back(l);
  out() << "velmora: open link " << l << std::endl;
  if (settings_.opener.empty()) return;
  if (findProgram(settings_.opener).empty()) {
    out() << "velmora: (no " << settings_.opener << " here to open it)" << std::endl;
    return;
  }
  std::string error;
  if (!launchDetached(settings_.opener, l, &error)) out() << "velmora: " << error << std::endl;
}

void DesktopHost::tick(double seconds) {
  if (interstitial_ != Interstitial::Showing) return;
  shownFor_ += seconds;
  // Summed steps can fall just short: ten of 0.1 add up to slightly less than 1.0. The slack
  // closes the ad on that tick, not the next.
  if (shownFor_ >= settings_.interstitialSeconds - 1e-9) closeInterstitial();
}

// pressed_ holds where the press began: 1 yes, 2 no, 3 the ad, 0 nothing.
void DesktopHost::pointerDown(Vec2 p, Size frame) {
  if (exitDialogue_) {
    pressed_ = inside(yesRect(frame), p) ? 1 : inside(noRect(frame), p) ? 2 : 0;
  } else if (interstitial_ == Interstitial::Showing) {
    pressed_ = 3;
  }
}

void DesktopHost::pointerUp(Vec2 p, Size frame) {
  int pressed = std::exchange(pressed_, 0);
  if (exitDialogue_) {
    // A button answers when the click began and ended on it.
    if (pressed == 1 && inside(yesRect(frame), p)) {
      quit_ = true;
      exitDialogue_ = false;
    } else if (pressed == 2 && inside(noRect(frame), p)) {
      exitDialogue_ = false;
    }
  } else if (interstitial_ == Interstitial::Showing && pressed == 3) {
    // The ad has no button: a press and release anywhere closes it.
    closeInterstitial();
  }
}

void DesktopHost::key(int code) {
  if (exitDialogue_) {
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == 'y') {
      quit_ = true;
      exitDialogue_ = false;
    } else if (code == engine::kKeyBack || code == 'n') {
      // With the dialogue over an ad, back closes only the dialogue; a second back closes the ad.
      exitDialogue_ = false;
    }
  } else if (interstitial_ == Interstitial::Showing && code == engine::kKeyBack) {
    closeInterstitial();
  }
}

// 960 high gives a 50 px strip from y 910; a 192 high frame would give 10, raised to 12.
SDL_Rect DesktopHost::bannerRect(Size f) {
  // A phone banner is about 50 design points tall across the full width.
  int h = std::max(12, int(std::lround(f.height * 50 / 960)));
  return {0, int(f.height) - h, int(f.width), h};
}

SDL_Rect DesktopHost::dialogueRect(Size f) {
  int w = int(f.width * 0.8f), h = int(f.height * 0.25f);
  return {int(f.width - w) / 2, int(f.height - h) / 2, w, h};
}

// On 640 x 960 the dialogue is 512 x 240 at (64, 360), so this button is 153 x 60 at (116, 510),
// centred on the dialogue's first quarter.
SDL_Rect DesktopHost::yesRect(Size f) {
  SDL_Rect d = dialogueRect(f);
  int w = d.w * 3 / 10, h = d.h / 4;
  return {d.x + d.w / 4 - w / 2, d.y + d.h - h - d.h / 8, w, h};
}

SDL_Rect DesktopHost::noRect(Size f) {
  SDL_Rect d = dialogueRect(f), y = yesRect(f);
  return {d.x + d.w * 3 / 4 - y.w / 2, y.y, y.w, y.h};
}

void DesktopHost::draw(SDL_Renderer* r, Size f) const {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  int s = textScale(f);
  const SDL_Color light{240, 240, 245, 255};

  if (banner_) {
    // See-through, and it takes no input: the game's bottom buttons stay usable.
    SDL_Rect b = bannerRect(f);
    fill(r, b, {30, 30, 40, 200});
    fill(r, {b.x, b.y, b.w, std::max(1, s / 2)}, {250, 200, 60, 255});
    text(r, b.x + b.w / 2, b.y + b.h / 2, std::max(1, s * 2 / 3), "AD BANNER - DESKTOP STAND-IN",
         light);
  }

  if (interstitial_ == Interstitial::Showing) {
    fill(r, {0, 0, int(f.width), int(f.height)}, {20, 24, 48, 235});
    int cx = int(f.width) / 2, cy = int(f.height) / 2;
    text(r, cx, cy - 16 * s, s * 2, "INTERSTITIAL AD", {250, 200, 60, 255});
    text(r, cx, cy, s, "DESKTOP STAND-IN", light);
    // Rounded up, so 4.2 s left reads 5 and the count shows 0 only once the time is used up.
    int left = int(std::ceil(std::max(0.0, settings_.interstitialSeconds - shownFor_)));
    text(r, cx, cy + 14 * s, s, "CLICK TO CLOSE - CLOSES IN " + std::to_string(left) + " S", light);
  }

  if (exitDialogue_) {
    fill(r, {0, 0, int(f.width), int(f.height)}, {0, 0, 0, 140});
    SDL_Rect d = dialogueRect(f);
    fill(r, d, {245, 240, 250, 255});
    frameRect(r, d, {120, 60, 140, 255}, std::max(1, s / 2));
    text(r, d.x + d.w / 2, d.y + d.h / 3, s * 3 / 2 + 1, "QUIT VELMORA?", {60, 30, 70, 255});
    SDL_Rect yes = yesRect(f), no = noRect(f);
    fill(r, yes, pressed_ == 1 ? SDL_Color{150, 40, 90, 255} : SDL_Color{190, 60, 120, 255});
    fill(r, no, pressed_ == 2 ? SDL_Color{70, 70, 90, 255} : SDL_Color{110, 110, 130, 255});
    text(r, yes.x + yes.w / 2, yes.y + yes.h / 2, s, "YES", light);
    text(r, no.x + no.w / 2, no.y + no.h / 2, s, "NO", light);
  }
}

}  // namespace desktop
