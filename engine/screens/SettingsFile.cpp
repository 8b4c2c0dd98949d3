// The settings file's place and its writer.
#include "engine/screens/SettingsFile.h"

#include "core/io/TextConversion.h"
#include "engine/io/CDataOutputStream.h"
#include "platform/hgeHandle.h"

namespace KW::HGENS {

std::string GetSettingsPath(const std::string& fileName) {
  hgeHandle hge;
  if (!hge) return {};
  std::string folder = hge->System_GetStateString(HGE_DATAPATH);
  // No folder means no file: never fall back to a path at the file-system root.
  if (folder.empty()) return {};
  if (folder.back() != '/') folder += '/';
  return folder + fileName;
}

THolder<IDataOutputStream> OpenSettingsForWrite(const std::string& path) {
  if (path.empty()) return {};
  THolder<IDataOutputStream> stream = CDataOutputStream::Create();
  if (!stream->Open(Utf8ToWide(path))) return {};
  return stream;
}

} // namespace KW::HGENS
