/*
 * Turns an XML property list into an emitter description and runs the particles it describes.
 * Parsing reads the keys into a map, then copies each usable value over the description's default,
 * noting what it refused or reduced. Descriptions are cached by path, failures included, and each
 * emitter works from its own copy. Once active, an emitter gives birth to particles at the
 * description's rate during update, which also moves, ages and removes them. An emitter whose
 * description could not be used still exists as a node but stays inert.
 */
#include "emitter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>

#include "engine.h"
#include "log.h"

namespace engine {
namespace {

// The values of a property list's top-level <dict>, by key (nodes of `doc`,
// which must outlive them).
using PlistValues = std::map<std::string, pugi::xml_node>;

// Collects the dictionary's keys by walking from one <key> to the next and taking the sibling
// after it as the value. Returns false with a reason in error, if given; out may then be partly
// filled.
bool readPlist(const std::string& xml, pugi::xml_document& doc, PlistValues& out,
               std::string* error) {
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    if (error)
      *error = std::string("not well-formed XML at offset ") + std::to_string(parsed.offset) +
               ": " + parsed.description();
    return false;
  }
  pugi::xml_node dict = doc.child("plist").child("dict");
  // The dictionary may also stand at the root, without a <plist> around it.
  if (!dict) dict = doc.child("dict");
  if (!dict) {
    if (error) *error = "no <dict>";
    return false;
  }
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    pugi::xml_node value = key.next_sibling();
    // Two keys in a row mean the first has no value; taking the second key as that value would
    // hide the mistake.
    if (!value || std::string_view(value.name()) == "key") {
      if (error) *error = std::string("no value for key ") + key.text().get();
      return false;
    }
    // A key that occurs twice keeps its last value.
    out[key.text().get()] = value;
  }
  return true;
}

// Reads values of a description, noting each one it cannot take.
class ValueReader {
 public:
  // Both arguments are held, not copied, so they must outlive the reader.
  ValueReader(const PlistValues& values, std::vector<std::string>* warnings)
      : values_(values), warnings_(warnings) {}

  // A <real>, <integer>, <true/> or <false/>; anything else keeps `out`.
  void number(const std::string& key, float& out) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    std::string_view type = it->second.name();
    if (type == "true" || type == "false") {
      out = type == "true" ? 1.0f : 0.0f;
      return;
    }
    if (type != "real" && type != "integer") {
      warn(key, "is a <" + std::string(type) + ">, not a number", out);
      return;
    }
    const char* text = it->second.text().get();
    char* end = nullptr;
    float v = std::strtof(text, &end);
    while (end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // The whole text must be one finite number, apart from surrounding white space: "12 " is
    // taken, while "", "12px" and "inf" are refused.
    if (end == text || *end != '\0' || !std::isfinite(v)) {
      warn(key, "is not a number (\"" + std::string(text) + "\")", out);
      return;
    }
    out = v;
  }

  // A number within [lo, hi], its fraction dropped. Checked before the
  // conversion: a float beyond int's range has no int value.
  void integer(const std::string& key, int& out, int lo, int hi) {
    // Starting from the current value means a missing or unreadable key leaves out as it was,
    // provided that value is itself in range.
    float v = float(out);
    number(key, v);
    // Written as a negated "inside" test, so a NaN would be refused too.
    if (!(v >= float(lo) && v <= float(hi))) {
      warn(
          key,
          "is " + formatNumber(v) + ", outside " + std::to_string(lo) + " to " + std::to_string(hi),
          float(out));
      return;
    }
    out = int(v);
  }

  // A number whose size may be at most `most` (either sign: a variance's
  // sign makes no difference to what it costs, nor a size below zero); one
  // past it is taken at it.
  void numberAtMost(const std::string& key, float& out, float most, const char* bound) {
    number(key, out);
    // The sign survives the cut: with a bound of 100, -250 becomes -100.
    if (std::fabs(out) > most) out = bounded(key, out, std::copysign(most, out), bound);
  }

  // A positive number of at least `least`: a smaller one is taken at it.
  // Zero and below keep their meaning.
  void numberAtLeast(const std::string& key, float& out, float least, const char* bound) {
    number(key, out);
    if (out > 0 && out < least) out = bounded(key, out, least, bound);
  }

