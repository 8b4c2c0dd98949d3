// make_fuzz_seeds CORPUS: writes the seed inputs of the fuzzers that read what the game itself writes, each into
// CORPUS/<fuzzer>: settings files and players blocks with levels in progress, saved levels of the built levels,
// pictures (good and damaged), fonts and byte code, all made by the game's own writers.
#include "core/io/CMemoryStream.h"
#include "core/io/Encoding.h"
#include "engine/screens/CGameManager.h"
#include "engine/startup/CompileResourceScript.h"
#include "fuzz/support/FuzzBoard.h"
#include "game/app/flow/CApplication.h"
#include "game/app/players/CPlayerManager.h"
#include "game/app/players/LevelInProgress.h"
#include "tests/engine/support/TestImages.h"
#include "tests/support/PictureFiles.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fills a corpus folder with one subfolder for each fuzzer. The built levels are played first,
// because the saved boards are used twice: as seeds of their own and inside the player profiles
// that go into the players and settings seeds. Pictures, fonts and byte code follow and depend on
// nothing before them. Each seed is written by Seed, which joins its names to this path, so main
// sets it before the first one.
fs::path corpus;

// The fuzzer's folder is made on demand, and a seed with a name already there replaces the old
// file, so a second run refreshes the corpus.
void Seed(const char* fuzzer, const std::string& name, const std::string& bytes) {
  const fs::path folder = corpus / fuzzer;
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Binary mode keeps the bytes as they were written. A file that does not open gives an empty
// string.
std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each built level after a few moves, as the board writes it when the player leaves; the first byte names the
// level for the saved-level fuzzer.
std::vector<std::pair<int, std::string>> SavedLevels() {
  // Holds at most nine entries, three levels by three move counts. A level that does not parse
  // costs three of them; a board that refuses the level or does not write costs one.
  std::vector<std::pair<int, std::string>> saved;
  FuzzBoard board;
  for (int number = 1; number <= 3; ++number) {
    const std::string file = FuzzBoard::LevelFile(number);
    CLevelDescription level;
    if (!level.Parse(file.data(), file.size())) continue;
    for (int moves : {0, 2, 6}) {
      board.Restart();
      if (!board.Use(level)) continue;
      board.field.StartLevel();
      // More moves get more frames: 300 for none, 600 for two and 1200 for six, which at 20 ms a
      // frame is 6, 12 and 24 seconds of game time. The move count is an upper limit, as Play
      // moves only when the idle state offers something.
      board.Play(300 + 150 * moves, moves);
      std::string bytes;
      if (WriteLevelInProgress(board.field, bytes)) saved.emplace_back(number, bytes);
    }
  }
  return saved;
}

void PlayersAndSettings(const std::vector<std::pair<int, std::string>>& saved) {
  FakeHGE hge;
  CApplication app(&hge, nullptr);
  KW::THolder<KW::HGENS::CGameManager> manager = KW::HGENS::CGameManager::GetInstance();
  // Only the save handler is hooked, since nothing is loaded here; without it the saved files
  // would lack the players block.
  manager->GetSaveSettingsEvent() += KW::CreateDelegate(&app, &CApplication::OnSaveSettings);
  CPlayerManager& players = CPlayerManager::Instance();
  const wchar_t* names[] = {L"ANN", L"BORIS THE SECOND", L"\u00c9LODIE"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    players.AddPlayer(names[i]);
    CPlayerProfile& profile = players.GetProfile(names[i]);
    profile.counters[PROFILE_LEVEL] = 1 + static_cast<int>(i);
    profile.counters[PROFILE_TOTAL_SCORE] = 1200 * static_cast<int>(i);
    // The first saved boards go to the players in order. When there are fewer boards than players,
    // the remaining profiles keep their flag and have no level in progress.
    if (i < saved.size()) {
      profile.noLevelInProgress = false;
      profile.savedLevel = saved[i].second;
    }
  }
  // Must be set before InsertHighScore, which takes the score and the name from the current
  // player. Here that is 1200 * 1 = 1200, above the best default of 1000, so the seed has a new
  // first place.
  players.currentPlayer = names[1];
  players.InsertHighScore();
  KW::CMemoryOutputStream block;
  players.Write(block);
  Seed("fuzz_players", "three_players", std::string(block.bytes.begin(), block.bytes.end()));

  // The volume, 30 or 31, and the cursor flag change along with the window mode, so the two seeds
  // differ in several fields. Both saves go to the same "Setting" file, which is why it is read
  // back before the next round.
  for (int windowed : {0, 1}) {
    KW::GetGameProperties()->SetInt("SoundVolume", 30 + windowed);
    KW::GetGameProperties()->SetInt("CustomCursor", windowed);
    hge.System_SetStateBool(HGE_WINDOWED, windowed != 0);
    manager->SaveSettings();
    Seed("fuzz_settings", windowed ? "windowed" : "full_screen", ReadWhole(hge.dataPath + "Setting"));
  }
  // An empty store with the properties of the last round gives a settings file whose players block
  // lists nobody.
  players = CPlayerManager();
  manager->SaveSettings();
  Seed("fuzz_settings", "no_players", ReadWhole(hge.dataPath + "Setting"));
  // The manager is shared and has a delegate to the local app, so it is shut down while app and
  // hge still exist.
  manager->Shutdown();
}

// Builds the font in memory: the signature, six header numbers with the page and glyph counts
// last, then nine numbers for each glyph.
std::string FontFile(int pages, const std::vector<std::array<int, 9>>& glyphs) {
  std::string out("\x07HGEFN10");
  // Each number takes two bytes, the high one first: 14 becomes 00 0E, and -2 becomes FF FE in
  // two's complement.
  auto put = [&out](int v) {
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
  };
  for (int v : {-2, 14, 18, 1, pages, static_cast<int>(glyphs.size())}) put(v);
  for (const auto& g : glyphs)
    for (int v : g) put(v);
  return out;
}

void Pictures() {
  Seed("fuzz_png", "solid", PictureFiles::SolidPng(16, 9, 0xC0408020));
  Seed("fuzz_png", "background_length", PictureFiles::PngWithLongBackgroundChunk());
  Seed("fuzz_png", "huge_header", PictureFiles::PngWithHugeHeader());
  // The texture fuzzer's first byte tells where the JPEG-2000 file ends and its GIF mask begins.
  const auto pixel = [](int x, int y) { return 0xFF000000u | static_cast<std::uint32_t>(x * 40) << 16 | (y * 30); };
  for (int components : {3, 4}) {
    const std::string jp2 = TestImages::EncodeJp2(6, 5, components, pixel);
    const std::string gif = components == 3 ? TestImages::EncodeGreyGif(6, 5, [](int x, int) { return x * 50; }) : "";
    const std::size_t total = jp2.size() + gif.size();
    // The texture fuzzer cuts at total * byte / 255, so the loop looks for the byte that lands on
    // the end of the picture: with 510 bytes in total and a picture of 300, 150 does, as 510 * 150
    // / 255 = 300. The starting 255 gives all bytes to the picture and stays when no smaller value
    // fits, as with the empty mask.
    int split = 255;
    for (int d = 0; d < 255; ++d)
      if (total * static_cast<std::size_t>(d) / 255 == jp2.size()) split = d;
    Seed("fuzz_texture", components == 3 ? "rgb_mask" : "rgba_nomask", static_cast<char>(split) + jp2 + gif);
  }
  Seed("fuzz_font", "one_page", FontFile(1, {{'A', 0, 1, 11, 12, 0, 0, 11, 12}, {'b', 0, 0, 8, 12, 11, 0, 8, 12}}));
  Seed("fuzz_font", "three_pages", FontFile(3, {{'x', 2, 0, 5, 9, 0, 0, 5, 9}, {0xE9, 1, 0, 6, 9, 5, 0, 6, 9}}));
}

// The compiler works from file to file, so the script and its byte code pass through a temporary
// folder, which is removed whether or not the script compiled. A script that does not compile
// gives no seed.
void ByteCode() {
  const fs::path folder = fs::temp_directory_path() / "tarnovia-fuzz-seeds";
  fs::create_directories(folder);
  std::ofstream(folder / "script.as") << "void FillResource(CResourceReader@ r) {\n"
                                         "  r.AddTexture(\"t\"); r.AddHGESpriteInfo(\"s\", 0, 0, 0, 8, 8);\n"
                                         "  r.CreateModule(\"m\"); r.CreateAnimationData(\"a\");\n"
                                         "  r.CreateSpriteObjectData(\"s\"); r.AddSpriteIDResource(0, 10);\n"
                                         "  for (int i = 0; i < 3; ++i) r.AddOffset(i, 2 * i, 1, 100);\n"
                                         "  r.AddColor(255, 255, 0, 0, 0, 100); r.AddNamedPart(\"all\", 0, 100, 1);\n"
                                         "}\n";
  if (KW::HGENS::CompileResourceScript((folder / "script.as").string(), (folder / "script.bs").string()))
    Seed("fuzz_bytecode", "small_script", ReadWhole(folder / "script.bs"));
  fs::remove_all(folder);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds CORPUS_FOLDER\n";
    return 2;
  }
  corpus = argv[1];
  // Played before anything is seeded, so a run that finds no playable level ends with code 1 and
  // leaves the corpus untouched.
  const std::vector<std::pair<int, std::string>> saved = SavedLevels();
  if (saved.empty()) {
    std::cerr << "make_fuzz_seeds: no level in " << TARNOVIA_FUZZ_LEVELS << " could be played\n";
    return 1;
  }
  // The first byte is the level number less one, so level 1 is stored as 0. The index in the name
  // keeps apart the seeds of one level, which would otherwise overwrite each other.
  for (std::size_t i = 0; i < saved.size(); ++i)
    Seed("fuzz_savedlevel", "level_" + std::to_string(saved[i].first) + "_" + std::to_string(i),
         std::string(1, static_cast<char>(saved[i].first - 1)) + saved[i].second);
  PlayersAndSettings(saved);
  Pictures();
  ByteCode();
  return 0;
}
