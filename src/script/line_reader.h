#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace kt {

// Reads a script line by line with a bound on a line's length, so that input without line
// breaks (a device of zeros, a binary file) cannot fill memory: reading stops at the first line
// over the bound.
class LineReader {
  public:
    enum class Result { Line, End, TooLong, ReadError };

    LineReader(std::istream& in, std::size_t maxLength);

    // The next line without its ending ("\n" or "\r\n"), valid until the next call.
    Result next(std::string_view& line);

  private:
    std::istream& in_;
    std::size_t maxLength_;
    std::array<char, 4096> chunk_;
    std::string line_;
};

}  // namespace kt