  // Two limits that act differently: a value outside lo to hi is refused and the previous one
  // kept, while one between most and hi is lowered to most. The second check also lowers a default
  // that is too large when the key is absent.
  void integerAtMost(const std::string& key, int& out, int lo, int hi, int most,
                     const char* bound) {
    integer(key, out, lo, hi);
    if (out > most) out = int(bounded(key, float(out), float(most), bound));
  }

  void string(const std::string& key, std::string& out) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    std::string_view type = it->second.name();
    if (type != "string") {
      warnings_->push_back("key \"" + key + "\" is a <" + std::string(type) +
                           ">, not a string: ignored");
      return;
    }
    out = it->second.text().get();
  }

 private:
  static std::string formatNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
  }
  float bounded(const std::string& key, float v, float bound, const char* what) {
    warn(key, "is " + formatNumber(v) + ", " + what, bound);
    return bound;
  }
  void warn(const std::string& key, const std::string& what, float kept) {
    if (warnings_)
      warnings_->push_back("key \"" + key + "\" " + what + ": using " + formatNumber(kept));
  }

  const PlistValues& values_;
  std::vector<std::string>* warnings_;
};

}  // namespace

// Limits the particle count so that their summed square area stays within kMostParticleArea. If
// that area were 1,000,000, particles 100 on a side would be limited to 100, unless
// kMostLiveParticles is already lower.
int EmitterDescription::mostLiveParticles() const {
  // A particle is born at most this large and ends at most that large (sizes
  // below zero draw nothing).
  auto largest = [](float size, float variance) {
    return std::clamp(size + std::fabs(variance), 0.0f, kLargestParticleSize);
  };
  float born = largest(startSize, startSizeVariance);
  // A negative finish size means the particle keeps its birth size, so only the birth size counts.
  float side = finishSize < 0 ? born : std::max(born, largest(finishSize, finishSizeVariance));
  // A side of zero always returns here, which keeps the division below from dividing by zero.
  if (side * side * float(kMostLiveParticles) <= kMostParticleArea) return kMostLiveParticles;
  // Even a particle larger than the whole area budget is allowed once, so the emitter can still
  // show something.
  return std::max(1, int(kMostParticleArea / (side * side)));
}

// Returns nothing only when the property list itself cannot be read. A bad single value costs just
// that value: it is replaced as the warning says and parsing goes on.
std::optional<EmitterDescription> parseEmitterDescription(const std::string& xml,
                                                          std::string* error,
                                                          std::vector<std::string>* warnings) {
  pugi::xml_document doc;
  PlistValues values;
  if (!readPlist(xml, doc, values, error)) return std::nullopt;
  std::vector<std::string> ignored;
  // The reader gets a real list even when the caller wants no warnings.
  ValueReader read(values, warnings ? warnings : &ignored);
  EmitterDescription d;
  // Each number of the description and where it goes.
  const std::pair<const char*, float*> numbers[] = {
      {"duration", &d.duration},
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
      {"rotationStart", &d.startSpin},
      {"rotationStartVariance", &d.startSpinVariance},
      {"rotationEnd", &d.finishSpin},
      {"rotationEndVariance", &d.finishSpinVariance},
  };
  for (const auto& [key, target] : numbers) read.number(key, *target);
  // The values that make what an emitter costs to draw and to simulate.
  using Bounds = EmitterDescription;
  const std::pair<const char*, float*> sizes[] = {
      {"startParticleSize", &d.startSize},
      {"startParticleSizeVariance", &d.startSizeVariance},
      {"finishParticleSize", &d.finishSize},
      {"FinishParticleSizeVariance", &d.finishSizeVariance},  // both spellings occur
      {"finishParticleSizeVariance", &d.finishSizeVariance},
  };
  // Entries are read in order, so if both spellings of the finish variance are present, the later
  // entry wins.
  for (const auto& [key, target] : sizes)
    read.numberAtMost(key, *target, Bounds::kLargestParticleSize, "past the largest particle size");
  read.numberAtLeast("particleLifespan", d.lifespan, Bounds::kShortestLifespan,
                     "below the shortest particle lifespan");
  static const char* channels[4] = {"Red", "Green", "Blue", "Alpha"};
  for (int i = 0; i < 4; ++i) {
    std::string c = channels[i];
    read.number("startColor" + c, d.startColor[i]);
    read.number("startColorVariance" + c, d.startColorVariance[i]);
    read.number("finishColor" + c, d.finishColor[i]);
    read.number("finishColorVariance" + c, d.finishColorVariance[i]);
  }
  // Has to follow the size reads, since the permitted count is worked out from them.
  int most = d.mostLiveParticles();
  read.integerAtMost("maxParticles", d.maxParticles, 0, Bounds::kMostParticles, most,
                     most < Bounds::kMostLiveParticles ? "past what particles this large may cover"
                                                       : "past the most live particles");
  // GL blend factors are small enumerants; anything else is no factor at all.
  read.integer("blendFuncSource", d.blendSource, 0, 0xFFFF);
  read.integer("blendFuncDestination", d.blendDestination, 0, 0xFFFF);
  read.string("textureFileName", d.textureFileName);
  return d;
}

