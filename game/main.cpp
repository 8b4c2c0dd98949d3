// The game's executable: the engine installed under the game's entry point.
#include "engine/EntryPoint.h"

int main(int argc, char** argv) {
  return KW::HGENS::RunEntryPoint(KW::HGENS::DefaultApplicationDescriptor(), argc, argv);
}
