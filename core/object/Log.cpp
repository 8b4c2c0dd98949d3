// The framework core's log line, formatted once and handed to the sink.
#include "core/object/Log.h"

#include "platform/hgeFormat.h"

#include <cstdarg>
#include <cstdio>

namespace KW {

namespace {
void StderrSink(const char* line) { std::fprintf(stderr, "%s\n", line); }
LogSink sink = StderrSink;
} // namespace

void SetLogSink(LogSink s) { sink = s ? s : StderrSink; }

void Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string line = hgeFormatV(format, args);
  va_end(args);
  sink(line.c_str());
}

} // namespace KW