// Loads a description on first request and answers later ones from the cache. A failure is stored
// as an empty optional, so an unusable file is read and logged once and gives null from then on.
const EmitterDescription* EmitterDescriptions::get(const std::string& path) {
  auto known = loaded_.find(path);
  if (known != loaded_.end()) return known->second ? &*known->second : nullptr;
  std::string why;
  std::vector<std::string> warnings;
  std::optional<std::string> full = locator_.resolve(path);
  std::optional<EmitterDescription> desc;
  std::error_code sizeUnknown;
  // The error_code overload does not throw. If the size cannot be had, the bounded read below
  // decides instead.
  uintmax_t bytes = full ? std::filesystem::file_size(*full, sizeUnknown) : 0;
  if (!full) {
    why = "file not found";
  } else if (!sizeUnknown && bytes > kLargestDescriptionBytes) {
    why = std::to_string(bytes) + " bytes, more than the " +
          std::to_string(kLargestDescriptionBytes) + " a description may have";
  } else {
    // Read no further than the bound either, should the file not be what its size said.
    std::ifstream in(*full, std::ios::binary);
    // One byte more than the bound tells a file of exactly the permitted size, which passes, from
    // a longer one.
    std::string xml(kLargestDescriptionBytes + 1, '\0');
    in.read(xml.data(), std::streamsize(xml.size()));
    xml.resize(size_t(in.gcount()));
    if (xml.size() > kLargestDescriptionBytes)
      why = "more than the " + std::to_string(kLargestDescriptionBytes) +
            " bytes a description may have";
    else
      desc = parseEmitterDescription(xml, &why, &warnings);
  }
  for (const std::string& w : warnings)
    platformLog(LogPriority::Error, "engine", "particle description \"%s\": %s", path.c_str(),
                w.c_str());
  if (!desc)
    platformLog(LogPriority::Error, "engine",
                "particle description \"%s\" unusable (%s): emitter shows nothing", path.c_str(),
                why.c_str());
  auto& slot = loaded_[path];
  slot = std::move(desc);
  return slot ? &*slot : nullptr;
}

// Always returns a node. With an unusable description valid_ stays unset, which makes update and
// resetSystem return at once.
Emitter* Emitter::create(const std::string& descriptionPath) {
  Emitter* e = makeNode<Emitter>();
  e->path_ = descriptionPath;
  e->setContentSize({0, 0});
  const EmitterDescription* desc = context().emitterDescriptions.get(descriptionPath);
  if (!desc) return e;
  e->desc_ = *desc;
  e->valid_ = true;
  if (!e->desc_.textureFileName.empty()) {
    // Texture names are relative to the description's folder, like its other files.
    std::string dir;
    // The folder keeps its slash: "fx/smoke.plist" gives "fx/".
    size_t slash = descriptionPath.rfind('/');
    if (slash != std::string::npos) dir = descriptionPath.substr(0, slash + 1);
    std::string name = e->desc_.textureFileName;
    std::string candidate = dir + name;
    // If no such file lies beside the description, the bare name is looked up instead.
    if (!dir.empty() && context().resources.probe(candidate)) name = candidate;
    e->texture_ = context().textures.get(name);
  }
  // Update stops emitting at maxParticles, so reserving that many spares the list from growing
  // mid-run.
  e->particles_.reserve(size_t(e->desc_.maxParticles));
  e->active_ = true;
  return e;
}

void Emitter::onEnter() {
  Node::onEnter();
  // Simulates whether or not it (or a parent) is visible.
  scheduleUpdate();
}

// Ends emission only. Particles already alive go on moving and fading in update until their life
// runs out.
void Emitter::stopSystem() {
  active_ = false;
  elapsed_ = desc_.duration;
  emitCounter_ = 0;
}

// Starts the emission over from an empty list; unlike stopSystem, this removes live particles at
// once.
void Emitter::resetSystem() {
  if (!valid_) return;
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

float Emitter::random11() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng_); }

