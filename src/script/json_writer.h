#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// A small streaming JSON writer for the dump. Floats are written in the shortest form that
// reads back to the same single-precision value; not-a-number and infinities as strings.
class JsonWriter {
  public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool flag);
    void value(int number);
    void value(std::size_t count);
    void value(float number);
    void value(const std::vector<std::string>& texts);

    const std::string& str() const { return out_; }

  private:
    void separate();
    void writeString(std::string_view text);

    std::string out_;
    // Per open container: whether it already holds an element.
    std::vector<bool> hasElement_;
    bool afterKey_ = false;
};

}  // namespace kt
