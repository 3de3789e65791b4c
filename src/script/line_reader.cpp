#include "script/line_reader.h"

namespace kt {

LineReader::LineReader(std::istream& in, std::size_t maxLength) : in_(in), maxLength_(maxLength) {}

LineReader::Result LineReader::next(std::string_view& line) {
    if (in_.eof()) {
        return Result::End;
    }
    if (!in_) {
        return Result::ReadError;
    }
    line_.clear();
    for (;;) {
        // getline stores at most size - 1 bytes and fails when the break is not among them.
        in_.getline(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
        if (in_.bad()) {
            return Result::ReadError;
        }
        const auto read = static_cast<std::size_t>(in_.gcount());
        if (!in_.fail()) {
            // The count includes the break when one was read.
            line_.append(chunk_.data(), in_.eof() ? read : read - 1);
            break;
        }
        if (in_.eof()) {
            if (read == 0 && line_.empty()) {
                return Result::End;
            }
            line_.append(chunk_.data(), read);
            break;
        }
        // The chunk filled up before the break: go on with the same line.
        line_.append(chunk_.data(), read);
        in_.clear(in_.rdstate() & ~std::ios_base::failbit);
        // One byte more than the bound may still be the '\r' of a "\r\n".
        if (line_.size() > maxLength_ + 1) {
            return Result::TooLong;
        }
    }
    if (!line_.empty() && line_.back() == '\r') {
        line_.pop_back();
    }
    if (line_.size() > maxLength_) {
        return Result::TooLong;
    }
    line = line_;
    return Result::Line;
}

}  // namespace kt
