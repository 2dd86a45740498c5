/*
 * Brings the output folder in line with the manifests. generate() reads and checks both manifests,
 * compares each entry with the index of the previous run, and queues a Job for what has to be
 * made. Worker threads draw pictures to PNG or turn sounds into MP3 through a temporary WAV and
 * lame. Once they have joined, outputs no longer listed are deleted and the new index is written,
 * which decides what the next run may skip.
 */
#include "generator.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "canvas.h"
#include "manifest.h"
#include "png_writer.h"
#include "sound.h"
#include "styles.h"

extern char** environ;

namespace placeholders {
namespace {

namespace fs = std::filesystem;

// h carries the running hash, so feeding data in several calls gives the same result as one call
// over the joined bytes.
uint64_t fnv(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Any rebuild of the generator may change how pictures look, so its own
// bytes take part in every output's key.
uint64_t selfHash() {
  std::ifstream f("/proc/self/exe", std::ios::binary);
  // Without a readable /proc/self/exe the hash is a constant, and a rebuilt generator no longer
  // makes old outputs stale.
  if (!f) return 0;
  std::vector<char> buf(1 << 16);
  uint64_t h = 1469598103934665603ull;
  while (f) {
    f.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    // The last read usually comes up short and sets the fail state, but its gcount() bytes still
    // belong in the hash.
    h = fnv(buf.data(), static_cast<size_t>(f.gcount()), h);
  }
  return h;
}

// source is the manifest line itself, so an edit to any of its fields changes the key, while
// moving the line elsewhere in the manifest does not.
std::string keyOf(const std::string& source, uint64_t self, const std::string& extra) {
  uint64_t h = fnv(source.data(), source.size());
  h = fnv(&self, sizeof self, h);
  h = fnv(extra.data(), extra.size(), h);
  std::ostringstream ss;
  ss << std::hex << h;
  return ss.str();
}

// Each line is key, tab, path. A missing index file gives an empty map, which makes every output
// count as out of date; lines without a tab are dropped.
std::map<std::string, std::string> readIndex(const fs::path& file) {
  std::map<std::string, std::string> out;
  std::ifstream f(file);
  std::string line;
  while (std::getline(f, line)) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) out[line.substr(tab + 1)] = line.substr(0, tab);
  }
  return out;
}

bool writeIndex(const fs::path& file, const std::map<std::string, std::string>& index,
                std::string* error) {
  std::string text;
  for (const auto& [path, key] : index) text += key + "\t" + path + "\n";
  return writeFileAtomically(file.string(), std::vector<uint8_t>(text.begin(), text.end()), error);
}

// The error_code overload makes a missing or unreachable path count as false instead of throwing.
bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// Runs a program with its arguments (no shell, so paths with spaces are safe).
bool run(const std::vector<std::string>& args, std::string* error) {
  // argv only borrows the strings in args, which must outlive the spawn and hold at least the
  // program. posix_spawn does not search PATH, so args[0] has to be a path already, as findProgram
  // returns it.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only standard output is discarded; the program's own error messages still reach the user.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    if (error) *error = "cannot start " + args[0] + ": " + std::strerror(rc);
    return false;
  }
  int status = 0;
  // A program ended by a signal counts as failed, just like one with a nonzero exit status.
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (error) *error = args[0] + " failed on " + args.back();
    return false;
  }
  return true;
}

