#pragma once
// Particle-description files for tests: the spoiled kinds a studio may drop
// into its folders.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>

namespace testsupport {

// Ways a particle description goes wrong: cut in half, zero bytes, a sparse
// file of 1 GB behind its text, or every value that makes what an emitter
// costs at the most the reader has ever taken (100000 particles, 2000 points
// across, living 1e-30 s).
enum class DescriptionSpoil { Halved, Empty, Oversized, Heavy };

// The heavy description's values, by key.
inline constexpr std::pair<const char*, const char*> kHeavyDescriptionValues[] = {
    {"maxParticles", "100000"},     {"particleLifespan", "1e-30"},
    {"startParticleSize", "2000"},  {"startParticleSizeVariance", "2000"},
    {"finishParticleSize", "2000"}, {"finishParticleSizeVariance", "2000"},
};

inline void spoilDescription(const std::filesystem::path& file, DescriptionSpoil how) {
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  switch (how) {
    case DescriptionSpoil::Halved:
      text.resize(text.size() / 2);
      break;
    case DescriptionSpoil::Empty:
      text.clear();
      break;
    case DescriptionSpoil::Oversized:
      break;  // grown below
    case DescriptionSpoil::Heavy:
      for (auto [key, value] : kHeavyDescriptionValues)
        text = std::regex_replace(
            text, std::regex("<key>" + std::string(key) + "</key>\\s*<(real|integer)>[^<]*</\\1>"),
            "<key>" + std::string(key) + "</key><real>" + value + "</real>");
      break;
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  if (how == DescriptionSpoil::Oversized) std::filesystem::resize_file(file, uintmax_t(1) << 30);
}

}  // namespace testsupport
