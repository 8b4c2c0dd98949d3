// Where the settings file lives, and how it is opened for writing.
//
// Writing goes through the file output stream, which replaces the old file only once every byte is on disk, so
// a failed save leaves the previous settings whole.
#pragma once

#include "core/io/IDataOutputStream.h"
#include "core/object/THolder.h"

#include <string>

namespace KW::HGENS {

// The user's data folder (created by the engine) joined with the file name; empty when the engine has no folder.
std::string GetSettingsPath(const std::string& fileName);

// The settings file opened for writing through a temporary file beside it; empty when that cannot be made.
THolder<IDataOutputStream> OpenSettingsForWrite(const std::string& path);

// Removes the temporary files that saves killed mid-write left beside the file ("<file>.tmp.XXXXXX"); logs how
// many it removed.
void RemoveStaleSettingsTemporaries(const std::string& path);

} // namespace KW::HGENS
