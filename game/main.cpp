// The game's executable: the SDL engine installed under the game's entry point.
#include "engine/EntryPoint.h"
#include "platform/sdl/CSdlEngine.h"

int main(int argc, char** argv) {
  std::unique_ptr<CSdlEngine> engine = CSdlEngine::Create();
  hgeInstall(engine.get());
  const int code = KW::HGENS::RunEntryPoint(KW::HGENS::DefaultApplicationDescriptor(), argc, argv);
  hgeInstall(nullptr);
  return code;
}
