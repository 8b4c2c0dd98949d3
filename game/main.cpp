// The game's executable: the SDL engine installed under the game's entry point.
#include "engine/startup/EntryPoint.h"
#include "game/app/flow/CApplication.h"
#include "platform/sdl/CSdlEngine.h"

int main(int argc, char** argv) {
  std::unique_ptr<CSdlEngine> engine = CSdlEngine::Create();
  hgeInstall(engine.get());
  KW::HGENS::ApplicationDescriptor descriptor = KW::HGENS::DefaultApplicationDescriptor();
  descriptor.createApplication = &CApplication::Create;
  const int code = KW::HGENS::RunEntryPoint(descriptor, argc, argv);
  hgeInstall(nullptr);
  return code;
}
