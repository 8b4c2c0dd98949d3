// A raw SDL program: draws the frames that bench_frames recorded from the game (the same quads, textures,
// blends and clipping, each draw call one SDL_RenderGeometry) to an 800x600 window with vsync, and
// prints its CPU time per frame (all threads), as the reference the game's own frames are measured against.
//
//   raw_quads FILE software|opengl [--warmup N] [--fullscreen 1]
#include "bench/ProcessClock.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Replays recorded draw calls and measures what they cost. Load turns the file into frames of
// calls and a map of pictures by id; main uploads each picture once per look it is needed in and
// builds one index list shared by the calls. The draw lambda then replays a frame, first for the
// warm-up and then once per recorded frame between two clock readings. Vertices come in groups of
// four, one group per quad, and a call with texture id 0 is drawn without a texture.
struct Call {
  Uint64 tex = 0;
  bool silhouette = false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Rect clip{};
  std::vector<SDL_Vertex> vertices;
};
struct Picture {
  int w = 0, h = 0;
  std::vector<Uint32> pixels;
};

// Copies raw bytes in the machine's own byte order, so it suits plain number types. A short read
// gives false.
template <typename T> bool Get(std::ifstream& in, T& value) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

// Each record starts with a tag byte: F opens a frame, D adds a call to the newest frame, T stores
// a picture. The end of the file is accepted only between records; a cut record or another tag
// fails the whole load. Pictures may follow the calls that use them, since nothing is uploaded
// yet.
bool Load(const char* path, std::vector<std::vector<Call>>& frames, std::map<Uint64, Picture>& pictures) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  if (!in.read(magic, 4) || std::memcmp(magic, "TQF1", 4) != 0) return false;
  for (int kind = in.get(); kind != EOF; kind = in.get()) {
    if (kind == 'F') {
      frames.emplace_back();
    } else if (kind == 'D') {
      Call call;
      Uint32 blend = 0;
      Sint32 clip[4], count = 0;
      call.silhouette = false;
      if (!Get(in, call.tex)) return false;
      call.silhouette = in.get() == 1;
      // A negative count must be refused before the resize, where the cast would turn it into a
      // huge size.
      if (!Get(in, blend) || !in.read(reinterpret_cast<char*>(clip), sizeof clip) || !Get(in, count) || count < 0)
        return false;
      call.blend = static_cast<SDL_BlendMode>(blend);
      call.clip = SDL_Rect{clip[0], clip[1], clip[2], clip[3]};
      call.vertices.resize(static_cast<size_t>(count));
      // The bytes go straight into SDL_Vertex, so the file has to match its layout in memory.
      if (!in.read(reinterpret_cast<char*>(call.vertices.data()), static_cast<std::streamsize>(sizeof(SDL_Vertex)) * count))
        return false;
      // A call before the first F has no frame to go into, and back() on an empty list is
      // undefined.
      if (frames.empty()) return false;
      frames.back().push_back(std::move(call));
    } else if (kind == 'T') {
      Uint64 id = 0;
      Picture picture;
      if (!Get(in, id) || !Get(in, picture.w) || !Get(in, picture.h) || picture.w <= 0 || picture.h <= 0) return false;
      // Both sides are widened before multiplying, so a large picture can't overflow an int.
      picture.pixels.resize(static_cast<size_t>(picture.w) * static_cast<size_t>(picture.h));
      if (!in.read(reinterpret_cast<char*>(picture.pixels.data()), static_cast<std::streamsize>(picture.pixels.size() * 4)))
        return false;
      pictures[id] = std::move(picture);
    } else {
      return false;
    }
  }
  return true;
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Picture& picture, bool silhouette) {
  std::vector<Uint32> pixels = picture.pixels;
  // Keeps the alpha and turns the colour white, so the vertex colour alone tints the shape:
  // 0x80123456 becomes 0x80FFFFFF. This changes a copy, as the same picture may also be needed in
  // its own colours.
  if (silhouette)
    for (Uint32& p : pixels) p = (p & 0xFF000000u) | 0x00FFFFFFu;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.w, picture.h);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), picture.w * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: raw_quads FILE software|opengl [--warmup N] [--fullscreen 1]\n");
    return 2;
  }
  const bool software = std::strcmp(argv[2], "software") == 0;
  int warmup = 60;
  bool fullScreen = false;
  // Options are read in pairs: an unknown one is skipped with its value, and a last one without a
  // value is ignored.
  for (int i = 3; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--warmup") == 0) warmup = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--fullscreen") == 0) fullScreen = std::atoi(argv[i + 1]) != 0;
  }
  std::vector<std::vector<Call>> frames;
  std::map<Uint64, Picture> pictures;
  if (!Load(argv[1], frames, pictures) || frames.empty()) {
    std::fprintf(stderr, "can't read %s\n", argv[1]);
    return 1;
  }
  // These hints take effect when the renderer is created, so they have to come first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  else SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("raw quads", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                        fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1,
                                  (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetVSync(renderer, 1);
  SDL_RenderSetLogicalSize(renderer, 800, 600);
  std::map<std::pair<Uint64, bool>, SDL_Texture*> textures;
  std::vector<int> indices;
  for (const auto& frame : frames)
    for (const Call& call : frame) {
      if (call.tex && !textures.count({call.tex, call.silhouette}) && pictures.count(call.tex))
        textures[{call.tex, call.silhouette}] = Upload(renderer, pictures[call.tex], call.silhouette);
      // Adds only the quads the list doesn't reach yet. Calls of 8 and then 20 vertices add quads
      // 0 and 1, then 2 to 4, which makes 30 indices; shorter calls use the front of the list.
      for (size_t q = indices.size() / 6; q < call.vertices.size() / 4; ++q) {
        const int base = static_cast<int>(q * 4);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
    }
  // The textures hold the pixels now. The printed peak still counts these copies, because VmHWM is
  // a high-water mark.
  pictures.clear();

  // As the game does: the software renderer draws a scaled window into one logical-size picture, copied once.
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  SDL_Texture* screen = software && (outW != 800 || outH != 600)
                            ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, 800, 600)
                            : nullptr;
  if (screen) SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
  auto draw = [&](const std::vector<Call>& frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    if (screen) SDL_SetRenderTarget(renderer, screen);
    // A swapped OpenGL back buffer holds nothing defined; the software renderer's surface keeps the last frame.
    if (!software) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
    }
    for (const Call& call : frame) {
      // The clip stays set between calls, so a call without one (width 0 or less) has to switch it
      // off.
      SDL_RenderSetClipRect(renderer, call.clip.w > 0 ? &call.clip : nullptr);
      SDL_Texture* texture = call.tex ? textures[{call.tex, call.silhouette}] : nullptr;
      // SDL takes the blend mode from the texture if there is one and otherwise from the renderer.
      // It is set per call, because calls may share a texture and still blend differently.
      if (texture) SDL_SetTextureBlendMode(texture, call.blend);
      else SDL_SetRenderDrawBlendMode(renderer, call.blend);
      SDL_RenderGeometry(renderer, texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                         indices.data(), static_cast<int>(call.vertices.size() / 4 * 6));
    }
    if (screen) {
      // The window must be the target again before the picture can be copied to it.
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_RenderCopy(renderer, screen, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
  };
  // Wraps around a short recording: 60 warm-up frames over 25 recorded ones draw the set twice and
  // then the first 10.
  for (int i = 0; i < warmup; ++i) draw(frames[static_cast<size_t>(i) % frames.size()]);
  long calls = 0, vertices = 0;
  const double cpu0 = CpuSeconds(), wall0 = WallSeconds();
  for (const auto& frame : frames) {
    draw(frame);
    calls += static_cast<long>(frame.size());
    for (const Call& call : frame) vertices += static_cast<long>(call.vertices.size());
  }
  const double cpu = CpuSeconds() - cpu0, wall = WallSeconds() - wall0;
  const double n = static_cast<double>(frames.size());
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  // CPU time covers all threads, so cpu_pct can pass 100. 600 frames in 10 s with 3 s of CPU give
  // 60 fps, 30 percent and 5 ms per frame.
  std::printf("raw renderer %s frames %zu wall_s %.2f fps %.1f cpu_pct %.1f cpu_ms_per_frame %.3f draw_calls %.1f "
              "vertices %.0f peak_kb %ld\n",
              info.name, frames.size(), wall, n / wall, 100.0 * cpu / wall, 1000.0 * cpu / n, calls / n, vertices / n,
              StatusKb("VmHWM"));
  for (auto& entry : textures) SDL_DestroyTexture(entry.second);
  if (screen) SDL_DestroyTexture(screen);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
