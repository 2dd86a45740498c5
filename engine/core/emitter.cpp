#include "emitter.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "engine.h"
#include "log.h"

namespace engine {
namespace {

// Just enough of the XML property-list format for particle descriptions: one
// top-level <dict> of <key> followed by <real>, <integer>, <string>, <true/> or <false/>.
class PlistReader {
 public:
  explicit PlistReader(const std::string& text) : s_(text) {}

  bool read(std::map<std::string, std::string>& out, std::string* error) {
    if (!skipTo("<dict>")) return fail(error, "no <dict>");
    while (true) {
      skipSpaceAndComments();
      if (startsWith("</dict>")) return true;
      std::string key;
      if (!element("key", key))
        return fail(error, "expected <key> at offset " + std::to_string(pos_));
      skipSpaceAndComments();
      std::string value;
      if (startsWith("<true/>")) {
        pos_ += 7;
        value = "1";
      } else if (startsWith("<false/>")) {
        pos_ += 8;
        value = "0";
      } else if (!(element("real", value) || element("integer", value) ||
                   element("string", value))) {
        if (startsWith("<dict") || startsWith("<array") || startsWith("<data")) {
          if (!skipNested()) return fail(error, "unterminated value for key " + key);
          continue;
        }
        return fail(error, "unsupported value for key " + key);
      }
      out[key] = value;
    }
  }

 private:
  static bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
  }
  bool startsWith(const char* p) const { return s_.compare(pos_, std::strlen(p), p) == 0; }
  bool skipTo(const char* p) {
    size_t at = s_.find(p, pos_);
    if (at == std::string::npos) return false;
    pos_ = at + std::strlen(p);
    return true;
  }
  void skipSpaceAndComments() {
    while (pos_ < s_.size()) {
      if (std::isspace(static_cast<unsigned char>(s_[pos_]))) {
        ++pos_;
      } else if (startsWith("<!--")) {
        if (!skipTo("-->")) pos_ = s_.size();
      } else {
        break;
      }
    }
  }
  bool element(const std::string& name, std::string& value) {
    std::string open = "<" + name + ">", close = "</" + name + ">";
    if (s_.compare(pos_, open.size(), open) != 0) {
      std::string empty = "<" + name + "/>";
      if (s_.compare(pos_, empty.size(), empty) == 0) {
        pos_ += empty.size();
        value.clear();
        return true;
      }
      return false;
    }
    size_t end = s_.find(close, pos_ + open.size());
    if (end == std::string::npos) return false;
    value = s_.substr(pos_ + open.size(), end - pos_ - open.size());
    pos_ = end + close.size();
    return true;
  }
  bool skipNested() {
    // Skip one <dict>/<array>/<data> element with its content.
    size_t gt = s_.find('>', pos_);
    if (gt == std::string::npos) return false;
    if (s_[gt - 1] == '/') {
      pos_ = gt + 1;
      return true;
    }
    std::string tag = s_.substr(pos_ + 1, gt - pos_ - 1);
    std::string close = "</" + tag + ">";
    size_t end = s_.find(close, gt);
    if (end == std::string::npos) return false;
    pos_ = end + close.size();
    return true;
  }

  const std::string& s_;
  size_t pos_ = 0;
};

}  // namespace

std::optional<EmitterDescription> parseEmitterDescription(const std::string& xml,
                                                          std::string* error) {
  std::map<std::string, std::string> kv;
  if (!PlistReader(xml).read(kv, error)) return std::nullopt;
  EmitterDescription d;
  bool bad = false;
  auto num = [&](const char* key, float& out) {
    auto it = kv.find(key);
    if (it == kv.end()) return;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    if (end == it->second.c_str() || !std::isfinite(v)) {
      bad = true;
      if (error) *error = std::string("not a number: ") + key;
      return;
    }
    out = v;
  };
  float maxParticles = 0, blendSrc = 770, blendDst = 771;
  // Each number of the description and where it goes.
  const std::pair<const char*, float*> numbers[] = {
      {"duration", &d.duration},
      {"maxParticles", &maxParticles},
      {"particleLifespan", &d.lifespan},
      {"particleLifespanVariance", &d.lifespanVariance},
      {"angle", &d.angle},
      {"angleVariance", &d.angleVariance},
      {"speed", &d.speed},
      {"speedVariance", &d.speedVariance},
      {"gravityx", &d.gravity.x},
      {"gravityy", &d.gravity.y},
      {"radialAcceleration", &d.radialAccel},
      {"radialAccelVariance", &d.radialAccelVariance},
      {"tangentialAcceleration", &d.tangentialAccel},
      {"tangentialAccelVariance", &d.tangentialAccelVariance},
      {"sourcePositionVariancex", &d.sourcePositionVariance.x},
      {"sourcePositionVariancey", &d.sourcePositionVariance.y},
      {"startParticleSize", &d.startSize},
      {"startParticleSizeVariance", &d.startSizeVariance},
      {"finishParticleSize", &d.finishSize},
      {"FinishParticleSizeVariance", &d.finishSizeVariance},  // both spellings occur
      {"finishParticleSizeVariance", &d.finishSizeVariance},
      {"rotationStart", &d.startSpin},
      {"rotationStartVariance", &d.startSpinVariance},
      {"rotationEnd", &d.finishSpin},
      {"rotationEndVariance", &d.finishSpinVariance},
      {"blendFuncSource", &blendSrc},
      {"blendFuncDestination", &blendDst},
  };
  for (const auto& [key, target] : numbers) num(key, *target);
  static const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
  for (int i = 0; i < 4; ++i) {
    std::string c = channels[i];
    num(("startColor" + c).c_str(), d.startColor[i]);
    num(("startColorVariance" + c).c_str(), d.startColorVariance[i]);
    num(("finishColor" + c).c_str(), d.finishColor[i]);
    num(("finishColorVariance" + c).c_str(), d.finishColorVariance[i]);
  }
  if (bad) return std::nullopt;
  if (maxParticles < 0 || maxParticles > 100000) {
    if (error) *error = "maxParticles out of range";
    return std::nullopt;
  }
  d.maxParticles = int(maxParticles);
  d.blendSource = int(blendSrc);
  d.blendDestination = int(blendDst);
  auto tex = kv.find("textureFileName");
  if (tex != kv.end()) d.textureFileName = tex->second;
  return d;
}

