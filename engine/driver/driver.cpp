/*
 * Boots and steps a game inside one EngineContext, feeds it touches and keys, and turns what it
 * does into trace events. The constructor ties the log sink and the audio, scene and host
 * callbacks to record, which stamps an event with the frame count, passes it to onEvent and then
 * stores it; readers such as sounds and logLines filter that store. Touches and keys are queued on
 * the runner and followed by one frame, so the game has had a frame to react when the call
 * returns. The log sink and the view factory are process-wide, which is why the destructor
 * restores the one and clears the other.
 */
#include "engine/driver/driver.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/emitter.h"
#include "engine/core/function_host.h"
#include "engine/core/random.h"
#include "engine/core/scene_runner.h"
#include "engine/core/scroll_panel.h"
#include "engine/core/sprite.h"
#include "engine/driver/trace_hooks.h"

#ifndef VELMORA_RESOURCES_DIR
#define VELMORA_RESOURCES_DIR "Resources"
#endif
#ifndef VELMORA_GENERATED_RESOURCES_DIR
#define VELMORA_GENERATED_RESOURCES_DIR "generated-resources"
#endif
#ifndef VELMORA_APP_ACTIVITY_CLASS
#define VELMORA_APP_ACTIVITY_CLASS "com/velmora/salon/AppActivity"
#endif
#ifndef VELMORA_ENGINE_ACTIVITY_CLASS
#define VELMORA_ENGINE_ACTIVITY_CLASS "com/velmora/engine/EngineActivity"
#endif

