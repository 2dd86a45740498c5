#pragma once
// Particle emitters from particle-description property lists.
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "node.h"
#include "texture_cache.h"

namespace engine {

// Values of one particle description, by its property-list keys.
struct EmitterDescription {
  // A maxParticles beyond this is no count at all: it keeps its default.
  static constexpr int kMostParticles = 100000;
  // What one emitter may cost, so that any description can be drawn (even in
  // software) and simulated every frame. The game's own effects stay far
  // below: at most 220 particles, 76 points across, living 0.25 s or more.
  // A value past a bound is taken at the bound.
  static constexpr int kMostLiveParticles = 1000;
  static constexpr float kLargestParticleSize = 128;  // sizes and their variances
  // With the count, bounds births (and deaths) to 20000 a second.
  static constexpr float kShortestLifespan = 0.05f;
  // What its particles may cover at once, each at its largest (square points,
  // some six screens): the count is lowered to fit. Four times the game's
  // largest effect, 160 sparkles up to 76 points across.
  static constexpr float kMostParticleArea = 4'000'000;
  // The most live particles a description of these sizes may have.
  int mostLiveParticles() const;
  float duration = -1;  // -1: emits forever
  int maxParticles = 0;
  float lifespan = 1, lifespanVariance = 0;
  float angle = 90, angleVariance = 0;
  float speed = 0, speedVariance = 0;
  Vec2 gravity;
  float radialAccel = 0, radialAccelVariance = 0;
  float tangentialAccel = 0, tangentialAccelVariance = 0;
  Vec2 sourcePositionVariance;
  float startSize = 10, startSizeVariance = 0;
  float finishSize = -1, finishSizeVariance = 0;  // -1: keep the start size
  float startSpin = 0, startSpinVariance = 0, finishSpin = 0, finishSpinVariance = 0;
  float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
  float finishColor[4] = {1, 1, 1, 0}, finishColorVariance[4] = {0, 0, 0, 0};
  int blendSource = 770, blendDestination = 771;  // GL blend factors
  std::string textureFileName;
  float emissionRate() const { return lifespan > 0 ? maxParticles / lifespan : 0; }
};

// Parses an XML property list of a particle description. Returns nullopt
// when it is not one (malformed XML, no <dict>); `error` explains why. A value
// of the wrong type or out of range keeps its default, and one past what an
// emitter may cost is taken at that bound; either adds a line naming the key
// to `warnings`.
std::optional<EmitterDescription> parseEmitterDescription(
    const std::string& xml, std::string* error, std::vector<std::string>* warnings = nullptr);

// Particle descriptions by path, each read and checked once a run, so that a
// bad one is reported once however many emitters it makes.
class EmitterDescriptions {
 public:
  // Ours are a few KB; a larger file is refused unread, so that reading it
  // cannot stall or exhaust memory.
  static constexpr uintmax_t kLargestDescriptionBytes = 256 * 1024;

  explicit EmitterDescriptions(ResourceLocator& locator) : locator_(locator) {}
  // Null when the description is missing or unusable.
  const EmitterDescription* get(const std::string& path);
  void clear() { loaded_.clear(); }

 private:
  ResourceLocator& locator_;
  std::map<std::string, std::optional<EmitterDescription>> loaded_;
};

class Emitter : public Node {
 public:
  struct Particle {
    Vec2 pos, dir;
    float radialAccel, tangentialAccel;
    float size, sizeDelta;
    float rotation, rotationDelta;
    float color[4], colorDelta[4];
    float life;
  };

  // A missing or malformed description logs one line and gives an emitter that shows nothing.
  static Emitter* create(const std::string& descriptionPath);
  bool isValid() const { return valid_; }
  const EmitterDescription& description() const { return desc_; }
  const std::string& descriptionPath() const { return path_; }
  const Texture* texture() const { return texture_; }

  // Stops emitting; live particles finish their lives.
  void stopSystem();
  // Starts again from the beginning of the description.
  void resetSystem();
  bool isActive() const { return active_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Particles born since the emitter was made.
  size_t particlesEmitted() const { return emitted_; }

  void update(float dt) override;
  void onEnter() override;
  std::string describeKind() const override { return "emitter"; }

 private:
  void emitOne();
  float random11();

  std::string path_;
  EmitterDescription desc_;
  const Texture* texture_ = nullptr;
  bool valid_ = false;
  bool active_ = false;
  float elapsed_ = 0, emitCounter_ = 0;
  std::vector<Particle> particles_;
  size_t emitted_ = 0;
  std::minstd_rand rng_{12345};
};

}  // namespace engine
