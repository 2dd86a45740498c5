#include "png_decode.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

namespace engine {
namespace {

// What libpng's error callback leaves behind before it jumps back.
struct ReadState {
  std::jmp_buf jump;
  char message[384] = {};
  char warning[128] = {};  // the last one, which often says why the error came
};

void onError(png_structp png, png_const_charp message) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  const char* said = message ? message : "libpng error";
  if (state->warning[0])
    std::snprintf(state->message, sizeof state->message, "%s; earlier: %s", said, state->warning);
  else
    std::snprintf(state->message, sizeof state->message, "%s", said);
  std::longjmp(state->jump, 1);
}

// Warnings (odd colour profiles, a chunk claiming more than it may cost and
// the like) do not stop a picture; the last is kept to explain a later error.
void onWarning(png_structp png, png_const_charp message) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  std::snprintf(state->warning, sizeof state->warning, "%s", message ? message : "");
}

// Says plainly when the file is cut short (libpng would only say "Read Error").
void readFromFile(png_structp png, png_bytep data, size_t length) {
  auto* file = static_cast<std::FILE*>(png_get_io_ptr(png));
  if (std::fread(data, 1, length, file) != length) png_error(png, "file ends early (truncated)");
}

// Chunks the game never reads whose whole body libpng would otherwise hold
// (text, suggested palettes, calibration, physical scale, Exif): skipped
// unread, so one claiming gigabytes over a short body costs nothing.
// Five bytes an entry, as libpng takes them.
constexpr png_byte kSkippedChunks[] = "tEXt\0zTXt\0iTXt\0sPLT\0pCAL\0sCAL\0eXIf";
constexpr int kSkippedChunkCount = sizeof kSkippedChunks / 5;

// What any chunk still read may make libpng hold (a colour profile, in
// practice: those are a few kB), and how many kept chunks it may gather.
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t(1) << 20;
constexpr png_uint_32 kMaxKeptChunks = 32;

// Kept rows start with room for a whole backdrop, so most pictures are
// decoded without moving.
constexpr size_t kFirstRowsBytes = size_t(4) << 20;

// Room for `needed` bytes of rows, grown by doubling but never past the
// whole picture; false when the memory cannot be had.
bool makeRoom(std::vector<uint8_t>& rows, size_t needed, size_t whole) {
  try {
    if (needed > rows.capacity())
      rows.reserve(std::min(whole, std::max({needed, rows.capacity() * 2, kFirstRowsBytes})));
    rows.resize(needed);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

class File {
 public:
  explicit File(const std::string& path) : f_(std::fopen(path.c_str(), "rb")) {}
  ~File() {
    if (f_) std::fclose(f_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  std::FILE* get() const { return f_; }

 private:
  std::FILE* f_;
};

// Everything libpng touches lives in `out`, made before the jump point, so a
// jump back skips no destructor.
bool readRows(std::FILE* file, bool keepPixels, DecodedPicture& out, std::string* error) {
  ReadState state;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, onError, onWarning);
  if (!png) return fail(error, "out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return fail(error, "out of memory");
  }
  if (setjmp(state.jump)) {
    png_destroy_read_struct(&png, &info, nullptr);
    out.rgba.clear();
    return fail(error, state.message);
  }
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_set_chunk_cache_max(png, kMaxKeptChunks);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks, kSkippedChunkCount);
#ifdef PNG_IGNORE_ADLER32
  // Every chunk's CRC is still checked, and it covers the compressed data
  // too: zlib's own checksum would only cost a quarter of the decode again.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_set_read_fn(png, file, readFromFile);
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);

  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  png_set_expand(png);
  png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);

  size_t stride = size_t(w) * 4;
  if (png_get_rowbytes(png, info) != stride) png_error(png, "unsupported pixel layout");
  size_t whole = stride * h;
  if (whole > kMaxPictureBytes) png_error(png, "picture too large");
  out.width = int(w);
  out.height = int(h);
  // Kept rows are grown as they arrive, interlaced ones too (the first pass
  // visits every row in order), so a header promising a large picture over a
  // short body fails before the memory is spent. Headless the rows land
  // nowhere: libpng still decodes and checks each one, interlaced or not,
  // but no picture costs pixel memory.
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < h; ++y) {
      uint8_t* target = nullptr;
      if (keepPixels) {
        size_t needed = stride * (y + 1);
        if (out.rgba.size() < needed && !makeRoom(out.rgba, needed, whole))
          png_error(png, "out of memory for the picture");
        target = out.rgba.data() + stride * y;
      }
      png_read_row(png, target, nullptr);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::optional<DecodedPicture> decodePng(const std::string& fullPath, bool keepPixels,
                                        std::string* error) {
  File file(fullPath);
  if (!file.get()) {
    fail(error, std::string("cannot open: ") + std::strerror(errno));
    return std::nullopt;
  }
  unsigned char signature[8];
  size_t got = std::fread(signature, 1, sizeof signature, file.get());
  if (got == 0) {
    fail(error, "empty file");
    return std::nullopt;
  }
  if (got < sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0) {
    fail(error, "not a PNG file");
    return std::nullopt;
  }
  DecodedPicture out;
  if (!readRows(file.get(), keepPixels, out, error)) return std::nullopt;
  return out;
}

}  // namespace engine