namespace engine {
namespace {

// Shared by defineGameHost and setInterstitialClosed, so that a later answer replaces the one
// given at the start.
constexpr HostMethod kInterstitialClosed{VELMORA_APP_ACTIVITY_CLASS, "isInterstialClosed", "()Z"};

// Every host method the game calls, all answering as a host that does nothing would.
void defineGameHost(FunctionHost& host, bool interstitialClosed) {
  for (const char* name : {"showExitDialogue", "showAddBanner", "hideAddBanner",
                           "requestNewInterstitial", "showAdmobInterstitial"})
    host.defineVoid({VELMORA_APP_ACTIVITY_CLASS, name, "()V"}, [] {});
  host.setBooleanAnswer(kInterstitialClosed, interstitialClosed);
  host.defineVoidWithString({VELMORA_ENGINE_ACTIVITY_CLASS, "openURL", "(Ljava/lang/String;)V"},
                            [](std::string_view) {});
}

// Pre-order: a node is visited before its children, and depth grows by one per level. dump relies
// on this to print a parent above its indented children.
void walkTree(Node* node, int depth, const std::function<void(Node*, int)>& visit) {
  visit(node, depth);
  for (Node* child : node->sortedChildren()) walkTree(child, depth + 1, visit);
}

}  // namespace

// Members are destroyed in reverse order, so the observing bridge goes before the own host it
// forwards to. The context stands above both and would outlive them, so the destructor resets it
// by hand first.
struct Driver::Impl {
  std::function<void()> createApplication;
  DriverOptions options;
  std::unique_ptr<EngineContext> context;
  std::unique_ptr<FunctionHost> ownHost;
  std::unique_ptr<ObservedHostBridge> observedHost;
  LogSink previousSink;
  Application* app = nullptr;
  // True only when the creation hook brought a new application; one that existed before boot is
  // not deleted here.
  bool ownsApp = false;
  bool booted = false;
};

Driver::Driver(std::function<void()> createApplication, DriverOptions options)
    : impl_(std::make_unique<Impl>()), trace_(options.keptEvents) {
  Impl& d = *impl_;
  d.createApplication = std::move(createApplication);
  d.options = std::move(options);

  // The log sink first, so that nothing the context says on its way up is lost.
  d.previousSink = setLogSink([this](const LogLine& line) {
    record("log", line.tag + " " + line.text);
    if (impl_->options.echoLog && impl_->previousSink) impl_->previousSink(line);
  });

  d.context = std::make_unique<EngineContext>();
  EngineContext& ctx = *d.context;
  // Roots given in the options replace the two defaults; they are not added to them.
  ctx.resources.setSearchRoots(
      d.options.resourceRoots.empty()
          ? std::vector<std::string>{VELMORA_RESOURCES_DIR, VELMORA_GENERATED_RESOURCES_DIR}
          : d.options.resourceRoots);

  HostBridge* host = d.options.host;
  if (!host) {
    d.ownHost = std::make_unique<FunctionHost>();
    defineGameHost(*d.ownHost, d.options.interstitialClosed);
    host = d.ownHost.get();
  }
  // This callback holds a raw this, which stays valid because Driver can be neither copied nor
  // moved.
  TraceEmit emit = [this](const std::string& kind, const std::string& detail) {
    record(kind, detail);
  };
  // The context only ever sees the observing wrapper, so calls are recorded alike for the own host
  // and for one from the options. A host from the options is borrowed: the driver does not delete
  // it, and it must live as long as the driver.
  d.observedHost = traceHost(*host, emit);
  ctx.setHost(d.observedHost.get());
  traceContext(ctx, emit);

  Size screen = d.options.screen;
  // The screen size is captured by value, so the factory does not depend on the driver's options.
  View::setFactory([screen](const std::string& name) { return new View(name, screen); });
  seedRandom(d.options.seed);
}

Driver::~Driver() {
  Impl& d = *impl_;
  // Scenes go first, while the application and the whole context still exist.
  ReleasePool::instance().drain();
  d.context->runner.shutdown();
  ReleasePool::instance().drain();
  // The application goes after the scenes that may use it and before the context, which its
  // destructor may still need.
  if (d.ownsApp) delete d.app;
  d.context.reset();
  ReleasePool::instance().drain();
  View::setFactory({});
  // Restored last, so that lines logged during the teardown above still reach record. By then the
  // context pointer is null, and they are stamped with frame 0.
  setLogSink(std::move(d.previousSink));
}

EngineContext& Driver::context() { return *impl_->context; }
const DriverOptions& Driver::options() const { return impl_->options; }
bool Driver::booted() const { return impl_->booted; }
Application* Driver::application() const { return impl_->app; }

bool Driver::boot() {
  Impl& d = *impl_;
  if (d.booted) return d.app != nullptr;
  // Set before the hook runs, so a boot call made from inside it returns at once instead of
  // starting over.
  d.booted = true;
  // Comparing the instance before and after the hook tells whether the hook made the application,
  // and so who deletes it.
  Application* before = Application::getInstance();
  if (d.createApplication) d.createApplication();
  d.app = Application::getInstance();
  d.ownsApp = d.app && d.app != before;
  if (!d.app) return false;
  d.app->initGLContextAttrs();
  bool launched = d.app->applicationDidFinishLaunching();
  // This frame runs even when launching reported failure; the caller still gets the launch result.
  frames(1);
  return launched;
}

void Driver::frames(int n) {
  for (int i = 0; i < n; ++i) impl_->context->runner.mainLoop();
}

void Driver::run(double seconds) {
  double interval = impl_->context->runner.getAnimationInterval();
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(seconds > 0) || !(interval > 0)) return;
  // A small allowance keeps 0.5 s at 1/60 s from becoming 31 frames.
  double n = std::ceil(seconds / interval - 1e-6);
  // More frames than an int counts is refused by the script; held to it here.
  frames(n < double(std::numeric_limits<int>::max()) ? static_cast<int>(n)
                                                     : std::numeric_limits<int>::max());
}

bool Driver::runUntilScene(const std::string& sceneName, double maxSeconds) {
  double interval = impl_->context->runner.getAnimationInterval();
  long limit = interval > 0 ? static_cast<long>(std::ceil(maxSeconds / interval - 1e-6)) : 0;
  // The name is checked before each frame, so a scene that already runs costs no frame. At 1/60 s
  // the default 30 s allows 1800 frames; with an interval of zero no frame runs and the answer is
  // for the present scene.
  for (long i = 0; i < limit && runningSceneName() != sceneName; ++i) frames(1);
  return runningSceneName() == sceneName;
}