// A program given by name is looked up on PATH, as a shell would.
std::string findProgram(const std::string& name) {
  // A name with a slash comes back unchecked, so generate() still tests that the result is a
  // regular file.
  if (name.empty() || name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::stringstream ss(path ? path : "");
  std::string dir;
  while (std::getline(ss, dir, ':')) {
    // An empty PATH entry means the current directory.
    const fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
    if (isRegularFile(candidate) && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return "";
}

// Exactly one of the two pointers is set. They point into the vectors held by generate(), which
// must not change until the workers have joined.
struct Job {
  const Picture* picture = nullptr;
  const Sound* sound = nullptr;
  std::string key;
};

}  // namespace

// Problems are collected in the report. Those found while checking the manifests end the run
// together, before the output folder is touched; a job that fails later does not stop the others.
Report generate(const Options& o, std::ostream& log) {
  const auto start = std::chrono::steady_clock::now();
  Report report;
  auto fail = [&](std::string msg) { report.errors.push_back(std::move(msg)); };

  const std::optional<std::string> pictureText = readTextFile(o.pictureManifest);
  if (!pictureText) {
    fail("cannot read " + o.pictureManifest);
    return report;
  }
  std::vector<ManifestError> errs;
  const std::vector<Picture> pictures = parsePictureManifest(*pictureText, &errs);
  for (const ManifestError& e : errs) {
    fail(o.pictureManifest + ":" + std::to_string(e.line) + ": " + e.message);
  }
  std::vector<Sound> sounds;
  if (!o.soundManifest.empty()) {
    const std::optional<std::string> soundText = readTextFile(o.soundManifest);
    if (!soundText) {
      fail("cannot read " + o.soundManifest);
    } else {
      errs.clear();
      sounds = parseSoundManifest(*soundText, &errs);
      for (const ManifestError& e : errs) {
        fail(o.soundManifest + ":" + std::to_string(e.line) + ": " + e.message);
      }
    }
  }
  for (const Picture& p : pictures) {
    if (!isKnownStyle(p.style)) {
      fail(o.pictureManifest + ":" + std::to_string(p.line) + ": unknown style \"" + p.style +
           "\"");
    }
  }
  const std::vector<std::string> recipes = soundRecipes();
  for (const Sound& s : sounds) {
    // Voices are exempt because their sound comes from the spoken text or from fallbackForVoice.
    if (s.kind != Sound::Kind::kVoice &&
        std::find(recipes.begin(), recipes.end(), s.recipe) == recipes.end()) {
      fail(o.soundManifest + ":" + std::to_string(s.line) + ": unknown recipe \"" + s.recipe +
           "\"");
    }
  }
  if (!report.ok()) return report;

  const fs::path out(o.outDir);
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    fail("cannot create " + o.outDir + ": " + ec.message());
    return report;
  }
  const fs::path indexFile = out / kIndexFileName;
  const std::map<std::string, std::string> oldIndex = readIndex(indexFile);
  std::map<std::string, std::string> newIndex;
  const uint64_t self = selfHash();
  const std::string lame = findProgram(o.lame);
  const std::string espeak = findProgram(o.espeak);
  const bool haveEspeak = !espeak.empty() && isRegularFile(espeak);

  std::vector<Job> jobs;
  std::set<std::string> listed;
  // Sorts one entry into real, up to date or queued. Only an up-to-date entry goes into newIndex
  // here; a queued one is added by its worker after success, so a failed output is tried again
  // next time.
  auto consider = [&](const std::string& path, const std::string& source, const std::string& extra,
                      Job job, int& real, int& upToDate) {
    // This has to precede the early returns, or the cleanup at the end would take the path for one
    // that has left the manifests.
    listed.insert(path);
    if (!o.resourcesDir.empty() && isRegularFile(fs::path(o.resourcesDir) / path)) {
      ++real;
      // A real file now ships; drop our old stand-in so nothing can pick it up.
      if (oldIndex.count(path) && fs::remove(out / path, ec)) ++report.removed;
      return;
    }
    job.key = keyOf(source, self, extra);
    auto it = oldIndex.find(path);
    // The key alone is not enough: an output deleted by hand still has its key in the index and
    // must be made again.
    if (!o.force && it != oldIndex.end() && it->second == job.key && isRegularFile(out / path)) {
      ++upToDate;
      newIndex[path] = job.key;
      return;
    }
    jobs.push_back(job);
  };
  for (const Picture& p : pictures) {
    Job j;
    j.picture = &p;
    consider(p.path, p.source, "", j, report.picturesReal, report.picturesUpToDate);
  }
  bool needLame = false;
  for (const Sound& s : sounds) {
    Job j;
    j.sound = &s;
    // Whether speech was available changes the file, so it is part of the key.
    const std::string extra = s.kind == Sound::Kind::kVoice ? (haveEspeak ? "speech" : "tone") : "";
    // Growth of the queue shows that this sound must be encoded, so a tree whose sounds are all
    // real or current builds without lame.
    const size_t before = jobs.size();
    consider(s.path, s.source, extra, j, report.soundsReal, report.soundsUpToDate);
    if (jobs.size() > before) needLame = true;
  }
  // Checked before any worker starts, so a missing lame holds back the queued pictures too.
  if (needLame && (lame.empty() || !isRegularFile(lame))) {
    fail(
        "lame is needed to encode the placeholder sounds but was not found: install the Debian "
        "package 'lame' (apt-get install lame)");
    return report;
  }

  // mu guards newIndex and the report while workers run. The queue itself needs no lock: it no
  // longer grows, and fetch_add hands each index to one worker.
  std::mutex mu;
  std::atomic<size_t> next{0};
  auto worker = [&](int id) {
    // Each worker has its own canvas and buffers and reuses them from job to job.
    Canvas canvas;
    std::vector<uint8_t> rgba, png;
    while (true) {
      const size_t i = next.fetch_add(1);
      if (i >= jobs.size()) break;
      const Job& job = jobs[i];
      std::string error;
      bool ok = false;
      std::string path;
      if (job.picture) {
        const Picture& p = *job.picture;
        path = p.path;
        ok = drawPicture(p, canvas, &error);
        if (ok) {
          canvas.toRgba8(rgba);
          ok = encodePng(p.width, p.height, rgba.data(), png, &error) &&
               writeFileAtomically((out / p.path).string(), png, &error);
        }
        if (!ok) error = o.pictureManifest + ":" + std::to_string(p.line) + ": " + error;
      } else {
        const Sound& s = *job.sound;
        path = s.path;
        const fs::path target = out / s.path;
        // The process and worker numbers keep concurrent runs and threads from writing the same
        // temporary file.
        const std::string tmp =
            (out / (".tmp-" + std::to_string(getpid()) + "-" + std::to_string(id) + ".wav"))
                .string();
        fs::create_directories(target.parent_path(), ec);
        if (s.kind == Sound::Kind::kVoice && haveEspeak) {
          ok = run({espeak, "-v", s.params.get("voice", "en-us+f3"), "-s",
                    s.params.get("speed", "150"), "-w", tmp, s.text},
                   &error);
        } else {
          Pcm pcm;
          const Sound recipe = s.kind == Sound::Kind::kVoice ? fallbackForVoice(s) : s;
          ok = synthesize(recipe, pcm, &error) && writeFileAtomically(tmp, wavBytes(pcm), &error);
        }
        const std::string bitrate = s.kind == Sound::Kind::kMusic ? "64" : "48";
        // lame writes beside the target and the rename follows only on success, so a failed encode
        // never leaves a truncated file under the final name.
        const std::string part = target.string() + ".part";
        ok = ok && run({lame, "--quiet", "-m", "m", "-b", bitrate, tmp, part}, &error);
        if (ok) {
          fs::rename(part, target, ec);
          if (ec) {
            ok = false;
            error = "cannot rename " + part + ": " + ec.message();
          }
        }
        fs::remove(tmp, ec);
        if (!ok) error = o.soundManifest + ":" + std::to_string(s.line) + ": " + error;
      }
      // Taken only for the bookkeeping, so drawing and encoding run in parallel.
      std::lock_guard<std::mutex> lock(mu);
      if (ok) {
        newIndex[path] = job.key;
        (job.picture ? report.picturesWritten : report.soundsWritten)++;
      } else {
        report.errors.push_back(error);
      }
    }
  };
  int threads = o.jobs > 0 ? o.jobs : static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency() may return 0, hence the lower bound. Eight threads for three jobs
  // become three; with no jobs a single worker starts and ends at once.
  threads = std::max(1, std::min<int>(threads, static_cast<int>(jobs.size())));
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker, t);
  for (std::thread& t : pool) t.join();

  // Outputs that no manifest lists any more would hide a missing resource.
  for (const auto& [path, key] : oldIndex) {
    if (!listed.count(path) && fs::remove(out / path, ec)) ++report.removed;
  }
  std::string error;
  // Written even when some jobs failed, so that the finished ones are not repeated next time.
  if (!writeIndex(indexFile, newIndex, &error)) fail(error);

  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!o.quiet) {
    log << "placeholders: " << pictures.size() << " pictures (" << report.picturesWritten
        << " written, " << report.picturesUpToDate << " up to date, " << report.picturesReal
        << " real), " << sounds.size() << " sounds (" << report.soundsWritten << " written, "
        << report.soundsUpToDate << " up to date, " << report.soundsReal << " real)";
    if (report.removed) log << ", " << report.removed << " stale removed";
    if (!sounds.empty() && !haveEspeak) log << "; voice callouts are tones (no espeak-ng)";
    log << " in " << report.seconds << " s\n";
  }
  return report;
}

}  // namespace placeholders