Emitter* Emitter::create(const std::string& descriptionPath) {
  Emitter* e = makeNode<Emitter>();
  e->path_ = descriptionPath;
  e->setContentSize({0, 0});
  std::string why;
  std::optional<std::string> full = context().resources.resolve(descriptionPath);
  std::optional<EmitterDescription> desc;
  if (!full) {
    why = "file not found";
  } else {
    std::ifstream in(*full, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    desc = parseEmitterDescription(ss.str(), &why);
  }
  if (!desc) {
    platformLog(LogPriority::Error, "engine",
                "particle description \"%s\" unusable (%s): emitter shows nothing",
                descriptionPath.c_str(), why.c_str());
    return e;
  }
  e->desc_ = *desc;
  e->valid_ = true;
  if (!e->desc_.textureFileName.empty()) {
    // Texture names are relative to the description's folder, like its other files.
    std::string dir;
    size_t slash = descriptionPath.rfind('/');
    if (slash != std::string::npos) dir = descriptionPath.substr(0, slash + 1);
    std::string name = e->desc_.textureFileName;
    std::string candidate = dir + name;
    if (!dir.empty() && context().resources.probe(candidate)) name = candidate;
    e->texture_ = context().textures.get(name);
  }
  e->particles_.reserve(size_t(e->desc_.maxParticles));
  e->active_ = true;
  return e;
}

void Emitter::onEnter() {
  Node::onEnter();
  // Simulates whether or not it (or a parent) is visible.
  scheduleUpdate();
}

void Emitter::stopSystem() {
  active_ = false;
  elapsed_ = desc_.duration;
  emitCounter_ = 0;
}

void Emitter::resetSystem() {
  if (!valid_) return;
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

float Emitter::random11() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng_); }

void Emitter::emitOne() {
  Particle p{};
  const auto& d = desc_;
  p.life = std::max(0.0f, d.lifespan + d.lifespanVariance * random11());
  p.pos = {d.sourcePositionVariance.x * random11(), d.sourcePositionVariance.y * random11()};
  float angle = degreesToRadians(d.angle + d.angleVariance * random11());
  float speed = d.speed + d.speedVariance * random11();
  p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.radialAccel = d.radialAccel + d.radialAccelVariance * random11();
  p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVariance * random11();
  p.size = std::max(0.0f, d.startSize + d.startSizeVariance * random11());
  float finish =
      d.finishSize < 0 ? p.size : std::max(0.0f, d.finishSize + d.finishSizeVariance * random11());
  float life = p.life > 0 ? p.life : 1;
  p.sizeDelta = (finish - p.size) / life;
  p.rotation = d.startSpin + d.startSpinVariance * random11();
  float endSpin = d.finishSpin + d.finishSpinVariance * random11();
  p.rotationDelta = (endSpin - p.rotation) / life;
  for (int i = 0; i < 4; ++i) {
    float s = std::clamp(d.startColor[i] + d.startColorVariance[i] * random11(), 0.0f, 1.0f);
    float e = std::clamp(d.finishColor[i] + d.finishColorVariance[i] * random11(), 0.0f, 1.0f);
    p.color[i] = s;
    p.colorDelta[i] = (e - s) / life;
  }
  particles_.push_back(p);
}

void Emitter::update(float dt) {
  if (!valid_) return;
  if (active_) {
    float rate = desc_.emissionRate();
    if (rate > 0) {
      emitCounter_ += dt;
      float perParticle = 1.0f / rate;
      while (int(particles_.size()) < desc_.maxParticles && emitCounter_ > perParticle) {
        emitOne();
        emitCounter_ -= perParticle;
      }
      if (emitCounter_ > perParticle) emitCounter_ = std::fmod(emitCounter_, perParticle);
    }
    elapsed_ += dt;
    if (desc_.duration >= 0 && elapsed_ >= desc_.duration) active_ = false;
  }
  for (auto& p : particles_) {
    p.life -= dt;
    Vec2 radial = p.pos.length() > 0 ? p.pos * (1.0f / p.pos.length()) : Vec2{};
    Vec2 tangential{-radial.y, radial.x};
    Vec2 accel = desc_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
    p.dir = p.dir + accel * dt;
    p.pos = p.pos + p.dir * dt;
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
    for (int i = 0; i < 4; ++i)
      p.color[i] = std::clamp(p.color[i] + p.colorDelta[i] * dt, 0.0f, 1.0f);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
}

}  // namespace engine
