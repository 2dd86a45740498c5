#pragma once
// Drives the real game headless: boots an application, steps frames at the
// frame interval, injects touches (in design points, through the view's own
// conversion) and keys, and records what the game did: every event goes to
// onEvent as it happens, and the latest ones are kept for reading back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/host_bridge.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/recent_events.h"

namespace engine {

class FunctionHost;

// One event seen by the driver, in the trace's terms.
struct TraceEvent {
  unsigned long frame;  // runner().frameCount() when it happened: frames completed so far
  std::string kind;     // scene, fade, sound, sound-loop, sound-stop, sound-stop-all, music,
                        // music-stop, host, host-missing, log
  std::string detail;   // e.g. the scene name, the sound path, "TAG TEXT" for log; line breaks
                        // are written as \n so that one event stays one line
  bool operator==(const TraceEvent&) const = default;
};

// Events the records keep by default: more than the longest test reads back
// (one whole road, title to showcase and back, makes about 9,000).
inline constexpr size_t kKeptTraceEvents = 16384;

struct DriverOptions {
  Size screen{640, 960};  // emulated screen in pixels
  uint32_t seed = 1;
  // Roots searched for resources, in order; empty = the build's defaults.
  std::vector<std::string> resourceRoots;
  // The host the game talks to; null = the driver's own in-process host,
  // which has every method the game calls.
  HostBridge* host = nullptr;
  // What the driver's own host answers to "isInterstialClosed" at first.
  bool interstitialClosed = false;
  // Also hand log lines to the sink that was set before the driver (stderr by default).
  bool echoLog = false;
  // Gets every event as it happens, from the driver's construction on.
  std::function<void(const TraceEvent&)> onEvent;
  // How many of the latest events the records below keep; 0 keeps none, for
  // a reader that takes them all through onEvent.
  size_t keptEvents = kKeptTraceEvents;
};

class Driver {
 public:
  // createApplication runs the game's initialisation hook, which creates the
  // application object with new; the driver deletes it on destruction.
  explicit Driver(std::function<void()> createApplication, DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  EngineContext& context();
  const DriverOptions& options() const;
  // Runs the hook, the GL attributes hook and launching finished, then one
  // frame. False when no application was made or launching failed. Only the
  // first call does anything.
  bool boot();
  bool booted() const;
  Application* application() const;

  void frames(int n);
  void run(double seconds);  // whole frames at the frame interval, rounded up
  // Steps until a scene of that name runs (false after maxSeconds).
  bool runUntilScene(const std::string& sceneName, double maxSeconds = 30);

  // Touch events at design points; each is followed by one frame. They reach
  // the game at the nearest whole pixel of the screen, as a device reports them.
  void touch(TouchPhase phase, Vec2 p, int finger = 0);
  void down(Vec2 p, int finger = 0) { touch(TouchPhase::Began, p, finger); }
  void move(Vec2 p, int finger = 0) { touch(TouchPhase::Moved, p, finger); }
  void up(Vec2 p, int finger = 0) { touch(TouchPhase::Ended, p, finger); }
  void cancel(Vec2 p, int finger = 0) { touch(TouchPhase::Cancelled, p, finger); }
  // A finger is one touch id: two fingers down at once are two touches.
  void tap(Vec2 p, int finger = 0);                          // down, one frame, up, one frame
  void drag(Vec2 from, Vec2 to, int moves, int finger = 0);  // down, `moves` moves, up
  void key(int keyCode);                                     // press and release, then one frame
  // The app leaves the foreground (every touch still down is cancelled for the game, as a
  // phone's system does), and returns.
  void background();
  void foreground();
  // Where a design point lies on the emulated screen (pixels, top-left origin).
  Vec2 designToView(Vec2 p) const;

  // The in-process host (null when a host was given in the options).
  FunctionHost* functionHost();
  // What "isInterstialClosed" answers from now on (defines it again if removed).
  void setInterstitialClosed(bool closed);
  // The host lacks every method of this name from now on. Returns how many
  // there were; nothing happens with a host given in the options.
  size_t removeHostMethod(const std::string& method);

  Scene* runningScene() const;
  std::string runningSceneName() const;
  // The running scene's first layer, cast to the game's class.
  template <class T>
  T* scene() const {
    Scene* s = runningScene();
    if (!s || s->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(s->getChildren().front());
  }

  // Nodes of the running scene (depth first, draw order) showing this picture.
  std::vector<Node*> findAll(const std::string& picturePath) const;
  Node* find(const std::string& picturePath) const;  // first, or null
  // The running scene first (depth 0), then each node's children in draw order.
  void walk(const std::function<void(Node*, int depth)>& visit) const;

  // Records, in order: of the events since the last clearRecords, the latest
  // keptEvents (droppedEvents() tells how many older ones are no longer kept).
  std::vector<TraceEvent> trace() const { return trace_.toVector(); }
  std::vector<std::string> sounds() const;         // effect paths (one-shot and looped)
  std::vector<std::string> stoppedSounds() const;  // paths of effects stopped one by one
  std::vector<std::string> music() const;          // music paths started
  std::vector<std::string> hostCalls() const;      // "METHOD" or "METHOD ARG", found only
  std::vector<std::string> missingHostCalls() const;
  std::vector<std::string> logLines() const;  // "TAG TEXT"
  void clearRecords();
  size_t droppedEvents() const { return trace_.dropped(); }

  // The running scene's node tree in the trace's dump format: one line a
  // node, two spaces of indentation per level, each line ending in '\n'.
  std::string dump() const;
  unsigned long frame() const;

 private:
  void record(std::string kind, std::string detail);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  RecentEvents<TraceEvent> trace_;
};

// Formats a node the way the trace's dump does (without indentation):
// HEAD pos=X,Y world=X,Y z=Z visible=0|1 opacity=O scale=SX,SY rot=R tag=T
//      size=W,H anchor=AX,AY [flip=x|y|xy] [color=R,G,B] [KIND...]
// HEAD is the picture path, "box WxH" for a sprite without a picture, or the
// node's describeKind(). world is where the anchor point lies in the scene.
// flip and color only appear when not the default (unflipped, white). KIND is
// for an emitter "file=PATH emitting=0|1", for a scrolling panel
// "direction=vertical|horizontal view=W,H inner=W,H offset=X,Y".
std::string describeNode(const Node* node);

// Numbers in the trace: rounded to two decimals, trailing zeros and a bare
// point dropped, no exponent, never "-0" (12, 0.5, -3.25, 266.46).
std::string formatTraceNumber(double value);

// "FRAME KIND DETAIL" (or "FRAME KIND" when the detail is empty).
std::string formatTraceEvent(const TraceEvent& event);

}  // namespace engine