Vec2 Driver::designToView(Vec2 p) const {
  if (View* view = impl_->context->runner.getView()) return view->designToView(p);
  // No view yet: the design space is the screen, y flipped.
  return {p.x, impl_->options.screen.height - p.y};
}

void Driver::touch(TouchPhase phase, Vec2 p, int finger) {
  // As a device's touch screen would report it.
  impl_->context->runner.queueTouch(phase, finger, View::touchPixel(designToView(p)));
  frames(1);
}

void Driver::tap(Vec2 p, int finger) {
  down(p, finger);
  up(p, finger);
}

void Driver::drag(Vec2 from, Vec2 to, int moves, int finger) {
  down(from, finger);
  for (int i = 0; i < moves; ++i) {  // never past `moves`, which may be the largest int
    // The fraction ends at exactly 1, so the last move is at the end point: from x 0 to 100 in 4
    // moves gives 25, 50, 75, 100. With 0 moves the loop is skipped, nothing is divided by zero,
    // and the finger lifts at the end point straight away.
    float t = static_cast<float>(i + 1) / static_cast<float>(moves);
    move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, finger);
  }
  up(to, finger);
}

void Driver::key(int keyCode) {
  // Press and release are both queued before the single frame, unlike tap, where a frame runs
  // between down and up.
  impl_->context->runner.queueKey(keyCode, true);
  impl_->context->runner.queueKey(keyCode, false);
  frames(1);
}

void Driver::background() {
  // Without an application, as before boot, this does nothing.
  if (impl_->app) enterBackground(*impl_->app);
}

void Driver::foreground() {
  if (impl_->app) enterForeground(*impl_->app);
}

FunctionHost* Driver::functionHost() { return impl_->ownHost.get(); }

void Driver::setInterstitialClosed(bool closed) {
  if (impl_->ownHost) impl_->ownHost->setBooleanAnswer(kInterstitialClosed, closed);
}

size_t Driver::removeHostMethod(const std::string& method) {
  return impl_->ownHost ? impl_->ownHost->removeNamed(method) : 0;
}

Scene* Driver::runningScene() const { return impl_->context->runner.getRunningScene(); }

std::string Driver::runningSceneName() const {
  Scene* s = runningScene();
  // No running scene reads as an empty name.
  return s ? s->sceneName() : std::string();
}

void Driver::walk(const std::function<void(Node*, int)>& visit) const {
  if (Scene* s = runningScene()) walkTree(s, 0, visit);
}

std::vector<Node*> Driver::findAll(const std::string& picturePath) const {
  std::vector<Node*> found;
  walk([&](Node* node, int) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    // The path must equal the sprite's own picture path exactly; sprites without a picture are
    // passed over.
    if (sprite && sprite->hasPicture() && sprite->picturePath() == picturePath)
      found.push_back(node);
  });
  return found;
}

Node* Driver::find(const std::string& picturePath) const {
  auto all = findAll(picturePath);
  return all.empty() ? nullptr : all.front();
}

namespace {
std::vector<std::string> details(const RecentEvents<TraceEvent>& trace,
                                 std::initializer_list<std::string_view> kinds) {
  std::vector<std::string> out;
  // Events are the outer loop, so several kinds come out in the order they happened: one-shot and
  // looped sounds stay interleaved instead of being grouped by kind.
  for (const auto& e : trace)
    for (auto k : kinds)
      if (e.kind == k) out.push_back(e.detail);
  return out;
}
}  // namespace

std::vector<std::string> Driver::sounds() const { return details(trace_, {"sound", "sound-loop"}); }
std::vector<std::string> Driver::stoppedSounds() const { return details(trace_, {"sound-stop"}); }
std::vector<std::string> Driver::music() const { return details(trace_, {"music"}); }
std::vector<std::string> Driver::hostCalls() const { return details(trace_, {"host"}); }
std::vector<std::string> Driver::missingHostCalls() const {
  return details(trace_, {"host-missing"});
}
std::vector<std::string> Driver::logLines() const { return details(trace_, {"log"}); }
void Driver::clearRecords() { trace_.clear(); }