// Draws one particle's starting values, each a base plus its variance times a fresh random factor
// from -1 to 1. Changes over its life are stored as rates per second, so update only has to
// multiply by dt.
void Emitter::emitOne() {
  Particle p{};
  const auto& d = desc_;
  // A variance larger than the lifespan could give a negative life. One of zero is removed at the
  // end of the same update.
  p.life = std::max(0.0f, d.lifespan + d.lifespanVariance * random11());
  p.pos = {d.sourcePositionVariance.x * random11(), d.sourcePositionVariance.y * random11()};
  float angle = degreesToRadians(d.angle + d.angleVariance * random11());
  float speed = d.speed + d.speedVariance * random11();
  p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.radialAccel = d.radialAccel + d.radialAccelVariance * random11();
  p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVariance * random11();
  // Each within the bound, a size and its variance may still add up past it.
  const float kLargest = EmitterDescription::kLargestParticleSize;
  p.size = std::clamp(d.startSize + d.startSizeVariance * random11(), 0.0f, kLargest);
  // With a negative finish size the end equals the start, so the size rate comes out as zero.
  float finish = d.finishSize < 0
                     ? p.size
                     : std::clamp(d.finishSize + d.finishSizeVariance * random11(), 0.0f, kLargest);
  // Stands in for a zero life only as a divisor; p.life itself stays zero.
  float life = p.life > 0 ? p.life : 1;
  // Growing from 10 to 30 over 2 seconds gives a rate of 10 per second.
  p.sizeDelta = (finish - p.size) / life;
  p.rotation = d.startSpin + d.startSpinVariance * random11();
  float endSpin = d.finishSpin + d.finishSpinVariance * random11();
  p.rotationDelta = (endSpin - p.rotation) / life;
  for (int i = 0; i < 4; ++i) {
    // Both ends are clamped before the rate is taken, so the fade spans the whole life between
    // colours that can be shown.
    float s = std::clamp(d.startColor[i] + d.startColorVariance[i] * random11(), 0.0f, 1.0f);
    float e = std::clamp(d.finishColor[i] + d.finishColorVariance[i] * random11(), 0.0f, 1.0f);
    p.color[i] = s;
    p.colorDelta[i] = (e - s) / life;
  }
  particles_.push_back(p);
  ++emitted_;
}

// Emits first, then advances every particle, so one born in this call is moved and aged by the
// full dt as well.
void Emitter::update(float dt) {
  if (!valid_) return;
  if (active_) {
    float rate = desc_.emissionRate();
    if (rate > 0) {
      emitCounter_ += dt;
      float perParticle = 1.0f / rate;
      // Time is saved up until it pays for whole particles. At 10 per second and a dt of 0.25, two
      // are born and about 0.05 seconds carry over to the next call.
      while (int(particles_.size()) < desc_.maxParticles && emitCounter_ > perParticle) {
        emitOne();
        emitCounter_ -= perParticle;
      }
      // Still true only when the list was full. Dropping the whole intervals, for example 0.35 to
      // 0.05 at 0.1 each, prevents a burst of overdue particles once there is room.
      if (emitCounter_ > perParticle) emitCounter_ = std::fmod(emitCounter_, perParticle);
    }
    elapsed_ += dt;
    // A negative duration emits without end. The check comes after emission, so the step that
    // reaches the end still emits.
    if (desc_.duration >= 0 && elapsed_ >= desc_.duration) active_ = false;
  }
  for (auto& p : particles_) {
    p.life -= dt;
    // A particle exactly at the source has no outward direction; the zero vector avoids dividing
    // by its length.
    Vec2 radial = p.pos.length() > 0 ? p.pos * (1.0f / p.pos.length()) : Vec2{};
    // The radial direction turned by a quarter: (1, 0) becomes (0, 1).
    Vec2 tangential{-radial.y, radial.x};
    Vec2 accel = desc_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
    // Velocity changes before position, so this step's acceleration already affects this step's
    // movement.
    p.dir = p.dir + accel * dt;
    p.pos = p.pos + p.dir * dt;
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
    for (int i = 0; i < 4; ++i)
      p.color[i] = std::clamp(p.color[i] + p.colorDelta[i] * dt, 0.0f, 1.0f);
  }
  // Removal waits until the loop is over, because erasing inside it would invalidate the
  // iteration.
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
}

}  // namespace engine
