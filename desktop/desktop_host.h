#pragma once
// The host app's stand-in on the desktop: what the phone's Java activity does
// for the game (ad banner, interstitial ad, exit dialogue, opening links),
// done by the front end with overlays drawn over the game, outside its code.
#include <SDL.h>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/function_host.h"
#include "engine/core/math.h"

namespace desktop {

class DesktopHost {
 public:
  struct Settings {
    std::string appActivityClass;
    std::string engineActivityClass;
    // The interstitial closes itself after this long on screen.
    double interstitialSeconds = 3;
    // Program that opens links; empty: links are only printed.
    std::string opener = "xdg-open";
    // Where "open link" lines go (standard output when null).
    std::ostream* out = nullptr;
  };
  enum class Interstitial { None, Loaded, Showing, Closed };

  explicit DesktopHost(Settings settings);

  // What the game calls: every method the game uses, at the configured class paths.
  engine::FunctionHost& bridge() { return host_; }

  bool bannerShown() const { return banner_; }
  Interstitial interstitial() const { return interstitial_; }
  // What "isInterstialClosed" answers: true from closing until the next request.
  bool interstitialClosed() const { return closedAnswer_; }
  bool exitDialogueShown() const { return exitDialogue_; }
  // While an overlay is up, input goes to it instead of the game.
  bool overlayUp() const { return exitDialogue_ || interstitial_ == Interstitial::Showing; }
  bool quitRequested() const { return quit_; }
  const std::vector<std::string>& openedLinks() const { return links_; }

  // Time on screen for the self-closing interstitial; the front end calls it once a frame.
  void tick(double seconds);
  // Pointer and keys while an overlay is up, at frame pixels.
  void pointerDown(engine::Vec2 pixel, engine::Size frame);
  void pointerUp(engine::Vec2 pixel, engine::Size frame);
  // Engine key codes: back (6) closes the interstitial or answers no; Return or 'y'
  // answers yes, 'n' no.
  void key(int keyCode);

  void draw(SDL_Renderer* renderer, engine::Size frame) const;

  // Layout in frame pixels.
  static SDL_Rect bannerRect(engine::Size frame);
  static SDL_Rect dialogueRect(engine::Size frame);
  static SDL_Rect yesRect(engine::Size frame);
  static SDL_Rect noRect(engine::Size frame);

 private:
  void define();
  void closeInterstitial();
  void openLink(std::string_view link);
  std::ostream& out() const;

  Settings settings_;
  engine::FunctionHost host_;
  bool banner_ = false;
  Interstitial interstitial_ = Interstitial::None;
  double shownFor_ = 0;
  bool closedAnswer_ = false;
  bool exitDialogue_ = false;
  bool quit_ = false;
  int pressed_ = 0;  // 0 none, 1 yes, 2 no, 3 the interstitial
  std::vector<std::string> links_;
};

}  // namespace desktop