std::string Driver::dump() const {
  std::string out;
  walk([&](Node* node, int depth) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += describeNode(node);
    out += '\n';
  });
  return out;
}

unsigned long Driver::frame() const { return impl_->context->runner.frameCount(); }

void Driver::record(std::string kind, std::string detail) {
  // The context may be gone while the destructor logs its last lines.
  unsigned long frame = impl_->context && hasContext() ? impl_->context->runner.frameCount() : 0;
  TraceEvent event{frame, std::move(kind), traceDetail(detail)};
  // The listener is called before the event is stored, so reading trace() from inside onEvent does
  // not show it yet. The event is moved away afterwards, hence this order.
  if (impl_->options.onEvent) impl_->options.onEvent(event);
  trace_.push(std::move(event));
}

std::string formatTraceNumber(double value) {
  if (!std::isfinite(value)) return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
  char buf[64];
  // Rounding first sends halves away from zero: 0.125 becomes 0.13, where printf alone would give
  // 0.12 for that exact tie.
  std::snprintf(buf, sizeof buf, "%.2f", std::round(value * 100) / 100);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // The two fixed decimals guarantee a point, which stops the zero stripping before the whole
  // part: 100.00 becomes "100." and then "100", not "1".
  if (s.back() == '.') s.pop_back();
  // A small negative value ends up here: -0.004 rounds to negative zero, prints as "-0.00" and is
  // stripped to "-0".
  if (s == "-0") s = "0";
  return s;
}

std::string formatTraceEvent(const TraceEvent& event) {
  std::string line = std::to_string(event.frame) + " " + event.kind;
  if (!event.detail.empty()) line += " " + event.detail;
  return line;
}

std::string describeNode(const Node* node) {
  auto n = [](double v) { return formatTraceNumber(v); };
  auto pair = [&n](double a, double b) { return n(a) + "," + n(b); };
  std::string head;
  Size size = node->getContentSize();
  if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
    head = sprite->hasPicture() ? sprite->picturePath()
                                : "box " + n(size.width) + "x" + n(size.height);
  } else {
    head = node->describeKind();
  }
  Vec2 pos = node->getPosition();
  // A position is given in the parent's space, so the parent does the conversion; a node without a
  // parent, such as the scene, keeps its own position.
  Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(pos) : pos;
  Vec2 anchor = node->getAnchorPoint();
  std::string line = head + " pos=" + pair(pos.x, pos.y) + " world=" + pair(world.x, world.y) +
                     " z=" + std::to_string(node->getLocalZOrder()) +
                     " visible=" + (node->isVisible() ? "1" : "0") +
                     " opacity=" + std::to_string(node->getOpacity()) +
                     " scale=" + pair(node->getScaleX(), node->getScaleY()) +
                     " rot=" + n(node->getRotation()) + " tag=" + std::to_string(node->getTag()) +
                     " size=" + pair(size.width, size.height) +
                     " anchor=" + pair(anchor.x, anchor.y);
  if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
    std::string flip =
        std::string(sprite->isFlippedX() ? "x" : "") + (sprite->isFlippedY() ? "y" : "");
    if (!flip.empty()) line += " flip=" + flip;
  }
  if (Color3B c = node->getColor(); c != Color3B{}) {
    line += " color=" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  }
  if (auto* emitter = dynamic_cast<const Emitter*>(node)) {
    line +=
        " file=" + emitter->descriptionPath() + " emitting=" + (emitter->isActive() ? "1" : "0");
  } else if (auto* panel = dynamic_cast<const ScrollPanel*>(node)) {
    Size inner = panel->getInnerContainerSize();
    // A panel without an inner container reports a zero offset instead of following a null
    // pointer.
    Vec2 offset = panel->getInnerContainer() ? panel->getInnerContainer()->getPosition() : Vec2{};
    line +=
        std::string(" direction=") +
        (panel->getDirection() == ScrollPanel::Direction::Vertical ? "vertical" : "horizontal") +
        " view=" + pair(size.width, size.height) + " inner=" + pair(inner.width, inner.height) +
        " offset=" + pair(offset.x, offset.y);
  }
  return line;
}

}  // namespace engine
