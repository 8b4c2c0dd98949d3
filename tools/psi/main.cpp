// psi: writes a ".psi" particle record from its text source. Usage: psi SOURCE OUTPUT
#include "tools/psi/PsiSource.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: psi SOURCE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "psi: can't open " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  hgeParticleSystemInfo info;
  std::string error;
  if (!psi::ParseSource(text.str(), &info, &error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  unsigned char record[HGE_PSI_SIZE];
  hgeParticleInfoWrite(info, record);
  // Written beside the target and renamed, so a failed run never leaves a half file that looks built.
  const std::string temp = std::string(argv[2]) + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(record), HGE_PSI_SIZE);
    out.close();
    if (!out) {
      std::cerr << "psi: can't write " << temp << "\n";
      std::remove(temp.c_str());
      return 1;
    }
  }
  if (std::rename(temp.c_str(), argv[2]) != 0) {
    std::cerr << "psi: can't write " << argv[2] << "\n";
    std::remove(temp.c_str());
    return 1;
  }
  return 0;
}
