#include "script/line_reader.h"

namespace kt {

LineReader::LineReader(std::istream& in, std::size_t maxLength)
    : in_(in), maxLength_(maxLength), buffer_(maxLength + 3) {}

LineReader::Result LineReader::next(std::string_view& line) {
    if (in_.eof()) {
        return Result::End;
    }
    if (!in_) {
        return Result::ReadError;
    }
    // Room for the bound, a '\r' before the break and one byte more, which shows a line too
    // long; getline stores at most size - 1 bytes and fails when the break is not among them.
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (in_.bad()) {
        return Result::ReadError;
    }
    const auto stored = static_cast<std::size_t>(in_.gcount());
    if (in_.fail()) {
        if (in_.eof() && stored == 0) {
            return Result::End;
        }
        return Result::TooLong;
    }
    // The count includes the break when one was read.
    std::size_t length = in_.eof() ? stored : stored - 1;
    if (length > 0 && buffer_[length - 1] == '\r') {
        --length;
    }
    if (length > maxLength_) {
        return Result::TooLong;
    }
    line = std::string_view(buffer_.data(), length);
    return Result::Line;
}

}  // namespace kt
