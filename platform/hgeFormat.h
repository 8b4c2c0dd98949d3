// printf-style formatting into a std::string, for log lines.
#pragma once

#include <cstdarg>
#include <string>

std::string hgeFormatV(const char* format, va_list args);
