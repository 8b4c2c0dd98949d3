// The log as the framework core sees it: one printf-style line at a time, into a sink the engine layer sets.
#pragma once

namespace KW {

using LogSink = void (*)(const char* line);

// Null restores the default sink, standard error.
void SetLogSink(LogSink sink);
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace KW
